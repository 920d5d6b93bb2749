// The acquisition cycle's schedule, boards, bench flags, stops, port and rows.
#include "CycleRig.h"
#include "acquisition/CommError.h"
#include "core/SamplingPeriod.h"

#include <QRegularExpression>
#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {
QString column(const QString &row, int channel)
{
    return row.split(QLatin1Char(',')).value(channel + 1);
}
CfgInfo cfgWithChannels(int count, int firstInUse = 1)
{
    CfgInfo c = CfgInfo::nessuna();
    c.Name = QStringLiteral("TEST");
    c.TcCount = qint16(count);
    for (int ch = 1; ch <= 16; ++ch)
        c.InUse[ch] = ch >= firstInUse && ch <= count;
    return c;
}
} // namespace

class TestCycle : public QObject
{
    Q_OBJECT
private slots:
    // 0.5 s: first cycle one period after the start; 1 s and more: at once,
    // then the second 2P after the start.
    void firstCyclesFollowTheSchedule_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<qint64>>("pollOffsets");
        QTest::newRow("0.5 s") << 1 << QList<qint64>{500, 1000, 1500};
        QTest::newRow("1 s") << 2 << QList<qint64>{0, 2000, 3000};
        QTest::newRow("1 min") << 7 << QList<qint64>{0, 120000, 180000};
    }
    void firstCyclesFollowTheSchedule()
    {
        QFETCH(int, index);
        QFETCH(QList<qint64>, pollOffsets);
        CycleRig rig(index);
        const qint64 start = rig.clock.monotonicMs();
        rig.stopAfterCycles(3);
        rig.cycle.RunAcquisition();

        QList<qint64> board1;
        for (int i = 0; i < rig.link.writes.size(); ++i)
            if (rig.link.writes[i] == "#01\r")
                board1 << rig.link.writeTimes[i] - start;
        QCOMPARE(board1, pollOffsets);
        QVERIFY(rig.state.Session.AcquisitionIdle);
        QVERIFY(rig.reporter.texts.isEmpty());
        QVERIFY(!rig.state.Session.SessionInterrupted);
        // Waiting blocks until the due time: a handful of yields per cycle, never a spin.
        QVERIFY2(rig.pump.yields < 40, qPrintable(QString::number(rig.pump.yields)));
        QVERIFY(rig.pump.deadlines.contains(start + pollOffsets[2]));
    }

    void unusedBoardIsNotPolledAndReadsOff_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstInUse");
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::addColumn<int>("offFrom");
        QTest::addColumn<int>("offTo");
        QTest::newRow("8 channels") << 8 << 1 << QList<QByteArray>{"#01\r"} << 9 << 16;
        QTest::newRow("board 2 only") << 16 << 9 << QList<QByteArray>{"#02\r"} << 1 << 8;
    }
    void unusedBoardIsNotPolledAndReadsOff()
    {
        QFETCH(int, count);
        QFETCH(int, firstInUse);
        QFETCH(QList<QByteArray>, commands);
        QFETCH(int, offFrom);
        QFETCH(int, offTo);
        CycleRig rig(1);
        rig.state.Settings.Cfg = cfgWithChannels(count, firstInUse);
        rig.stopAfterCycles(2);
        QVERIFY(rig.startRecording());
        rig.cycle.RunAcquisition();

        QCOMPARE(rig.link.writes, commands + commands);
        const QStringList rows = rig.dataRows();
        QCOMPARE(rows.size(), 2);
        for (int ch = 1; ch <= 16; ++ch) {
            const bool off = ch >= offFrom && ch <= offTo;
            const int b = ch <= 8 ? 1 : 2;
            const int k = ch <= 8 ? ch : ch - 8;
            const QString expected = off ? QStringLiteral("OFF") : (b == 1 ? "+0020.0" : "+0030.0");
            QCOMPARE(rig.display.shownOf(b, k), QStringList({expected, expected}));
            QCOMPARE(column(rows[1], ch), expected);
        }
    }

    void benchFlagsChangeCommandsAndAnswers_data()
    {
        QTest::addColumn<BenchFlags>("flags");
        QTest::addColumn<QList<QByteArray>>("writes");
        QTest::addColumn<QStringList>("board1Shown"); // channel 1, cycles 1 and 2
        QTest::addColumn<QStringList>("board2Shown");
        BenchFlags f;
        f.Board1AsAddress02 = true;
        QTest::newRow("board 1 as 02")
            << f << QList<QByteArray>{"#02\r", "#02\r", "#02\r", "#02\r"} << QStringList{"+0030.0", "+0030.0"}
            << QStringList{"+0030.0", "+0030.0"};
        f = {};
        f.Board2AsAddress01 = true;
        QTest::newRow("board 2 as 01")
            << f << QList<QByteArray>{"#01\r", "#01\r", "#01\r", "#01\r"} << QStringList{"+0020.0", "+0020.0"}
            << QStringList{"+0020.0", "+0020.0"};
        f = {};
        f.SkipBoard1Reply = true;
        // Board 1 takes board 2's answer of the previous pass: none in the first.
        QTest::newRow("skip board 1") << f << QList<QByteArray>{"#01\r", "#02\r", "#01\r", "#02\r"}
                                      << QStringList{"+0030.0"} << QStringList{"+0030.0", "+0030.0"};
        f = {};
        f.SkipBoard2Reply = true;
        QTest::newRow("skip board 2")
            << f << QList<QByteArray>{"#01\r", "#02\r", "#01\r", "#02\r"} << QStringList{"+0020.0", "+0020.0"}
            << QStringList{"+0020.0", "+0020.0"};
    }
    void benchFlagsChangeCommandsAndAnswers()
    {
        QFETCH(BenchFlags, flags);
        QFETCH(QList<QByteArray>, writes);
        QFETCH(QStringList, board1Shown);
        QFETCH(QStringList, board2Shown);
        CycleRig rig(2);
        rig.state.Bench = flags;
        // A skipped board is one that is not fitted: it never answers.
        if (flags.SkipBoard1Reply)
            rig.link.clearStandingReply("#01\r");
        if (flags.SkipBoard2Reply)
            rig.link.clearStandingReply("#02\r");
        rig.stopAfterCycles(2);
        rig.cycle.RunAcquisition();

        QVERIFY(rig.reporter.texts.isEmpty());
        QCOMPARE(rig.link.writes, writes);
        QCOMPARE(rig.display.shownOf(1, 1), board1Shown);
        QCOMPARE(rig.display.shownOf(2, 1), board2Shown);
    }

    // With NoMachine and both boards skipped the readings are generated: no
    // byte goes out and every channel reads 20 to 39 °C plus its offset.
    void noMachineWithSkippedBoardsGeneratesReadings()
    {
        CycleRig rig(1);
        rig.state.Bench.NoMachine = rig.state.Bench.SkipBoard1Reply = rig.state.Bench.SkipBoard2Reply = true;
        rig.state.Channels.ChannelOffsets[16] = 0.5f;
        rig.stopAfterCycles(5);
        rig.cycle.RunAcquisition();

        QVERIFY(rig.link.writes.isEmpty());
        QCOMPARE(rig.link.discards, 0);
        QVERIFY(rig.reporter.texts.isEmpty());
        static const QRegularExpression generated(QStringLiteral("^\\+00(2\\d|3\\d)\\.0$"));
        static const QRegularExpression withOffset(QStringLiteral("^\\+00(2\\d|3\\d)\\.5$"));
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(rig.display.shownOf(1, k).size(), 5);
            for (const QString &t : rig.display.shownOf(1, k))
                QVERIFY2(generated.match(t).hasMatch(), qPrintable(t));
        }
        for (const QString &t : rig.display.shownOf(2, 8))
            QVERIFY2(withOffset.match(t).hasMatch(), qPrintable(t));
    }

    // NoMachine alone: nothing is sent, so no answer comes: the session ends
    // after the 4000 ms limit with the communication error.
    void noMachineAloneEndsAfterTheAnswerLimit()
    {
        CycleRig rig(2);
        rig.state.Bench.NoMachine = true;
        const qint64 start = rig.clock.monotonicMs();
        rig.cycle.RunAcquisition();
        QVERIFY(rig.link.writes.isEmpty());
        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        QCOMPARE(rig.clock.monotonicMs() - start, qint64(4000));
    }

    // A board that does not answer ends the session at once, before anything
    // of the pass is shown or recorded.
    void silentBoardEndsBeforeProcessing_data()
    {
        QTest::addColumn<QByteArray>("silent");
        QTest::addColumn<int>("polls");
        QTest::newRow("board 1") << QByteArray("#01\r") << 1;
        QTest::newRow("board 2") << QByteArray("#02\r") << 2;
    }
    void silentBoardEndsBeforeProcessing()
    {
        QFETCH(QByteArray, silent);
        QFETCH(int, polls);
        CycleRig rig(2);
        rig.link.clearStandingReply(silent);
        QVERIFY(rig.startRecording());
        rig.cycle.RunAcquisition();

        QCOMPARE(rig.link.writes.size(), polls);
        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        QVERIFY(rig.state.Session.StopRequested);
        QVERIFY(rig.state.Session.SessionInterrupted);
        QVERIFY(rig.state.Session.AcquisitionIdle);
        QVERIFY(rig.display.calls.isEmpty());
        QVERIFY(rig.dataRows().isEmpty());
        QCOMPARE(rig.cycle.lastEnd(), SessionEnd::CommError);
    }

    // "FINE LETTURA" while waiting ends within that turn; while an answer is
    // awaited, after the answer and its pass (row written).
    void stopRequests_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("stopAt");
        QTest::addColumn<qint64>("endsAt");
        QTest::addColumn<int>("rows");
        QTest::newRow("waiting at 10 min") << 9 << qint64(200000) << qint64(200000) << 1;
        QTest::newRow("answer awaited") << 1 << qint64(510) << qint64(500 + 2 * CycleRig::kAnswerMs) << 1;
        QTest::newRow("waiting at 0.5 s") << 1 << qint64(1700) << qint64(1700) << 3;
    }
    void stopRequests()
    {
        QFETCH(int, index);
        QFETCH(qint64, stopAt);
        QFETCH(qint64, endsAt);
        QFETCH(int, rows);
        CycleRig rig(index);
        const qint64 start = rig.clock.monotonicMs();
        rig.stopAt(start + stopAt);
        QVERIFY(rig.startRecording());
        rig.cycle.RunAcquisition();

        QCOMPARE(rig.clock.monotonicMs() - start, endsAt);
        QCOMPARE(rig.dataRows().size(), rows);
        QVERIFY(rig.reporter.texts.isEmpty());
        QVERIFY(!rig.state.Session.SessionInterrupted);
        QVERIFY(rig.state.Session.AcquisitionIdle);
        QCOMPARE(rig.cycle.lastEnd(), SessionEnd::Stopped);
    }

    // A port found closed (device gone) ends the session with the
    // communication error instead of retrying for ever, and never spins.
    void portFoundClosedEndsTheSession_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("closeOnWrite");
        QTest::addColumn<qint64>("closeAt"); // 0: none
        QTest::addColumn<qint64>("endBy");   // latest end, from the start
        QTest::newRow("board 1 command lost") << 1 << 3 << qint64(0) << qint64(1000 + 100);
        QTest::newRow("board 2 command lost") << 4 << 2 << qint64(0) << qint64(100);
        // Between two readings 60 s apart: reported when the link fails, not
        // at the next reading.
        QTest::newRow("closed while waiting") << 6 << 0 << qint64(10000) << qint64(10000 + 100);
        QTest::newRow("closed during an answer")
            << 2 << 0 << qint64(CycleRig::kAnswerMs / 2) << qint64(CycleRig::kAnswerMs / 2 + 100);
    }
    void portFoundClosedEndsTheSession()
    {
        QFETCH(int, index);
        QFETCH(int, closeOnWrite);
        QFETCH(qint64, closeAt);
        QFETCH(qint64, endBy);
        CycleRig rig(index);
        const qint64 start = rig.clock.monotonicMs();
        if (closeOnWrite)
            rig.link.closeOnWrite(closeOnWrite);
        if (closeAt)
            rig.link.scheduleClose(start + closeAt);
        rig.stopAt(start + 3600000); // a guard: the session must end long before
        rig.cycle.RunAcquisition();

        QVERIFY(!rig.pump.ranAway);
        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        QVERIFY(rig.state.Session.SessionInterrupted);
        QVERIFY2(rig.clock.monotonicMs() - start <= endBy,
                 qPrintable(QString::number(rig.clock.monotonicMs() - start)));
        QVERIFY(rig.pump.yields < 30);
    }

    // Every pass ends once, after its channels, an abandoned one too: the
    // chart moves on at each (the GRAFICO tab's part is in the views' tests).
    void eachPassEndsAfterItsChannels()
    {
        CycleRig rig(4);
        rig.link.queueReply("#02\r", {{CycleRig::kAnswerMs, boardAnswer(eightFields("+00x0.0"))}});
        rig.stopAfterCycles(2);
        rig.cycle.RunAcquisition();

        QCOMPARE(rig.display.calls.count("end"), 3); // two cycles + one abandoned pass
        QCOMPARE(rig.display.calls.last(), QStringLiteral("end"));
        QCOMPARE(rig.display.calls[rig.display.calls.size() - 2], QStringLiteral("2:8=+0030.0"));
        QCOMPARE(rig.display.passes.size(), 3);
        QVERIFY(!rig.display.passes[0].Complete);
        QCOMPARE(rig.display.passes[0].Outcomes[9].Channel, 0); // abandoned before channel 9
        QVERIFY(rig.display.passes[1].Complete);
        QVERIFY(rig.display.passes[2].Complete);
        QCOMPARE(rig.display.passes[1].DueOffsetMs, rig.display.passes[0].DueOffsetMs); // the same cycle
    }

    // Rows follow the nominal time from the first recorded cycle; offsets are applied.
    void rowsCarryTimesAndCorrectedReadings()
    {
        CycleRig rig(1);
        rig.state.Channels.ChannelOffsets[1] = -1.5f;
        rig.state.Channels.ChannelOffsets[9] = 0.25f;
        rig.link.setStandingReply("#01\r", {{CycleRig::kAnswerMs, boardAnswer(eightFields("+0023.4"))}});
        rig.link.setStandingReply("#02\r", {{CycleRig::kAnswerMs, boardAnswer(eightFields("+0023.4"))}});
        rig.stopAfterCycles(3);
        QVERIFY(rig.startRecording());
        rig.cycle.RunAcquisition();

        const QStringList rows = rig.dataRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0],
                 QStringLiteral("+0,,+0021.9,+0023.4,+0023.4,+0023.4,+0023.4,+0023.4,+0023.4,+0023.4,"
                                "+0023.7,+0023.4,+0023.4,+0023.4,+0023.4,+0023.4,+0023.4,+0023.4,"));
        QVERIFY(rows[1].startsWith(QStringLiteral("+0.5,,")));
        QVERIFY(rows[2].startsWith(QStringLiteral("+1,,")));
    }

    // A row that cannot be written is reported and ends the session after its pass.
    void failedRowWriteEndsTheSession()
    {
        CycleRig rig(1);
        rig.state.Session.IsRecording = true; // no file open: the write fails
        rig.stopAt(rig.clock.monotonicMs() + 60000);
        rig.cycle.RunAcquisition();

        QCOMPARE(rig.reporter.texts, QStringList{recordingFailedText(
                                         QStringLiteral("nessun file di registrazione aperto"), QString())});
        QVERIFY(rig.reporter.texts[0].startsWith(recordingFailedHeading()));
        QVERIFY(rig.state.Session.StopRequested);
        QVERIFY(rig.state.Session.SessionInterrupted);
        QCOMPARE(rig.commands("#01\r"), 1);
        QCOMPARE(rig.cycle.lastEnd(), SessionEnd::RecordingFailed);
    }

    // Switching recording on between cycles: the next row is the first, at +0.
    void recordingSwitchedOnMidSessionStartsAtZero()
    {
        CycleRig rig(2);
        const qint64 start = rig.clock.monotonicMs();
        rig.pump.at(start + 2500, [&rig] { QVERIFY(rig.startRecording()); });
        rig.stopAfterCycles(4);
        rig.cycle.RunAcquisition();
        const QStringList rows = rig.dataRows();
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows[0].startsWith(QStringLiteral("+0,,")));
        QVERIFY(rows[1].startsWith(QStringLiteral("+1,,")));
    }
};

QTEST_GUILESS_MAIN(TestCycle)
#include "test_cycle.moc"
