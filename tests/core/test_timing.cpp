/*
 * Tests the sampling-period table and the cycle scheduler built on SessionState. Cycle n is
 * nominally due at CycleStartMs plus n times the period. CycleDue says whether the clock has
 * reached the due time and stores clock minus nominal time as CycleLagMs, and a positive lag
 * brings the next due time forward by that much. The tests set a fake clock by hand and raise
 * CycleCount themselves after each due cycle.
 */
#include "FakeClock.h"
#include "core/SamplingPeriod.h"

#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

class TestTiming : public QObject
{
    Q_OBJECT
private slots:
    void samplingPeriodTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<float>("periodMs");
        // The index is 1-based. The stored text is a fixed four-character field with a comma
        // decimal mark, while the value text is trimmed.
        QTest::newRow("1") << 1 << "0,5 "
                           << "0,5"
                           << "[sec]" << 500.0f;
        QTest::newRow("2") << 2 << "1   "
                           << "1"
                           << "[sec]" << 1000.0f;
        QTest::newRow("3") << 3 << "2   "
                           << "2"
                           << "[sec]" << 2000.0f;
        QTest::newRow("4") << 4 << "5   "
                           << "5"
                           << "[sec]" << 5000.0f;
        QTest::newRow("5") << 5 << "10  "
                           << "10"
                           << "[sec]" << 10000.0f;
        QTest::newRow("6") << 6 << "30  "
                           << "30"
                           << "[sec]" << 30000.0f;
        QTest::newRow("7") << 7 << "1   "
                           << "1"
                           << "[min]" << 60000.0f;
        QTest::newRow("8") << 8 << "5   "
                           << "5"
                           << "[min]" << 300000.0f;
        QTest::newRow("9") << 9 << "10  "
                           << "10"
                           << "[min]" << 600000.0f;
    }
    void samplingPeriodTable()
    {
        QFETCH(int, index);
        // The table itself is indexed from zero, hence index - 1; the text and period functions
        // take the 1-based index.
        QTEST(QString::fromLatin1(SamplingPeriodTable()[index - 1].text), "stored");
        QTEST(SamplingValueText(index), "value");
        QTEST(SamplingUnitText(index), "unit");
        QTEST(PeriodMs(index), "periodMs");
    }

    void indexesOutsideTheTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("0") << 0;
        QTest::newRow("10") << 10;
        QTest::newRow("-1") << -1;
    }
    void indexesOutsideTheTable()
    {
        QFETCH(int, index);
        // Outside 1 to 9 (0, 10 and -1 are tried) each function falls back instead of indexing the
        // table: an empty value, a "?" unit and a zero period.
        QCOMPARE(SamplingValueText(index), QString());
        QCOMPARE(SamplingUnitText(index), QStringLiteral("?"));
        QCOMPARE(PeriodMs(index), 0.0f);
    }

    // P = 1000, S = 36000000: the first cycle ran at once and the count is 2.
    void cycleDueWorkedExample()
    {
        FakeClock clock;
        SessionState s;
        s.SamplingPeriodMs = 1000;
        s.CycleStartMs = 36000000;
        s.CycleCount = 2;

        struct Check
        {
            qint64 at;
            bool due;
            qint64 lagAfter;
        };
        const Check checks[] = {
            {36001995, false, 0},
            {36002003, true, 3},
        };
        // Cycle 2 is nominally due at 36002000: at 36001995 it is not yet due, and at 36002003 it
        // is, with a lag of 3.
        for (const Check &c : checks) {
            clock.setMs(c.at);
            QCOMPARE(CycleDue(s, clock), c.due);
            QCOMPARE(s.CycleLagMs, c.lagAfter);
        }
        s.CycleCount = 3;
        // The lag of 3 pulls the next due time forward from 36003000 to 36002997, so a late cycle
        // makes the next one start earlier.
        QCOMPARE(NextDueMs(s), qint64(36002997));
        clock.setMs(36002996);
        QVERIFY(!CycleDue(s, clock));
        clock.setMs(36002998);
        QVERIFY(CycleDue(s, clock));
        // Checked at 36002998 against the nominal 36003000, the lag is -2.
        QCOMPARE(s.CycleLagMs, qint64(-2));
        s.CycleCount = 4;
        // After a negative lag the loop wakes at the due time itself, whose
        // check clears the lag; waking a little late counts as that check.
        QCOMPARE(NextDueMs(s), qint64(36004000));
        clock.setMs(36003999);
        QVERIFY(!CycleDue(s, clock));
        QCOMPARE(s.CycleLagMs, qint64(-2));
        clock.setMs(36004001);
        QVERIFY(CycleDue(s, clock));
        QCOMPARE(s.CycleLagMs, qint64(1));
        // A check that lands exactly on a due time clears the lag.
        s.CycleCount = 5;
        clock.setMs(36005000);
        QVERIFY(CycleDue(s, clock));
        QCOMPARE(s.CycleLagMs, qint64(0));
        QCOMPARE(NextDueMs(s), qint64(36005000));
    }

    // A sleeping wait loop wakes at NextDueMs plus a varying delay. The lag
    // must stay within that delay, cycle after cycle, not swing ever wider.
    void lagStaysWithinTheWakeUpDelayOfASleepingLoop()
    {
        FakeClock clock;
        SessionState s;
        s.SamplingPeriodMs = 500;
        s.CycleStartMs = 0;
        s.CycleCount = 1;
        // Each cycle wakes at NextDueMs plus a delay of 0 to 4 ms taken in turn from this
        // repeating list.
        const qint64 delays[] = {3, 0, 4, 1, 4, 0, 3, 4, 2, 0, 4, 4, 1, 3, 0, 4};
        qint64 worst = 0;
        for (int cycle = 0; cycle < 400; ++cycle) {
            clock.setMs(NextDueMs(s) + delays[cycle % 16]);
            while (!CycleDue(s, clock))
                clock.setMs(NextDueMs(s) + delays[cycle % 16]);
            // The error is measured from the nominal time rather than from NextDueMs, so a
            // correction that overshoots would show here as a widening distance.
            const qint64 due = s.CycleStartMs + DueOffsetMs(s);
            worst = qMax(worst, qAbs(clock.monotonicMs() - due));
            ++s.CycleCount;
        }
        // Over 400 cycles the worst distance must stay within the largest delay, 4 ms.
        QVERIFY2(worst <= 4, qPrintable(QString::number(worst)));
    }

    // The wait loop polls every millisecond; returns when each cycle started.
    void overrunRunsLateCyclesAtOnceWithoutSkipping()
    {
        FakeClock clock;
        const qint64 start = 1000;
        clock.setMs(start);
        SessionState s;
        s.SamplingPeriodMs = 500;
        s.CycleStartMs = start;
        s.CycleCount = 1;
        QList<qint64> starts;
        QList<qint64> lags;
        while (starts.size() < 4) {
            if (!CycleDue(s, clock)) {
                clock.advance(1);
                continue;
            }
            starts << clock.monotonicMs() - start;
            lags << s.CycleLagMs;
            // With a 500 ms period and 700 ms cycles, each start comes 700 ms after the last and
            // 200 ms later against its nominal time: starts 500, 1200, 1900, 2600 and lags 0, 200,
            // 400, 600, with no cycle skipped.
            clock.advance(700); // the cycle takes longer than the period
            ++s.CycleCount;
        }
        QCOMPARE(starts, (QList<qint64>{500, 1200, 1900, 2600}));
        QCOMPARE(lags, (QList<qint64>{0, 200, 400, 600}));
    }

    void firstReadingOfHalfASecondComesAfterOnePeriod()
    {
        FakeClock clock;
        SessionState s;
        s.SamplingPeriodMs = 500;
        s.CycleStartMs = 0;
        s.CycleCount = 1;
        clock.setMs(499);
        QVERIFY(!CycleDue(s, clock));
        // With CycleCount 1 the first due time is one full period after CycleStartMs, not
        // CycleStartMs itself.
        QCOMPARE(NextDueMs(s), qint64(500));
        clock.setMs(500);
        QVERIFY(CycleDue(s, clock));
    }

    // Months at 0.5 s pass the 32-bit range of the nominal time without wrapping.
    void dueOffsetHasNoThirtyTwoBitLimit()
    {
        FakeClock clock;
        SessionState s;
        s.SamplingPeriodMs = 500;
        s.CycleStartMs = 0;
        s.CycleCount = 5'000'000;
        // 5,000,000 × 500 = 2,500,000,000, above the 32-bit signed maximum of 2,147,483,647, so
        // the product must be formed in 64 bits.
        QCOMPARE(DueOffsetMs(s), qint64(2'500'000'000));
        clock.setMs(2'499'999'999);
        QVERIFY(!CycleDue(s, clock));
        clock.setMs(2'500'000'000);
        QVERIFY(CycleDue(s, clock));
        QCOMPARE(s.CycleLagMs, qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestTiming)
#include "test_timing.moc"
