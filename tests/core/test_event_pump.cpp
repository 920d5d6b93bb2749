// The real pump against Qt's event loop: a wait ends on its deadline without
// turning the loop in between, and any event ends it sooner.
#include "core/QtEventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

using namespace calorvue;

class TestEventPump : public QObject
{
    Q_OBJECT
private slots:
    // Several waits in a row, as the cycle makes them: each must block until
    // its deadline, in one turn of the loop.
    void successiveWaitsBlockUntilTheirDeadlines_data()
    {
        QTest::addColumn<int>("waits");
        QTest::addColumn<int>("stepMs");
        QTest::newRow("one short") << 1 << 3;
        QTest::newRow("five at 10 ms") << 5 << 10;
        QTest::newRow("three at 40 ms") << 3 << 40;
    }
    void successiveWaitsBlockUntilTheirDeadlines()
    {
        QFETCH(int, waits);
        QFETCH(int, stepMs);
        SystemClock clock;
        QtEventPump pump(clock);
        qint64 deadline = clock.monotonicMs();
        for (int w = 0; w < waits; ++w) {
            deadline += stepMs;
            int turns = 0;
            while (clock.monotonicMs() < deadline && turns < 1000) {
                pump.yieldOnce(deadline);
                ++turns;
            }
            QVERIFY2(clock.monotonicNs() >= deadline * 1000000, "the wait ended before its deadline");
            // One turn, and a spare for an event of Qt's own.
            QVERIFY2(turns <= 2, qPrintable(QStringLiteral("wait %1 took %2 turns").arg(w).arg(turns)));
        }
    }

    // Other event loops run between the cycle's waits (a message box's, a
    // dialog's): a wake-up left ready once a wait has ended would make them
    // turn without blocking, a core kept busy for as long as they run.
    void anEndedWaitLeavesNothingReadyForOtherLoops()
    {
        SystemClock clock;
        QtEventPump pump(clock);
        const qint64 deadline = clock.monotonicMs() + 5;
        while (clock.monotonicMs() < deadline)
            pump.yieldOnce(deadline);

        int blocks = 0;
        const auto counter = connect(QAbstractEventDispatcher::instance(),
                                     &QAbstractEventDispatcher::aboutToBlock, this, [&blocks] { ++blocks; });
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        disconnect(counter);
        // The quitting timer and a spare for an event of Qt's own.
        QVERIFY2(blocks <= 3,
                 qPrintable(QStringLiteral("the loop went to sleep %1 times in 50 ms").arg(blocks)));
    }

    // Serial input or a click must not wait for the deadline.
    void anEventEndsTheWaitBeforeItsDeadline()
    {
        SystemClock clock;
        QtEventPump pump(clock);
        bool handled = false;
        QTimer::singleShot(5, this, [&handled] { handled = true; });
        const qint64 deadline = clock.monotonicMs() + 10000;
        int turns = 0;
        while (!handled && turns < 10) {
            pump.yieldOnce(deadline);
            ++turns;
        }
        QVERIFY(handled);
        QVERIFY(clock.monotonicMs() < deadline - 5000);
    }
};

QTEST_GUILESS_MAIN(TestEventPump)
#include "test_event_pump.moc"
