// Feeds arbitrary board answers to the acquisition cycle on fakes and checks
// that every outcome is one the protocol allows: each channel shown and
// recorded as a reading, "OFF" or an error code, rows of sixteen channels,
// only the communication error reported, no runaway loop. Runs for the
// seconds given as first argument (default 3) with the seed given second.
#include "CycleRig.h"
#include "acquisition/CommError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>

using namespace calorvue;
using namespace calorvue::test;

namespace {

// Returns a board answer broken in one of several ways. bounded(6) picks the case, so half the
// draws (3, 4 and 5) edit a good eight-field answer.
QByteArray mutated(QRandomGenerator &r)
{
    QByteArray a = boardAnswer(eightFields(QStringLiteral("+0023.4")));
    switch (r.bounded(6)) {
    case 0: { // random bytes, any length
        a = QByteArray(int(r.bounded(200)), '\0');
        for (char &c : a)
            c = char(r.bounded(256));
        break;
    }
    case 1: // a flood without CR
        // Up to 19999 copies of one byte, ended by a CR only half the time, so the reader meets
        // lines with no terminator or a very late one.
        a = QByteArray(int(r.bounded(20000)), char(r.bounded(256)));
        if (r.bounded(2))
            a += '\r';
        break;
    case 2: // a lone CR, or CRs and marks only
        // One to five of the same mark, then a CR, so the answer always ends in CR but carries no
        // fields.
        a = QByteArray(int(1 + r.bounded(5)), r.bounded(2) ? '\r' : '>') + '\r';
        break;
    default: { // a few edits of a good answer
        const int edits = 1 + int(r.bounded(6));
        // Stops once deletions have emptied the answer, since bounded() needs a positive bound.
        for (int i = 0; i < edits && !a.isEmpty(); ++i) {
            const int at = int(r.bounded(a.size()));
            switch (r.bounded(4)) {
            case 0:
                a[at] = char(r.bounded(256));
                break;
            case 1:
                // The literal holds nine characters, the embedded NUL among them, and bounded(9)
                // can pick each of them.
                a.insert(at, char("\r>\0+-.,9 "[r.bounded(9)]));
                break;
            case 2:
                // Removes one to ten bytes; QByteArray truncates at the position when fewer
                // remain.
                a.remove(at, 1 + int(r.bounded(10)));
                break;
            default:
                // Repeats up to 59 bytes starting at the position, duplicating fields or
                // terminators.
                a.insert(at, a.mid(at, int(r.bounded(60))));
            }
        }
    }
    }
    return a;
}

// Splits the bytes into pieces at rising times. The first piece comes at 0 to 49 ms, and each next
// one usually 0 to 99 ms later. One gap in twenty can reach 4999 ms, beyond the 4000 ms answer
// limit. An empty input gives an empty reply.
FakeSerialLink::Reply inPieces(QRandomGenerator &r, const QByteArray &bytes)
{
    FakeSerialLink::Reply reply;
    qint64 t = r.bounded(50);
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = 1 + r.bounded(qMax<qsizetype>(1, bytes.size() - i));
        reply.append({t, bytes.mid(i, n)});
        i += n;
        t += r.bounded(r.bounded(20) == 0 ? 5000 : 100);
    }
    return reply;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // An unreadable or zero duration runs no session and still reports success.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    QRandomGenerator r(argc > 2 ? quint32(std::atoi(argv[2])) : 20240305u);
    // A reading such as "+0023.4", "OFF", or one of the three communication codes.
    static const QRegularExpression allowed(QStringLiteral("^([+-]\\d{4}\\.\\d|OFF|COMMERR[012])$"));
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 runs = 0;
    qint64 answers = 0;
    while (elapsed.elapsed() < qint64(seconds * 1000)) {
        // The argument is the sampling index. In the cycle tests 1 is 0.5 s and 9 waits minutes
        // between cycles.
        CycleRig rig(1 + int(r.bounded(9)));
        // In one run in three the channel count and the in-use flags are drawn independently, so
        // they may disagree.
        if (r.bounded(3) == 0) {
            rig.state.Settings.Cfg.TcCount = qint16(r.bounded(17));
            for (int c = 1; c <= 16; ++c)
                rig.state.Settings.Cfg.InUse[c] = r.bounded(4) != 0;
        }
        for (int i = 0; i < 6; ++i) {
            rig.link.queueReply("#01\r",
                                inPieces(r, r.bounded(2) ? mutated(r) : boardAnswer(eightFields("+0020.0"))));
            rig.link.queueReply("#02\r",
                                inPieces(r, r.bounded(2) ? mutated(r) : boardAnswer(eightFields("+0030.0"))));
            answers += 2;
        }
        rig.stopAfterCycles(4);
        // A one-hour guard, so a session that never completes four cycles still stops.
        rig.stopAt(rig.clock.monotonicMs() + 3600000);
        if (!rig.startRecording()) {
            std::fprintf(stderr, "cannot open a recording\n");
            return 1;
        }
        rig.cycle.RunAcquisition();
        ++runs;

        bool ok = rig.state.Session.AcquisitionIdle && !rig.pump.ranAway;
        for (const QString &t : rig.reporter.texts)
            ok = ok && t == commErrorText();
        for (const QString &call : rig.display.calls)
            if (call.contains(QLatin1Char('=')))
                ok = ok && allowed.match(call.section(QLatin1Char('='), 1)).hasMatch();
        for (const QString &row : rig.dataRows()) {
            const QStringList cols = row.split(QLatin1Char(','));
            // Rows end with a comma: time, an empty column, sixteen channels and a trailing empty
            // field.
            ok = ok && cols.size() == 19;
            for (int c = 2; ok && c < 18; ++c)
                ok = allowed.match(cols[c]).hasMatch();
        }
        if (!ok) {
            std::fprintf(stderr, "run %lld: an outcome the protocol does not allow\n", runs);
            for (const QString &c : rig.display.calls)
                std::fprintf(stderr, "  %s\n", qPrintable(c));
            for (const QString &row : rig.rows)
                std::fprintf(stderr, "  %s\n", qPrintable(row));
            return 1;
        }
    }
    std::printf("fuzz_answers: %lld sessions, %lld answers in %.1f s, all outcomes allowed\n", runs, answers,
                double(elapsed.elapsed()) / 1000.0);
    return 0;
}
