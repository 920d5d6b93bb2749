// A recording as a source of the pipeline: which rows it hands out from
// complete, cut-off and damaged files, the passes it makes of them, and that
// the file is never changed by opening and replaying it.
#include "ReplayFixture.h"
#include "core/Clock.h"
#include "replay/RecordingSource.h"
#include "replay/ReplayController.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <numeric>

using namespace calorvue;
using namespace calorvue::test;

// Qt Test slots on RecordingSource, each a separate case; the _data slots supply table rows for
// the slot of the same stem, and the last case also runs a ReplayController over a file on disk.
class ReplaySourceTest : public QObject
{
    Q_OBJECT
private slots:
    void rowsOfRecordings_data();
    void rowsOfRecordings();
    void notARecording_data();
    void notARecording();
    void rowBecomesPass();
    void sinksGetChannelsThenPass();
    void fileUnchangedByReplay();
};

// Each row gives the raw bytes, the times in ms of the rows expected back, whether the file ended
// properly, the line numbers reported bad, and a word the first bad line's reason must contain.
void ReplaySourceTest::rowsOfRecordings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qint64>>("timesMs");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QList<qint64>>("badLines");
    QTest::addColumn<QString>("firstReason");

    const QList<QByteArray> head = headerLines(); // lines 1..8
    const QList<QByteArray> rows = plainRows(4);  // lines 9..12 when whole
    // Four rows at the fixture's 500 ms period, so every case that keeps all four rows expects
    // these times.
    const QList<qint64> all = {0, 500, 1000, 1500};

    QTest::newRow("complete, CR LF") << plainRecording(4) << all << true << QList<qint64>() << QString();
    QTest::newRow("complete, LF") << joined(head + rows + footerLines(), "\n") << all << true
                                  << QList<qint64>() << QString();
    QTest::newRow("cut off after a whole row")
        << plainRecording(4, 500, false) << all << false << QList<qint64>() << QString();
    // A session cut off while writing its fifth row: the half row is reported.
    const QByteArray half = plainRows(5).last().left(40);
    QTest::newRow("cut off inside a row")
        << joined(head + rows) + half << all << false << QList<qint64>{13} << QStringLiteral("campi");
    QTest::newRow("binary line midway")
        << joined(head + rows.mid(0, 2) + QList<QByteArray>{QByteArray("\x01\x02\xff\x00garbage", 11)} +
                  rows.mid(2) + footerLines())
        << all << true << QList<qint64>{11} << QStringLiteral("byte non di testo");
    QTest::newRow("short row midway, CR LF and LF mixed")
        << joined(head + rows.mid(0, 1), "\r\n") +
               joined(QList<QByteArray>{"+0.2,,+0020.0,"} + rows.mid(1), "\n")
        << all << false << QList<qint64>{10} << QStringLiteral("campi");
    QTest::newRow("line over 64 KiB midway")
        << joined(head + rows.mid(0, 3) + QList<QByteArray>{QByteArray(70000, '7')} + rows.mid(3) +
                  footerLines())
        << all << true << QList<qint64>{12} << QStringLiteral("64 KiB");
    // A header and footer with no rows reads as complete with no rows at all.
    QTest::newRow("header only") << joined(head + footerLines()) << QList<qint64>() << true << QList<qint64>()
                                 << QString();
}

void ReplaySourceTest::rowsOfRecordings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<qint64>, timesMs);
    QFETCH(bool, complete);
    QFETCH(QList<qint64>, badLines);
    QFETCH(QString, firstReason);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RecordingSource source;
    QString why;
    // read succeeds even on damaged input; why is only shown if it fails.
    QVERIFY2(source.read(&buffer, &why), qPrintable(why));
    QCOMPARE(source.complete(), complete);
    // Both values come from the header written by headerLines, not from the rows.
    QCOMPARE(source.header().configuration, QStringLiteral("FORNO_A"));
    QCOMPARE(source.header().periodMs, std::optional<qint64>(500));

    // Every row kept is handed out, in order, rows after a damaged line too.
    SinkLog log;
    // The sink is added after reading, so it sees only the rows emitted below.
    source.addSink(&log);
    for (int i = 0; i < source.rowCount(); ++i)
        source.emitRow(i);
    QCOMPARE(QList<qint64>(log.times.begin(), log.times.end()), timesMs);
    for (std::size_t i = 0; i < log.passes.size(); ++i) // row i's channel 1 reads 21.0 + i/10
        QCOMPARE(log.passes[i].Outcomes[1].Text, QString::fromLatin1(readingCell(210 + int(i))));

    QList<qint64> bad;
    for (const auto &b : source.badLines())
        bad << b.line;
    QCOMPARE(bad, badLines);
    // A file with no bad lines must leave the problem text empty, so the error box stays unused.
    if (badLines.isEmpty()) {
        QVERIFY(source.problemText().isEmpty());
    } else {
        QVERIFY2(source.badLines().front().reason.contains(firstReason),
                 qPrintable(source.badLines().front().reason));
        // The error box names the line and says the rows read can be replayed.
        const QString text = source.problemText();
        QVERIFY2(text.startsWith(QStringLiteral("Riga %1: ").arg(badLines.first())), qPrintable(text));
        // The count is the rows kept, for example 4 in the cut-off case, not the lines in the
        // file.
        QVERIFY2(text.contains(QStringLiteral("Le %1 righe lette si possono rivedere").arg(timesMs.size())),
                 qPrintable(text));
    }
}

// Input that is not a recording at all: read must fail and say why.
void ReplaySourceTest::notARecording_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("file vuoto");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << QStringLiteral("DATA alla riga 1");
    QTest::newRow("spreadsheet") << QByteArray("a;b;c\r\n1;2;3\r\n") << QStringLiteral("DATA alla riga 1");
    // Only the first six header lines: the reason names the missing column heading.
    QTest::newRow("header without columns")
        << joined(headerLines().mid(0, 6)) << QStringLiteral("TIME [sec]");
}

void ReplaySourceTest::notARecording()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RecordingSource source;
    QString said;
    QVERIFY(!source.read(&buffer, &said));
    QVERIFY2(said.contains(why), qPrintable(said));
}

// One row at 12.5 s whose eight cells cover every kind of cell: readings, OFF, the COMMERR codes
// and an unreadable cell.
void ReplaySourceTest::rowBecomesPass()
{
    QByteArray bytes = joined(headerLines() +
                              QList<QByteArray>{rowLine("12.5", {"+0023.4", "-0005.0", "OFF", "COMMERR1",
                                                                 "abc", "+0000.0", "COMMERR2", "COMMERR0"})} +
                              footerLines());
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RecordingSource source;
    QString why;
    QVERIFY(source.read(&buffer, &why));
    QCOMPARE(source.rowCount(), 1);
    const PassRecord p = source.pass(0);
    // The row's time of 12.5 s becomes an offset of 12500 ms from the start.
    QCOMPARE(p.DueOffsetMs, qint64(12500));
    // The header start of 14:32:07 plus 12.5 s gives 14:32:19.5.
    QCOMPARE(p.WallTime, QDateTime(QDate(2024, 3, 5), QTime(14, 32, 19, 500)));

    using S = ChannelOutcome::State;
    struct Want
    {
        const char *text;
        S kind;
        std::optional<double> value;
    };
    // The row has eight cells, so channel 9 has no cell and is expected Off, like channel 16;
    // "abc" is an Error, just like the COMMERR codes.
    const Want want[] = {{"+0023.4", S::Good, 23.4}, {"-0005.0", S::Good, -5.0}, {"OFF", S::Off, {}},
                         {"COMMERR1", S::Error, {}}, {"abc", S::Error, {}},      {"+0000.0", S::Good, 0.0},
                         {"COMMERR2", S::Error, {}}, {"COMMERR0", S::Error, {}}, {"OFF", S::Off, {}}};
    for (int c = 1; c <= 9; ++c) {
        const ChannelOutcome &o = p.Outcomes[c];
        QCOMPARE(o.Channel, c);
        QCOMPARE(o.Text, QString::fromLatin1(want[c - 1].text));
        QCOMPARE(o.Kind, want[c - 1].kind);
        QCOMPARE(o.Value, want[c - 1].value);
    }
    // Outcomes is indexed by channel number, 1 to 16.
    QCOMPARE(p.Outcomes[16].Kind, S::Off);
    // The odd cell is reported against its line.
    QCOMPARE(source.badLines().size(), std::size_t(1));
    QCOMPARE(source.badLines().front().line, qint64(9));
}

// For one emitted row, each sink gets channels 1 to 16 in order, then the pass.
void ReplaySourceTest::sinksGetChannelsThenPass()
{
    QByteArray bytes = plainRecording(2);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RecordingSource source;
    QString why;
    QVERIFY(source.read(&buffer, &why));
    SinkLog first, second;
    source.addSink(&first);
    source.addSink(&second);
    // Row 1 is the second row, so its time is 500 ms.
    source.emitRow(1);
    std::vector<int> order(16);
    std::iota(order.begin(), order.end(), 1);
    QCOMPARE(first.channels, order);
    QCOMPARE(second.channels, order);
    QCOMPARE(first.times, std::vector<qint64>{500});
    QCOMPARE(second.passes.front(), first.passes.front());
}

// Opening, playing and seeking must leave the file's bytes, size and modification time unchanged,
// and create no other file beside it.
void ReplaySourceTest::fileUnchangedByReplay()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("SY_240305_143207.csv"));
    // A damaged line midway, so that the reading takes every path it has.
    const QByteArray bytes = joined(headerLines() + plainRows(300).mid(0, 150) +
                                    QList<QByteArray>{"+75,,x,"} + plainRows(300).mid(150) + footerLines());
    // A fixed UTC time that no write made during the test could produce.
    const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        f.close();
    }
    // Read-only on disk: opening must not ask for more than reading.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    SystemClock clock;
    RecordingSource source;
    QString why;
    QVERIFY2(source.open(path, &why), qPrintable(why));
    QCOMPARE(source.rowCount(), 300);
    SinkLog every, last;
    ReplayController replay(source, clock);
    // Going back calls the reset, so the log can hold 300 times after the seeks only if seek(10)
    // cleared it and fed rows 0 to 10 again, then seek(299) fed rows 11 to 299.
    replay.addSink(&every, ReplayController::kEveryRow, [&] { every.reset(); });
    replay.addSink(&last, 1);
    replay.setSpeed(ReplaySpeed::Fastest);
    replay.play();
    // At Fastest speed each turn advances without waiting on the clock, until the last row stops
    // play.
    while (replay.isPlaying())
        replay.turn();
    replay.seek(10);
    replay.seek(299);
    QCOMPARE(every.times.size(), std::size_t(300));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), old);
    QCOMPARE(QFileInfo(path).size(), qint64(bytes.size()));
    // Hidden and system entries are listed too, so a lock or temporary file would make this fail.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("SY_240305_143207.csv")}); // nothing written beside it
    // The owner gets write access back so the temporary directory can remove the file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Runs without a GUI application, since this test builds no widgets.
QTEST_GUILESS_MAIN(ReplaySourceTest)
#include "test_replay_source.moc"
