// Error tolerance of the acquisition cycle by sampling period.
#include "CycleRig.h"
#include "acquisition/AnswerFields.h"
#include "acquisition/CommError.h"
#include "core/SamplingPeriod.h"

#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {
// Builds a board answer whose eight fields are all `others` except field k (1-based), which gets
// `field`; answerWith(3, "+9999.9") puts the bad value in the board's third channel.
QByteArray answerWith(int k, const QString &field, const QString &others = QStringLiteral("+0020.0"))
{
    QStringList f = eightFields(others);
    f[k - 1] = field;
    return boardAnswer(f);
}
// The reply arrives in one piece, kAnswerMs after the command.
FakeSerialLink::Reply soon(const QByteArray &bytes)
{
    return {{CycleRig::kAnswerMs, bytes}};
}
// Columns of a CSV row: time, empty, channels 1..16, empty after the last ",".
QString column(const QString &row, int channel)
{
    // value() gives an empty string for a column that is not there.
    return row.split(QLatin1Char(',')).value(channel + 1);
}
} // namespace

// Each test builds a CycleRig for one sampling-period index, queues replies per board command,
// stops after a number of cycles, and then checks the display, the data rows, the reporter and the
// session state.
class TestTolerance : public QObject
{
    Q_OBJECT
private slots:
    // At 0.5, 1 and 2 s a bad field shows the last good value; the third in a
    // row is final and ends the session after the pass.
    void shortPeriodsShowLastGoodValue_data()
    {
        // Each row gives the period index, the bad field put in channel 3, the code expected on
        // the final error, and how many bad answers come in a row.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("badField");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("badReadings");
        for (int index : {1, 2, 3}) {
            for (int bad : {2, 3}) {
                // Row names read like "2 x3 over range": the period index, then the count of bad
                // answers.
                const QByteArray p = QByteArray::number(index) + " x" + QByteArray::number(bad);
                QTest::newRow(p + " over range") << index << "+9999.9"
                                                 << "COMMERR1" << bad;
                QTest::newRow(p + " under range") << index << "-0270.1"
                                                  << "COMMERR1" << bad;
                QTest::newRow(p + " not a number") << index << "+00A3.4"
                                                   << "COMMERR2" << bad;
            }
        }
    }
    void shortPeriodsShowLastGoodValue()
    {
        QFETCH(int, index);
        QFETCH(QString, badField);
        QFETCH(QString, code);
        QFETCH(int, badReadings);
        CycleRig rig(index);
        // An offset of 0.5 on channel 3 makes shown and written values differ from the raw field,
        // so +0025.0 shows as +0025.5.
        rig.state.Channels.ChannelOffsets[3] = 0.5f;
        // The queue holds one good answer, then the bad ones, then good answers from the standing
        // reply.
        rig.link.queueReply("#01\r", soon(answerWith(3, QStringLiteral("+0025.0"))));
        for (int i = 0; i < badReadings; ++i)
            rig.link.queueReply("#01\r", soon(answerWith(3, badField)));
        rig.link.setStandingReply("#01\r", soon(answerWith(3, QStringLiteral("+0021.0"))));
        // One good cycle, the bad cycles and one more; with three bad answers the session ends
        // before that last cycle.
        rig.stopAfterCycles(1 + badReadings + 1);
        QVERIFY(rig.startRecording());

        rig.cycle.RunAcquisition();

        const PassRecord &last = rig.display.lastPass();
        QVERIFY(rig.state.Session.AcquisitionIdle);
        QVERIFY(!rig.pump.ranAway);
        const QStringList rows = rig.dataRows();
        if (badReadings < 3) {
            // Both bad passes keep showing +0025.5, the last good value with its offset, and the
            // next good answer shows +0021.5.
            QCOMPARE(rig.display.shownOf(1, 3), QStringList({"+0025.5", "+0025.5", "+0025.5", "+0021.5"}));
            QCOMPARE(last.Outcomes[3].Kind, ChannelOutcome::State::Good); // its error count is cleared
            QVERIFY(rig.reporter.texts.isEmpty());
            QVERIFY(!rig.state.Session.SessionInterrupted);
            QCOMPARE(rows.size(), 4);
            QCOMPARE(column(rows[1], 3), QStringLiteral("+0025.5"));
            QCOMPARE(column(rows[3], 3), QStringLiteral("+0021.5"));
        } else {
            // The third bad pass shows the code instead of the held value.
            QCOMPARE(rig.display.shownOf(1, 3), QStringList({"+0025.5", "+0025.5", "+0025.5", code}));
            QCOMPARE(last.Outcomes[3].Text, code);
            QCOMPARE(last.Outcomes[3].Kind, ChannelOutcome::State::Error);
            QVERIFY(last.Board1Failed);
            // A single communication error message is reported.
            QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
            QVERIFY(rig.state.Session.SessionInterrupted);
            QCOMPARE(rig.cycle.lastEnd(), SessionEnd::CommError);
            // The failing pass is finished: every other channel shown, its row written.
            QCOMPARE(rig.display.shownOf(1, 8).size(), 4);
            QCOMPARE(rig.display.shownOf(2, 8).size(), 4);
            QCOMPARE(rows.size(), 4);
            QCOMPARE(column(rows[3], 3), code);
            // Channel 16 belongs to board 2, whose value is still written in the failing row.
            QCOMPARE(column(rows[3], 16), QStringLiteral("+0030.0"));
            QCOMPARE(rig.state.Session.CycleCount, qint64(4)); // the failing cycle is not counted
        }
    }

    // From 5 s on a bad field repeats the pass at once; the cycle counts once
    // and keeps its schedule.
    void longPeriodsRepeatThePass_data()
    {
        QTest::addColumn<int>("index");
        // Indexes 4, 5 and 9 are the 5 s, 10 s and 10 min periods.
        QTest::newRow("5 s") << 4;
        QTest::newRow("10 s") << 5;
        QTest::newRow("10 min") << 9;
    }
    void longPeriodsRepeatThePass()
    {
        QFETCH(int, index);
        CycleRig rig(index);
        const qint64 start = rig.clock.monotonicMs();
        const qint64 period = qint64(PeriodMs(index));
        // Only the first board-1 answer is bad; every later one comes from the rig's default
        // reply.
        rig.link.queueReply("#01\r", soon(answerWith(3, QStringLiteral("+00A3.4"))));
        rig.stopAfterCycles(2);

        rig.cycle.RunAcquisition();

        QVERIFY(rig.reporter.texts.isEmpty());
        // The abandoned pass still queries board 2, so three #01/#02 pairs go out for two cycles.
        QCOMPARE(rig.link.writes, QList<QByteArray>({"#01\r", "#02\r", "#01\r", "#02\r", "#01\r", "#02\r"}));
        // The repeat follows at once (one answer time per board later).
        QCOMPARE(rig.link.writeTimes[2] - rig.link.writeTimes[0], 2 * CycleRig::kAnswerMs);
        // The second cycle comes on the unchanged schedule: 2P after the start.
        QCOMPARE(rig.link.writeTimes[4], start + 2 * period);
        QCOMPARE(rig.state.Session.CycleCount, qint64(3));
        // The abandoned pass showed nothing from channel 3 on.
        QCOMPARE(rig.display.shownOf(1, 3), QStringList({"+0020.0", "+0020.0"}));
        QCOMPARE(rig.display.shownOf(1, 2).size(), 3);
        QCOMPARE(rig.display.shownOf(2, 1).size(), 2);
    }

    void threeBadFieldsOfOneBoardEndTheSession_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("5 s") << 4;
        QTest::newRow("30 s") << 6;
    }
    void threeBadFieldsOfOneBoardEndTheSession()
    {
        QFETCH(int, index);
        CycleRig rig(index);
        // A different channel each time: the board's retry counter still reaches 3.
        rig.link.queueReply("#01\r", soon(answerWith(3, QStringLiteral("+9999.9"))));
        rig.link.queueReply("#01\r", soon(answerWith(5, QStringLiteral("abcdefg"))));
        rig.link.queueReply("#01\r", soon(answerWith(7, QStringLiteral("+9999.9"))));
        // Five cycles are asked for, but the third bad pass ends the session first.
        rig.stopAfterCycles(5);
        QVERIFY(rig.startRecording());

        rig.cycle.RunAcquisition();

        const PassRecord &last = rig.display.lastPass();
        // Three #01 commands: two repeats, then the final pass.
        QCOMPARE(rig.commands("#01\r"), 3);
        QCOMPARE(last.Outcomes[7].Text, QStringLiteral("COMMERR1"));
        // Channels 3 and 5 show the final pass's good values; only channel 7's error is final.
        QCOMPARE(last.Outcomes[3].Text, QStringLiteral("+0020.0"));
        QCOMPARE(last.Outcomes[5].Text, QStringLiteral("+0020.0"));
        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        // The repeated passes count as one cycle and write one row.
        QCOMPARE(rig.state.Session.CycleCount, qint64(1));
        QCOMPARE(rig.dataRows().size(), 1);
        QCOMPARE(column(rig.dataRows()[0], 7), QStringLiteral("COMMERR1"));
        QCOMPARE(rig.display.shownOf(2, 8).size(), 1); // the final pass still finished
    }

    // Each board has its own retry counter: two repeats caused by each board
    // stay within the tolerance.
    void retryCountersAreKeptPerBoard()
    {
        CycleRig rig(5);
        // Board 2 answers +0030.0 everywhere; bad2 puts an out-of-range value in its channel 4,
        // which is channel 12.
        const QByteArray good2 = answerWith(1, QStringLiteral("+0030.0"), QStringLiteral("+0030.0"));
        const QByteArray bad2 = answerWith(4, QStringLiteral("+9999.9"), QStringLiteral("+0030.0"));
        rig.link.queueReply("#01\r", soon(answerWith(3, QStringLiteral("+9999.9"))));
        rig.link.queueReply("#01\r", soon(answerWith(3, QStringLiteral("+9999.9"))));
        // Board 1 fails on passes 1 and 2 and board 2 on passes 3 and 4: four repeats in all, but
        // two per board, so no error is reported.
        for (const QByteArray &a : {good2, good2, bad2, bad2})
            rig.link.queueReply("#02\r", soon(a));
        rig.stopAfterCycles(1);

        rig.cycle.RunAcquisition();

        QVERIFY(rig.reporter.texts.isEmpty());
        // Five passes query both boards, and the fifth gets good answers from both.
        QCOMPARE(rig.commands("#01\r"), 5);
        QCOMPARE(rig.commands("#02\r"), 5);
        QCOMPARE(rig.state.Session.CycleCount, qint64(2));
        // Channel 12 ends with board 2's good value.
        QCOMPARE(rig.display.lastPass().Outcomes[12].Text, QStringLiteral("+0030.0"));
    }

    // A missing field is final at once at every period; its code keeps its
    // column so the row still has sixteen channels.
    void missingFieldIsFinalAtOnce_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("firstMissing");
        // Seven full fields leave field 8 missing.
        const QByteArray seven = ">" + QByteArray("+0020.0").repeated(7) + "\r";
        for (int index : {1, 4}) {
            const QByteArray p = QByteArray::number(index);
            QTest::newRow(p + " seven fields") << index << seven << 8;
            // A lone CR has no fields at all, and "+00" cuts field 3 short.
            QTest::newRow(p + " lone CR") << index << QByteArray("\r") << 1;
            QTest::newRow(p + " cut in a field") << index << QByteArray(">+0020.0+0020.0+00\r") << 3;
        }
    }
    void missingFieldIsFinalAtOnce()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, answer);
        QFETCH(int, firstMissing);
        CycleRig rig(index);
        rig.link.setStandingReply("#01\r", soon(answer));
        rig.stopAfterCycles(3);
        QVERIFY(rig.startRecording());

        rig.cycle.RunAcquisition();

        const PassRecord &last = rig.display.lastPass();
        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        // Only one command goes out: a missing field is not retried, even at the 5 s period where
        // a bad value would repeat the pass.
        QCOMPARE(rig.commands("#01\r"), 1);
        for (int k = firstMissing; k <= 8; ++k) {
            QCOMPARE(last.Outcomes[k].Text, QStringLiteral("COMMERR0"));
            QCOMPARE(last.Outcomes[k].Kind, ChannelOutcome::State::Error);
            QVERIFY(rig.display.shownOf(1, k).isEmpty());
        }
        QCOMPARE(rig.display.shownOf(2, 1), QStringList{"+0030.0"});
        const QStringList rows = rig.dataRows();
        QCOMPARE(rows.size(), 1);
        // Time, an empty column, 16 channels and the empty tail after the last comma make 19
        // columns.
        QCOMPARE(rows[0].split(QLatin1Char(',')).size(), 19);
        QCOMPARE(column(rows[0], 8), QStringLiteral("COMMERR0"));
        // Column 8 is missing in every case, while board 2's channel 9 keeps its value.
        QCOMPARE(column(rows[0], 9), QStringLiteral("+0030.0"));
    }

    void charactersAfterTheEighthFieldAreIgnored()
    {
        CycleRig rig(1);
        // Eight good fields are followed by "+9999.9junk" before the CR.
        rig.link.setStandingReply("#01\r", soon(">" + QByteArray("+0020.0").repeated(8) + "+9999.9junk\r"));
        rig.stopAfterCycles(3);
        rig.cycle.RunAcquisition();
        QVERIFY(rig.reporter.texts.isEmpty());
        // Channel 8 shows +0020.0 on all three passes, so the extra text is never read as a field.
        QCOMPARE(rig.display.shownOf(1, 8), QStringList({"+0020.0", "+0020.0", "+0020.0"}));
    }
};

QTEST_GUILESS_MAIN(TestTolerance)
#include "test_tolerance.moc"
