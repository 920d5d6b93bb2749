// The protocol and the cycle over a real pseudo terminal through QSerialPort.
#include "CountingSink.h"
#include "FakeClock.h"
#include "RecordingReporter.h"
#include "SimProcess.h"
#include "TempProgramFolder.h"
#include "acquisition/AcquisitionCycle.h"
#include "acquisition/CommError.h"
#include "acquisition/PortOpening.h"
#include "acquisition/QtSerialLink.h"
#include "core/QtEventPump.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace calorvue;
using namespace calorvue::test;

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The real pump, counting its turns.
class CountedPump final : public EventPump
{
public:
    explicit CountedPump(const Clock &clock) : m_pump(clock) {}
    void yieldOnce(std::optional<qint64> deadlineMs) override
    {
        ++yields;
        m_pump.yieldOnce(deadlineMs);
    }
    int yields = 0;

private:
    QtEventPump m_pump;
};

using NoDisplay = CountingSink;

// One live link: the simulator, the port opened as COM1, the protocol.
struct LiveRig
{
    TempProgramFolder folder;
    SimProcess sim;
    SystemClock clock;
    CountedPump pump{clock};
    RecordingReporter reporter;
    AppState state;
    QtSerialLink port;
    InstrumentLink instrument{port, clock, pump, state.Bench};

    bool start(const QStringList &faults = {})
    {
        state.resetAfterLoad();
        return sim.start(folder.dir.path(), faults) &&
               OpenPort(port, folder.folder, 1, kInstrumentBaud, reporter);
    }
    // Lets the event loop run for ms without a command pending.
    void idle(qint64 ms)
    {
        const qint64 until = clock.monotonicMs() + ms;
        while (clock.monotonicMs() < until)
            pump.yieldOnce(until);
    }
};

// A pseudo terminal of the test's own: the program opens its slave as a
// serial port, the test writes the instrument's bytes into the master at the
// times it chooses, from the same event loop the program waits in.
class OwnPty
{
public:
    OwnPty()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slave = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~OwnPty()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    QString slave() const { return m_slave; }
    // Writes bytes at the monotonic time atMs, as a timer of the event loop.
    void writeAt(const Clock &clock, qint64 atMs, const QByteArray &bytes)
    {
        QTimer::singleShot(
            int(qMax<qint64>(0, atMs - clock.monotonicMs())), Qt::PreciseTimer, [fd = m_master, bytes] {
                [[maybe_unused]] const ssize_t n = ::write(fd, bytes.constData(), bytes.size());
            });
    }

private:
    int m_master = -1;
    QString m_slave;
};

} // namespace

class TestE2eLink : public QObject
{
    Q_OBJECT
private slots:
    void answerInPiecesIsCollected()
    {
        LiveRig rig;
        QVERIFY(rig.start({"--split", "4:40"}));
        QVERIFY(rig.instrument.FindInstrument(kSearchLimitMs));
        rig.instrument.SendCommand("#", "01", "", "");
        QElapsedTimer t;
        t.start();
        QString text;
        bool timedOut = false;
        QVERIFY(rig.instrument.ReceiveAnswer(0, text, timedOut));
        QVERIFY(t.elapsed() >= 3 * 40); // the pauses between the pieces
        QCOMPARE(text.size(), 58);
        QVERIFY(text.startsWith(QLatin1Char('>')) && text.endsWith(QLatin1Char('\r')));
        QVERIFY(rig.pump.yields >= 2); // it waited for more than one piece
    }

    // The hold pauses QSerialPort's own read notifier: if a Qt update hides it,
    // this fails rather than the link silently waking for every byte.
    void portCanHoldItsInput()
    {
        LiveRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.port.canHoldInput());
    }

    // An answer whose first bytes come shortly before the limit and whose CR
    // comes 10 to 25 ms before it: the hold for the rest's wire time ends at
    // the limit, and what the driver holds then still counts.
    void answerCompletedJustBeforeTheLimitCounts_data()
    {
        QTest::addColumn<float>("limit");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("split");      // bytes of the first piece
        QTest::addColumn<qint64>("firstAt"); // ms before the limit
        QTest::addColumn<qint64>("restAt");
        const QByteArray board = ">+0020.0+0021.0+0022.0+0023.0+0024.0+0025.0+0026.0+0027.0\r";
        QTest::newRow("board: '>' 25 ms before, CR 10 ms before") << 4000.0f << board << 1 << 25LL << 10LL;
        QTest::newRow("board: '>' 28 ms before, CR 20 ms before") << 4000.0f << board << 1 << 28LL << 20LL;
        QTest::newRow("board: half 24 ms before, CR 12 ms before") << 4000.0f << board << 29 << 24LL << 12LL;
        QTest::newRow("search: '>' 25 ms before, CR 15 ms before")
            << 1000.0f << QByteArray(">FF\r") << 1 << 25LL << 15LL;
    }
    void answerCompletedJustBeforeTheLimitCounts()
    {
        QFETCH(float, limit);
        QFETCH(QByteArray, answer);
        QFETCH(int, split);
        QFETCH(qint64, firstAt);
        QFETCH(qint64, restAt);
        OwnPty pty;
        QVERIFY(!pty.slave().isEmpty());
        SystemClock clock;
        QtEventPump pump(clock);
        QtSerialLink port;
        QString error;
        QVERIFY2(port.open(pty.slave(), kInstrumentBaud, &error), qPrintable(error));
        QVERIFY(port.canHoldInput());
        BenchFlags bench;
        InstrumentLink instrument(port, clock, pump, bench);
        instrument.SendCommand("#", "01", "", "");
        const qint64 deadline = clock.monotonicMs() + qint64(limit);
        pty.writeAt(clock, deadline - firstAt, answer.left(split));
        pty.writeAt(clock, deadline - restAt, answer.mid(split));
        QString text;
        bool timedOut = false;
        QVERIFY2(instrument.ReceiveAnswer(limit, text, timedOut),
                 qPrintable(QStringLiteral("%1 ms past the limit, got %2 bytes")
                                .arg(clock.monotonicMs() - deadline)
                                .arg(text.size())));
        QCOMPARE(text.toLatin1(), answer);
    }

    // A 58-byte answer paced at 19200 baud gathers in the driver while it is on
    // the wire: a handful of wake-ups, not one per byte.
    void answerOnTheWireGathersInsteadOfWakingForEachByte()
    {
        LiveRig rig;
        QVERIFY(rig.start());
        for (int i = 0; i < 5; ++i) {
            rig.instrument.SendCommand("#", "01", "", "");
            const int before = rig.pump.yields;
            QString text;
            bool timedOut = false;
            QVERIFY(rig.instrument.ReceiveAnswer(0, text, timedOut));
            QCOMPARE(text.size(), 58);
            QVERIFY2(rig.pump.yields - before <= 12, qPrintable(QString::number(rig.pump.yields - before)));
        }
    }

    void strayInputIsDiscardedBeforeACommand()
    {
        LiveRig rig;
        QVERIFY(rig.start({"--stray", "STRAY\r", "--stray-board", "1", "--stray-delay", "20"}));
        rig.instrument.SendCommand("#", "01", "", "");
        QString text;
        bool timedOut = false;
        QVERIFY(rig.instrument.ReceiveAnswer(0, text, timedOut));
        rig.idle(200); // the stray bytes (with a CR) arrive meanwhile
        QVERIFY(rig.port.bytesWaiting() > 0);
        rig.instrument.SendCommand("#", "01", "", "");
        QVERIFY(rig.instrument.ReceiveAnswer(0, text, timedOut));
        // Nothing of the earlier stray bytes before the answer. This answer's own
        // stray follows it 20 ms later; on a loaded machine both may come in one
        // read (the paced bytes even in part), and what follows the CR in that read
        // stays at the end.
        const qsizetype cr = text.indexOf(QLatin1Char('\r'));
        QCOMPARE(cr, qsizetype(57));
        QVERIFY2(text.startsWith(QLatin1Char('>')), qPrintable(text));
        QVERIFY2(!text.left(cr).contains(QStringLiteral("STRAY")), qPrintable(text));
        QVERIFY2(QStringLiteral("STRAY\r").startsWith(text.mid(58)),
                 qPrintable(QString(text).replace(QLatin1Char('\r'), QLatin1String("<CR>"))));
    }

    void limitsOfTheWaits_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<bool>("search");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("search 1000 ms") << QStringList{"--late", "1500"} << true << qint64(1000);
        QTest::newRow("board 4000 ms") << QStringList{"--silent-board", "1"} << false << qint64(4000);
    }
    void limitsOfTheWaits()
    {
        QFETCH(QStringList, faults);
        QFETCH(bool, search);
        QFETCH(qint64, limit);
        LiveRig rig;
        QVERIFY(rig.start(faults));
        // Timed on the program's own millisecond clock, which its limits count:
        // a wait now ends on the tick itself, up to a millisecond before the
        // same limit measured from a later, finer start.
        const qint64 start = rig.clock.monotonicMs();
        const double cpu0 = cpuSeconds();
        if (search) {
            QVERIFY(!rig.instrument.FindInstrument(kSearchLimitMs));
        } else {
            rig.instrument.SendCommand("#", "01", "", "");
            QString text;
            bool timedOut = false;
            QVERIFY(!rig.instrument.ReceiveAnswer(0, text, timedOut));
            QVERIFY(timedOut);
        }
        const qint64 elapsed = rig.clock.monotonicMs() - start;
        QVERIFY2(elapsed >= limit && elapsed < limit + 300, qPrintable(QString::number(elapsed)));
        // The wait sleeps in the event loop: a spinning wait would use the whole second(s).
        const double cpu = cpuSeconds() - cpu0;
        qInfo("waited %lld ms using %.3f s of CPU", elapsed, cpu);
        QVERIFY2(cpu < 0.2 * double(elapsed) / 1000.0, qPrintable(QString::number(cpu)));
    }

    // The simulator closes its end mid-session: the session ends with the
    // communication error at once, without an error storm burning a core.
    void linkClosedMidSessionEndsTheSession()
    {
        LiveRig rig;
        QVERIFY(rig.start({"--close-after", "5"}));
        rig.state.Settings.SamplingIndex = 1;
        NoDisplay display;
        AcquisitionCycle cycle(rig.state, rig.instrument, rig.clock, rig.pump, rig.reporter);
        cycle.addSink(&display);
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuSeconds();
        cycle.RunAcquisition();
        const qint64 elapsed = t.elapsed();
        const double cpu = cpuSeconds() - cpu0;
        qInfo("session ended after %lld ms, %d yields, %.3f s of CPU", elapsed, rig.pump.yields, cpu);

        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        QCOMPARE(cycle.lastEnd(), SessionEnd::CommError);
        QCOMPARE(display.shown, 2 * 16);                                // two full cycles, then the line went
        QVERIFY2(elapsed < 2500, qPrintable(QString::number(elapsed))); // no 4000 ms wait
        // Every paced byte may wake the loop (a few hundred turns); an error
        // storm or a spinning retry would make it hundreds of thousands.
        QVERIFY2(rig.pump.yields < 1000, qPrintable(QString::number(rig.pump.yields)));
        QVERIFY(!rig.port.isOpen());
        QVERIFY(!rig.port.failureText().isEmpty());
    }

    // A session waiting between cycles sleeps: the CPU time stays a small
    // part of the wall time.
    void waitingSessionSleeps()
    {
        LiveRig rig;
        QVERIFY(rig.start());
        rig.state.Settings.SamplingIndex = 3; // 2 s
        NoDisplay display;
        AcquisitionCycle cycle(rig.state, rig.instrument, rig.clock, rig.pump, rig.reporter);
        cycle.addSink(&display);
        cycle.setCycleObserver([&rig] {
            if (rig.state.Session.CycleCount - 1 >= 2)
                rig.state.Session.StopRequested = true;
        });
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuSeconds();
        cycle.RunAcquisition(); // cycles at once and at 4 s
        const qint64 elapsed = t.elapsed();
        const double cpu = cpuSeconds() - cpu0;
        qInfo("2 cycles at 2 s: %lld ms wall, %.3f s CPU (%.2f%%), %d yields", elapsed, cpu,
              100.0 * cpu / (double(elapsed) / 1000.0), rig.pump.yields);
        QVERIFY(rig.reporter.texts.isEmpty());
        QCOMPARE(display.shown, 2 * 16);
        QVERIFY(elapsed >= 4000 && elapsed < 4500);
        QVERIFY2(cpu < 0.1 * double(elapsed) / 1000.0, qPrintable(QString::number(cpu)));
        QVERIFY2(rig.pump.yields < 1000, qPrintable(QString::number(rig.pump.yields)));
    }
};

QTEST_GUILESS_MAIN(TestE2eLink)
#include "test_e2e_link.moc"
