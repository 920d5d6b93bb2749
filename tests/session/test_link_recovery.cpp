// A lost link with "Riconnessione automatica": the session and its recording
// stay open while the port is opened again every 2 s; the rows go on in the
// same file, their TIME showing the gap; the time to try runs out, or the
// operator stops, as without it.
#include "FakeClock.h"
#include "FakeEventPump.h"
#include "FakeSerialLink.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "acquisition/CommError.h"
#include "core/SessionMessages.h"
#include "files/EventsFile.h"
#include "session/SessionStarter.h"

#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {

class LinkLog final : public ReadingSink, public LinkEventLog
{
public:
    void passEnded(const PassRecord &pass) override
    {
        if (pass.Complete)
            labels << pass.DueOffsetMs;
    }
    void linkChanged(bool lost) override { changes << lost; }
    void linkLost(double t) override { events << QStringLiteral("COLLEGAMENTO PERSO %1").arg(t); }
    void linkRestored(double t) override { events << QStringLiteral("COLLEGAMENTO RIPRISTINATO %1").arg(t); }

    QList<qint64> labels;
    QList<bool> changes;
    QStringList events;
};

struct RecoveryRig
{
    TempProgramFolder folder;
    FakeClock clock;
    FakeSerialLink link{clock};
    FakeEventPump pump{clock, &link};
    RecordingReporter reporter;
    AppState state;
    SessionStarter starter{state, folder.folder, clock, pump, reporter, link};
    LinkLog log;
    QStringList rows;
    qint64 start = 0;

    explicit RecoveryRig(qint64 reconnectMs, bool ownEventLog = true)
    {
        clock.setMs(2000000);
        state.resetAfterLoad();
        state.Settings.SamplingIndex = 2; // 1 s
        folder.writeZeroOffsets();
        link.setStandingReply("#FF\r", {{20, "\r"}});
        link.setStandingReply("#01\r", {{30, boardAnswer(eightFields(QStringLiteral("+0020.0")))}});
        link.setStandingReply("#02\r", {{30, boardAnswer(eightFields(QStringLiteral("+0030.0")))}});
        pump.onRunaway = [this] { state.Session.StopRequested = true; };
        starter.setReconnectMs(reconnectMs);
        if (ownEventLog)
            starter.setLinkEventLog(&log);
        starter.cycle().addSink(&log);
        starter.recording().setLineObserver([this](const QString &l) {
            if (l.startsWith(QLatin1Char('+')))
                rows << l.section(QLatin1Char(','), 0, 0);
        });
    }
    bool startRecording()
    {
        if (starter.start() != SessionStarter::Start::Ready || !starter.openRecording())
            return false;
        state.Session.IsRecording = true;
        start = clock.monotonicMs();
        return true;
    }
    // The port drops at lostAt; opening it fails until backAt (0: never).
    void loseLink(qint64 lostAt, qint64 backAt)
    {
        link.scheduleClose(start + lostAt);
        pump.at(start + lostAt, [this] { link.failOpen = true; });
        if (backAt)
            pump.at(start + backAt, [this] { link.failOpen = false; });
    }
};

} // namespace

class TestLinkRecovery : public QObject
{
    Q_OBJECT
private slots:
    void lostLinkComesBackInTheSameRecording()
    {
        RecoveryRig rig(30000);
        QVERIFY(rig.startRecording());
        rig.loseLink(3500, 8000);
        rig.pump.at(rig.start + 12500, [&rig] { rig.state.Session.StopRequested = true; });
        rig.starter.cycle().RunAcquisition();

        QVERIFY(rig.reporter.texts.isEmpty());
        QCOMPARE(rig.starter.cycle().lastEnd(), SessionEnd::Stopped);
        QVERIFY(!rig.pump.ranAway);
        // Attempts every 2 s after the loss: 5,5 s and 7,5 s fail, 9,5 s opens.
        QCOMPARE(rig.link.openedNames.size(), 1 + 3);
        QCOMPARE(rig.log.changes, (QList<bool>{true, false}));
        // The cycle goes on in the slot it then starts in: the gap shows.
        QCOMPARE(rig.log.labels, (QList<qint64>{1000, 2000, 3000, 9000, 10000, 11000, 12000}));
        QCOMPARE(rig.rows, (QStringList{"+0", "+1", "+2", "+8", "+9", "+10", "+11"}));
        QCOMPARE(rig.log.events, (QStringList{"COLLEGAMENTO PERSO 2", "COLLEGAMENTO RIPRISTINATO 8"}));
        QVERIFY(rig.starter.recording().isOpen());
    }

    // The recording's events file: the loss at the last row before it, the
    // return at the first row after it.
    void eventsFileHoldsTheLossAndTheReturn()
    {
        RecoveryRig rig(30000, false);
        QVERIFY(rig.startRecording());
        rig.loseLink(3500, 8000);
        rig.pump.at(rig.start + 10500, [&rig] { rig.state.Session.StopRequested = true; });
        rig.starter.cycle().RunAcquisition();
        const QString recording = rig.starter.recording().path();
        QVERIFY(rig.starter.recording().CloseRecording());
        QFile events(eventsPathFor(recording));
        QVERIFY(events.open(QIODevice::ReadOnly));
        QCOMPARE(events.readAll(), QByteArray("TIME [sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO\r\n"
                                              "+2,COLLEGAMENTO PERSO,,,,,\r\n"
                                              "+8,COLLEGAMENTO RIPRISTINATO,,,,,\r\n"));
    }

    // The link never comes back, or the operator stops meanwhile.
    void recoveryEnds_data()
    {
        QTest::addColumn<qint64>("stopAt"); // 0: none
        QTest::addColumn<qint64>("endsAt");
        QTest::addColumn<int>("end");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("time runs out")
            << qint64(0) << qint64(3500 + 5000) << int(SessionEnd::CommError) << QStringList{commErrorText()};
        QTest::newRow("stopped meanwhile")
            << qint64(6000) << qint64(6000) << int(SessionEnd::Stopped) << QStringList{};
    }
    void recoveryEnds()
    {
        QFETCH(qint64, stopAt);
        QFETCH(qint64, endsAt);
        QFETCH(int, end);
        QFETCH(QStringList, boxes);
        RecoveryRig rig(5000);
        QVERIFY(rig.startRecording());
        rig.loseLink(3500, 0);
        if (stopAt)
            rig.pump.at(rig.start + stopAt, [&rig] { rig.state.Session.StopRequested = true; });
        rig.starter.cycle().RunAcquisition();

        QCOMPARE(rig.clock.monotonicMs() - rig.start, endsAt);
        QCOMPARE(int(rig.starter.cycle().lastEnd()), end);
        QCOMPARE(rig.reporter.texts, boxes);
        QCOMPARE(rig.log.changes, QList<bool>{true});
        QCOMPARE(rig.rows, (QStringList{"+0", "+1", "+2"}));
        QCOMPARE(rig.log.events, QStringList{"COLLEGAMENTO PERSO 2"});
        QVERIFY(rig.pump.yields < 40); // every wait blocks until the next attempt
        // The recording is still open for its footer.
        QVERIFY(rig.starter.recording().CloseRecording());
    }

    // Without reconnection a lost link ends the session at once, as before.
    void withoutReconnectionTheSessionEnds()
    {
        RecoveryRig rig(0);
        QVERIFY(rig.startRecording());
        rig.loseLink(3500, 4000);
        rig.pump.at(rig.start + 60000, [&rig] { rig.state.Session.StopRequested = true; });
        rig.starter.cycle().RunAcquisition();
        QCOMPARE(rig.clock.monotonicMs() - rig.start, qint64(3500));
        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        QVERIFY(rig.log.changes.isEmpty());
        QCOMPARE(rig.link.openedNames.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLinkRecovery)
#include "test_link_recovery.moc"
