// The cycle's schedule when the program or the instrument is late: a stall,
// a pass longer than a period, lateness within a period, a stall inside a
// pass. Every row must be labelled with the slot its reading was taken in.
#include "CycleRig.h"

#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {
// Times (from the start) at which a command was written.
QList<qint64> pollsOf(const CycleRig &rig, const QByteArray &command, qint64 start)
{
    QList<qint64> times;
    for (int i = 0; i < rig.link.writes.size(); ++i)
        if (rig.link.writes[i] == command)
            times << rig.link.writeTimes[i] - start;
    return times;
}
QList<qint64> labelsOfCompletePasses(const CycleRig &rig)
{
    QList<qint64> labels;
    for (const PassRecord &p : rig.display.passes)
        if (p.Complete)
            labels << p.DueOffsetMs;
    return labels;
}
} // namespace

class TestCycleTiming : public QObject
{
    Q_OBJECT
private slots:
    void passesTakeTheSlotTheyStartIn_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("answerMs"); // each board's
        QTest::addColumn<qint64>("stallAt");  // 0: none
        QTest::addColumn<qint64>("stallMs");
        QTest::addColumn<qint64>("stopAt");
        QTest::addColumn<QList<qint64>>("polls");  // of board 1, from the start
        QTest::addColumn<QList<qint64>>("labels"); // DueOffsetMs of the complete passes
        // Stopped for four periods while waiting: the missed slots get no
        // reading; the first pass after the stall takes the slot it runs in.
        QTest::newRow("stall of 4 periods at 1 s")
            << 2 << qint64(30) << qint64(2500) << qint64(4000) << qint64(8500)
            << QList<qint64>{0, 2000, 6500, 7000, 8000} << QList<qint64>{1000, 2000, 6000, 7000, 8000};
        QTest::newRow("stall of 4 periods at 0.5 s")
            << 1 << qint64(30) << qint64(1200) << qint64(2000) << qint64(4100)
            << QList<qint64>{500, 1000, 3200, 3500, 4000} << QList<qint64>{500, 1000, 3000, 3500, 4000};
        // A pass of 1.3 periods: the slot that began during it is skipped, the
        // next pass waits for the slot after.
        QTest::newRow("pass of 1.3 periods")
            << 2 << qint64(650) << qint64(0) << qint64(0) << qint64(6500)
            << QList<qint64>{0, 2000, 4000, 6000} << QList<qint64>{1000, 2000, 4000, 6000};
        // A slow instrument at 0,5 s: one row a second, each at its own time.
        QTest::newRow("slow instrument at 0.5 s")
            << 1 << qint64(260) << qint64(0) << qint64(0) << qint64(3100) << QList<qint64>{500, 1500, 2500}
            << QList<qint64>{500, 1500, 2500};
        // Late by less than a period: today's timing (the next cycle comes
        // earlier by the lateness) and labels one period apart.
        QTest::newRow("lateness within a period")
            << 2 << qint64(30) << qint64(2500) << qint64(900) << qint64(5500)
            << QList<qint64>{0, 2000, 3400, 3600, 5000} << QList<qint64>{1000, 2000, 3000, 4000, 5000};
    }
    void passesTakeTheSlotTheyStartIn()
    {
        QFETCH(int, index);
        QFETCH(qint64, answerMs);
        QFETCH(qint64, stallAt);
        QFETCH(qint64, stallMs);
        QFETCH(qint64, stopAt);
        QFETCH(QList<qint64>, polls);
        QFETCH(QList<qint64>, labels);
        CycleRig rig(index);
        rig.link.setStandingReply("#01\r", {{answerMs, boardAnswer(eightFields(QStringLiteral("+0020.0")))}});
        rig.link.setStandingReply("#02\r", {{answerMs, boardAnswer(eightFields(QStringLiteral("+0030.0")))}});
        const qint64 start = rig.clock.monotonicMs();
        if (stallAt)
            rig.pump.at(start + stallAt, [&rig, stallMs] { rig.clock.advance(stallMs); });
        rig.stopAt(start + stopAt);
        QVERIFY(rig.startRecording());
        rig.cycle.RunAcquisition();

        QCOMPARE(pollsOf(rig, "#01\r", start), polls);
        QCOMPARE(labelsOfCompletePasses(rig), labels);
        // The rows' TIME follows the labels, gaps included.
        const QStringList rows = rig.dataRows();
        QCOMPARE(rows.size(), labels.size());
        for (int i = 0; i < rows.size(); ++i) {
            const QString time = rows[i].section(QLatin1Char(','), 0, 0);
            QCOMPARE(time.mid(1).toDouble(), double(labels[i] - labels[0]) / 1000.0);
        }
        QVERIFY(rig.reporter.texts.isEmpty());
        QVERIFY(!rig.pump.ranAway);
    }

    // Stopped between the two boards' polls for longer than a period: the
    // row would join readings of two moments. The pass is repeated at once
    // and the repeat takes the slot it starts in; nothing of the stalled pass
    // is recorded.
    void passStalledBetweenItsBoardsIsRepeated()
    {
        CycleRig rig(1);
        const qint64 start = rig.clock.monotonicMs();
        rig.pump.at(start + 510, [&rig] { rig.clock.advance(2000); }); // waiting for board 1
        rig.stopAt(start + 3200);
        QVERIFY(rig.startRecording());
        rig.cycle.RunAcquisition();

        QCOMPARE(pollsOf(rig, "#01\r", start), (QList<qint64>{500, 2510, 3000}));
        // Board 2 of the stalled pass is not polled: the repeat starts at once.
        QCOMPARE(pollsOf(rig, "#02\r", start), (QList<qint64>{2540, 3030}));
        QCOMPARE(rig.display.passes.size(), 3);
        QVERIFY(!rig.display.passes[0].Complete);
        QCOMPARE(labelsOfCompletePasses(rig), (QList<qint64>{2500, 3000}));
        QCOMPARE(rig.dataRows().size(), 2);
        QVERIFY(rig.dataRows()[0].startsWith(QStringLiteral("+0,,+0020.0,")));
        QVERIFY(rig.dataRows()[1].startsWith(QStringLiteral("+0.5,,")));
        QVERIFY(rig.reporter.texts.isEmpty());
    }

    // A board that always answers later than a period: its passes are
    // repeated a few times, then taken, so the session still records.
    void boardSlowerThanThePeriodIsStillRecorded()
    {
        CycleRig rig(1);
        rig.link.setStandingReply("#01\r", {{600, boardAnswer(eightFields(QStringLiteral("+0020.0")))}});
        const qint64 start = rig.clock.monotonicMs();
        rig.stopAt(start + 20000);
        QVERIFY(rig.startRecording());
        rig.cycle.RunAcquisition();

        const QStringList rows = rig.dataRows();
        QVERIFY2(rows.size() >= 4, qPrintable(QString::number(rows.size())));
        QVERIFY(rows.last().contains(QStringLiteral(",+0030.0,")));
        QVERIFY(!rig.pump.ranAway);
        QVERIFY(rig.reporter.texts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCycleTiming)
#include "test_cycle_timing.moc"
