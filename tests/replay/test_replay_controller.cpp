// The replay driven on a clock of the test's own, turn by turn: which rows
// fall due at each speed, when the next turn is armed, pause, the end, and
// what a seek hands to a sink that needs every row and to one that shows
// the last few.
#include "FakeClock.h"
#include "ReplayFixture.h"
#include "replay/RecordingSource.h"
#include "replay/ReplayController.h"
#include "replay/ReplayText.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {
struct Replay
{
    FakeClock clock;
    RecordingSource source;
    ReplayController controller{source, clock};
    SinkLog every, lastThree;

    explicit Replay(int rows, int periodMs = 500)
    {
        QByteArray bytes = plainRecording(rows, periodMs);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QString why;
        source.read(&buffer, &why);
        controller.addSink(&every, ReplayController::kEveryRow, [this] { every.reset(); });
        controller.addSink(&lastThree, 3, [this] { lastThree.reset(); });
        controller.seek(0);
    }
};

std::vector<qint64> range(qint64 from, qint64 to, qint64 step = 500)
{
    std::vector<qint64> out;
    for (qint64 t = from; t <= to; t += step)
        out.push_back(t);
    return out;
}
} // namespace

class ReplayControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void opensOnFirstRow();
    void rowsDueAtSpeed_data();
    void rowsDueAtSpeed();
    void speedChangeKeepsPlace();
    void fastestInBatches();
    void pauseStopsTurns();
    void endAndPlayAgain();
    void seekFeedsWhatEachSinkNeeds();
    void sinkAddedLateCatchesUp();
    void timeTexts();
    void periodTexts_data();
    void periodTexts();
    void rowOfAnEventsTime_data();
    void rowOfAnEventsTime();
};

void ReplayControllerTest::opensOnFirstRow()
{
    Replay r(10);
    QCOMPARE(r.controller.currentRow(), 0);
    QCOMPARE(r.every.times, std::vector<qint64>{0});
    QCOMPARE(r.lastThree.times, std::vector<qint64>{0});
    QVERIFY(!r.controller.isPlaying());
    QCOMPARE(r.controller.nextTurnMs(), -1);
}

void ReplayControllerTest::rowsDueAtSpeed_data()
{
    QTest::addColumn<ReplaySpeed>("speed");
    QTest::addColumn<int>("firstWaitMs"); // until row 1 (t = 0,5 s) falls due
    QTest::addColumn<qint64>("advanceMs");
    QTest::addColumn<int>("row"); // current row after that much time

    QTest::newRow("1x, on the due millisecond") << ReplaySpeed::Real << 500 << qint64(500) << 1;
    QTest::newRow("1x, just before") << ReplaySpeed::Real << 500 << qint64(499) << 0;
    QTest::newRow("1x, 1,7 s") << ReplaySpeed::Real << 500 << qint64(1700) << 3;
    QTest::newRow("10x, 50 ms") << ReplaySpeed::Ten << 50 << qint64(50) << 1;
    QTest::newRow("10x, 1 s") << ReplaySpeed::Ten << 50 << qint64(1000) << 20;
    QTest::newRow("60x, 9 ms") << ReplaySpeed::Sixty << 9 << qint64(9) << 1;
    QTest::newRow("60x, 1 s") << ReplaySpeed::Sixty << 9 << qint64(1000) << 120;
    QTest::newRow("60x, past the end") << ReplaySpeed::Sixty << 9 << qint64(600000) << 199;
}

void ReplayControllerTest::rowsDueAtSpeed()
{
    QFETCH(ReplaySpeed, speed);
    QFETCH(int, firstWaitMs);
    QFETCH(qint64, advanceMs);
    QFETCH(int, row);
    Replay r(200);
    r.controller.setSpeed(speed);
    r.controller.play();
    QCOMPARE(r.controller.nextTurnMs(), firstWaitMs);
    r.clock.advance(advanceMs);
    r.controller.turn();
    QCOMPARE(r.controller.currentRow(), row);
    QCOMPARE(r.every.times, range(0, qint64(row) * 500));
    QCOMPARE(r.every.times.size(), std::size_t(row + 1));
    if (row < 199) {
        // The next turn is armed for the next row's due time.
        const double factor = replayFactor(speed);
        const double nextDue = double(row + 1) * 500 / factor;
        QCOMPARE(r.controller.nextTurnMs(), int(std::ceil(nextDue - double(advanceMs))));
        QVERIFY(r.controller.isPlaying());
    } else {
        QVERIFY(!r.controller.isPlaying());
    }
}

void ReplayControllerTest::speedChangeKeepsPlace()
{
    // At 1x, 1,2 s into the replay (row 2 shown), the speed goes to 10x: row
    // 3 (t = 1,5 s) falls due 0,3 s of recording later, 30 ms of clock.
    Replay r(20);
    r.controller.play();
    r.clock.advance(1200);
    r.controller.turn();
    QCOMPARE(r.controller.currentRow(), 2);
    r.controller.setSpeed(ReplaySpeed::Ten);
    QCOMPARE(r.controller.nextTurnMs(), 30);
    r.clock.advance(29);
    r.controller.turn();
    QCOMPARE(r.controller.currentRow(), 2);
    r.clock.advance(1);
    r.controller.turn();
    QCOMPARE(r.controller.currentRow(), 3);
}

void ReplayControllerTest::fastestInBatches()
{
    const int rows = 2 * ReplayController::kFastRowsPerTurn + 100;
    Replay r(rows);
    r.controller.setSpeed(ReplaySpeed::Fastest);
    QSignalSpy finished(&r.controller, &ReplayController::finished);
    r.controller.play();
    QCOMPARE(r.controller.nextTurnMs(), 0); // the next batch on the next turn of the loop
    r.controller.turn();
    // The clock stood still: one whole batch, then the event loop's turn.
    QCOMPARE(r.controller.currentRow(), ReplayController::kFastRowsPerTurn);
    QCOMPARE(r.controller.nextTurnMs(), 0);
    QCOMPARE(r.every.times, range(0, qint64(ReplayController::kFastRowsPerTurn) * 500));
    // The last-rows sink was handed the last three rows, not the whole batch.
    QVERIFY(r.lastThree.times.size() < std::size_t(ReplayController::kFastRowsPerTurn));
    const std::vector<qint64> tail(r.lastThree.times.end() - 3, r.lastThree.times.end());
    QCOMPARE(tail, range(qint64(ReplayController::kFastRowsPerTurn - 2) * 500,
                         qint64(ReplayController::kFastRowsPerTurn) * 500));
    r.controller.turn();
    r.controller.turn();
    QCOMPARE(r.controller.currentRow(), rows - 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(r.every.times.size(), std::size_t(rows));
    QVERIFY(!r.controller.isPlaying());
}

void ReplayControllerTest::pauseStopsTurns()
{
    Replay r(20);
    QSignalSpy playing(&r.controller, &ReplayController::playingChanged);
    r.controller.togglePlay();
    r.clock.advance(1000);
    r.controller.turn();
    QCOMPARE(r.controller.currentRow(), 2);
    r.controller.togglePlay();
    QCOMPARE(r.controller.nextTurnMs(), -1);
    r.clock.advance(5000);
    r.controller.turn(); // a turn already queued does nothing once paused
    QCOMPARE(r.controller.currentRow(), 2);
    // Play goes on from the row shown, not from the time that passed.
    r.controller.play();
    QCOMPARE(r.controller.nextTurnMs(), 500);
    QCOMPARE(playing.count(), 3);
}

void ReplayControllerTest::endAndPlayAgain()
{
    Replay r(5);
    QSignalSpy finished(&r.controller, &ReplayController::finished);
    r.controller.play();
    r.clock.advance(10000);
    r.controller.turn();
    QVERIFY(r.controller.atEnd());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(r.controller.nextTurnMs(), -1);
    // Play at the end starts again from the first row, the sinks reset.
    const int resets = r.every.resets;
    r.controller.play();
    QCOMPARE(r.controller.currentRow(), 0);
    QCOMPARE(r.every.resets, resets + 1);
    QCOMPARE(r.every.times, std::vector<qint64>{0});
    QVERIFY(r.controller.isPlaying());
}

void ReplayControllerTest::seekFeedsWhatEachSinkNeeds()
{
    Replay r(100);
    QSignalSpy moved(&r.controller, &ReplayController::positionChanged);
    // Forward: the rows not had yet; the last-rows sink only its three.
    r.controller.seek(40);
    QCOMPARE(r.every.times, range(0, 20000));
    QCOMPARE(r.every.resets, 0);
    QCOMPARE(r.lastThree.times, (std::vector<qint64>{0, 19000, 19500, 20000}));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.last().at(0).toInt(), 40);
    // Forward by one: one row each.
    r.controller.seek(41);
    QCOMPARE(r.every.times.back(), qint64(20500));
    QCOMPARE(r.every.times.size(), std::size_t(42));
    QCOMPARE(r.lastThree.times.back(), qint64(20500));
    // Back: reset, then every row up to the new one; the three before it.
    r.controller.seek(10);
    QCOMPARE(r.every.resets, 1);
    QCOMPARE(r.every.times, range(0, 5000));
    QCOMPARE(r.lastThree.resets, 1);
    QCOMPARE(r.lastThree.times, (std::vector<qint64>{4000, 4500, 5000}));
    // Out of range: clamped to the recording.
    r.controller.seek(1000);
    QCOMPARE(r.controller.currentRow(), 99);
    r.controller.seek(-5);
    QCOMPARE(r.controller.currentRow(), 0);
    QCOMPARE(r.every.times, std::vector<qint64>{0});
}

void ReplayControllerTest::sinkAddedLateCatchesUp()
{
    Replay r(50);
    r.controller.seek(30);
    SinkLog late, lateOne;
    r.controller.addSink(&late, ReplayController::kEveryRow);
    r.controller.addSink(&lateOne, 1);
    QCOMPARE(late.times, range(0, 15000));
    QCOMPARE(lateOne.times, std::vector<qint64>{15000});
    r.controller.removeSink(&late);
    r.controller.seek(31);
    QCOMPARE(late.times.size(), std::size_t(31));
    QCOMPARE(lateOne.times.back(), qint64(15500));
}

void ReplayControllerTest::timeTexts()
{
    Replay r(8000);
    QCOMPARE(r.controller.timeText(), QStringLiteral("0:00:00"));
    QCOMPARE(r.controller.clockText(), QStringLiteral("14.32.07"));
    QCOMPARE(r.controller.rowText(), QStringLiteral("Riga 1 di 8000"));
    r.controller.seek(7447); // 3723,5 s
    QCOMPARE(r.controller.timeText(), QStringLiteral("1:02:03,5"));
    QCOMPARE(r.controller.clockText(), QStringLiteral("15.34.10"));
    QCOMPARE(r.controller.rowText(), QStringLiteral("Riga 7448 di 8000"));
}

void ReplayControllerTest::periodTexts_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("half second") << qint64(500) << QStringLiteral("0,5 [sec]");
    QTest::newRow("seconds") << qint64(2000) << QStringLiteral("2 [sec]");
    QTest::newRow("odd ms") << qint64(1250) << QStringLiteral("1,25 [sec]");
    QTest::newRow("a minute") << qint64(60000) << QStringLiteral("1 [min]");
    QTest::newRow("minutes") << qint64(300000) << QStringLiteral("5 [min]");
    QTest::newRow("90 s") << qint64(90000) << QStringLiteral("90 [sec]");
    QTest::newRow("no thousands mark") << qint64(1000500) << QStringLiteral("1000,5 [sec]");
    QTest::newRow("not said") << qint64(-1) << QStringLiteral("?");
}

void ReplayControllerTest::periodTexts()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(replayPeriodText(ms < 0 ? std::nullopt : std::optional<qint64>(ms)), text);
}

void ReplayControllerTest::rowOfAnEventsTime_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("row");
    // Rows at 0, 1, 2, then a gap to 7 and 8 s.
    QTest::newRow("first row") << 0.0 << 0;
    QTest::newRow("before the start") << -3.0 << 0;
    QTest::newRow("a row's own time") << 2.0 << 2;
    QTest::newRow("between rows: the next") << 1.4 << 2;
    QTest::newRow("in the gap: the row after it") << 3.0 << 3;
    QTest::newRow("last row") << 8.0 << 4;
    QTest::newRow("past the end: the last") << 60.0 << 4;
}

void ReplayControllerTest::rowOfAnEventsTime()
{
    QFETCH(double, t);
    QFETCH(int, row);
    QList<QByteArray> rows = plainRows(5, 1000);
    rows[3] = rowLine("7", {readingCell(100)});
    rows[4] = rowLine("8", {readingCell(100)});
    QByteArray bytes = joined(headerLines("OPER1", "FORNO_A", 1000) + rows + footerLines());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    FakeClock clock;
    RecordingSource source;
    QString why;
    QVERIFY2(source.read(&buffer, &why), qPrintable(why));
    QCOMPARE(source.rowCount(), 5);
    ReplayController controller(source, clock);
    QCOMPARE(controller.rowAtTime(t), row);
    controller.seek(controller.rowAtTime(t));
    QCOMPARE(controller.currentRow(), row);
}

QTEST_GUILESS_MAIN(ReplayControllerTest)
#include "test_replay_controller.moc"
