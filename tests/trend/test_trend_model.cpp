// The trend chart's data and geometry: the series store with its gaps, the
// automatic scale, pixel mapping, zoom, pan, the cursors' readings and the
// axes' texts.
#include "TrendFixture.h"
#include "trend/TrendAxes.h"
#include "trend/TrendCursor.h"
#include "trend/TrendViewport.h"

#include <QtTest>

using namespace calorvue;
using calorvue::test::allChannels;
using calorvue::test::kNoValue;

namespace {
// Tests the trend model without widgets: TrendSeries appending, gaps, per-channel ranges and
// nearest-pass lookup; fitValues, fitTime and fitViewport; TrendViewport's pixel mapping, zoom,
// zoom to a box and pan; cursor readings and their differences; and the elapsed, temperature and
// tick texts. The pass helper builds a PassRecord in which unlisted channels read "OFF" with no
// value, while listed ones become Good with their number, or Error with "COMMERR1" when given
// nullopt. The view helper's default plot, 101 columns from x 10 to 110 and 51 rows from y 20 to
// 70, makes one pixel a whole unit in the mapping, zoom and pan cases.
PassRecord pass(qint64 ms, std::initializer_list<std::pair<int, std::optional<double>>> values)
{
    PassRecord p;
    p.DueOffsetMs = ms;
    for (int ch = 1; ch <= 16; ++ch) {
        p.Outcomes[ch].Channel = ch;
        p.Outcomes[ch].Text = QStringLiteral("OFF");
    }
    for (const auto &[ch, v] : values) {
        p.Outcomes[ch].Value = v;
        p.Outcomes[ch].Kind = v ? ChannelOutcome::State::Good : ChannelOutcome::State::Error;
        p.Outcomes[ch].Text = v ? QString::number(*v) : QStringLiteral("COMMERR1");
    }
    return p;
}

TrendChannelMask all(bool on)
{
    TrendChannelMask m;
    m.fill(on);
    return m;
}

TrendViewport view(double t0, double t1, double v0, double v1, QRect plot = QRect(10, 20, 101, 51))
{
    TrendViewport v;
    v.plot = plot;
    v.t0 = t0;
    v.t1 = t1;
    v.v0 = v0;
    v.v1 = v1;
    return v;
}
} // namespace

class TrendModelTest : public QObject
{
    Q_OBJECT
private slots:
    void appendTakesValuesAndLeavesGaps();
    void appendRefusesAPassBackInTime();
    void nearestPass_data();
    void nearestPass();
    void fitCoversShownChannelsWithMargin_data();
    void fitCoversShownChannelsWithMargin();
    void fitTimeFromFirstToLastPass();
    void mappingPutsSpanOnEdgePixels();
    void zoomKeepsAnchorAndLimits();
    void zoomToBoxShowsTheBox();
    void panMovesWithTheMouse();
    void cursorReadsNearestPass();
    void twoCursorsGiveDifferences();
    void elapsedTexts_data();
    void elapsedTexts();
    void temperatureTextsAreItalian();
    void ticksAreRoundSteps_data();
    void ticksAreRoundSteps();
};

void TrendModelTest::appendTakesValuesAndLeavesGaps()
{
    TrendSeries s;
    // Channel 2 gets nullopt (an error) and channel 3 is not listed (OFF); both must come out of
    // the series as gaps.
    QVERIFY(s.append(pass(0, {{1, 25.5}, {2, std::nullopt}, {16, -3.0}})));
    QVERIFY(s.append(pass(500, {{1, 26.0}, {2, 30.0}})));
    QCOMPARE(s.size(), 2);
    // Times are indexed by pass, so index 1 is the second pass at 500 ms.
    QCOMPARE(s.timeMs(1), 500);
    QCOMPARE(s.value(1, 0), std::optional<double>(25.5));
    QCOMPARE(s.value(2, 0), std::nullopt); // COMMERR: a gap
    QCOMPARE(s.value(3, 0), std::nullopt); // OFF: a gap
    QCOMPARE(s.value(16, 0), std::optional<double>(-3.0));
    QCOMPARE(s.value(16, 1), std::nullopt);
    // The raw value array holds gaps as NaN, while value() turns them into nullopt.
    QVERIFY(std::isnan(s.values(2)[0]));
    // Each channel's range follows only its own values.
    QCOMPARE(s.channelRange(1)->lo, 25.5);
    QCOMPARE(s.channelRange(1)->hi, 26.0);
    QCOMPARE(s.channelRange(2)->lo, 30.0);
    QVERIFY(!s.channelRange(3));
    // An infinite value is a gap, not a scale-breaking point.
    QVERIFY(s.append(1000, allChannels(std::numeric_limits<double>::infinity())));
    QCOMPARE(s.value(1, 2), std::nullopt);
    QCOMPARE(s.channelRange(1)->hi, 26.0);
    s.clear();
    QVERIFY(s.isEmpty());
    QVERIFY(!s.channelRange(1));
}

void TrendModelTest::appendRefusesAPassBackInTime()
{
    TrendSeries s;
    QVERIFY(s.append(1000, allChannels(1)));
    // Equal times are accepted and only a strictly earlier time is refused; the refused 99 must
    // not reach channel 5's range, which stays at 2.
    QVERIFY(s.append(1000, allChannels(2))); // the same time twice is kept
    QVERIFY(!s.append(999, allChannels(99)));
    QCOMPARE(s.size(), 2);
    QCOMPARE(s.channelRange(5)->hi, 2.0);
}

void TrendModelTest::nearestPass_data()
{
    QTest::addColumn<double>("atMs");
    QTest::addColumn<int>("index");
    QTest::newRow("before the first") << -5000.0 << 0;
    QTest::newRow("on a pass") << 1000.0 << 1;
    QTest::newRow("nearer the earlier") << 1249.0 << 1;
    // The passes at 1000 and 1500 lie 250 ms on each side of 1250, and the earlier index wins.
    QTest::newRow("tie takes the earlier") << 1250.0 << 1;
    QTest::newRow("nearer the later") << 1251.0 << 2;
    QTest::newRow("after the last") << 1e9 << 3;
}

void TrendModelTest::nearestPass()
{
    QFETCH(double, atMs);
    QFETCH(int, index);
    TrendSeries s;
    for (qint64 t : {0, 1000, 1500, 3000})
        s.append(t, allChannels(1));
    QCOMPARE(s.nearestIndex(atMs), index);
    // An empty series answers -1 for any time.
    QCOMPARE(TrendSeries().nearestIndex(atMs), -1);
}

void TrendModelTest::fitCoversShownChannelsWithMargin_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    // Channel 1 goes 20..120, channel 2 100..300, channel 3 has no value,
    // channel 4 is flat at 50.
    QTest::newRow("one channel") << QList<int>{1} << 15.0 << 125.0;
    // Worked margins, 5 % of the span on each side: 20..300 spans 280, giving 6..314; 20..120
    // spans 100, giving 15..125. A flat 50 is first widened to 49.5..50.5 and then gets 0.05 each
    // side.
    QTest::newRow("two channels") << QList<int>{1, 2} << 6.0 << 314.0;
    QTest::newRow("flat: widened to 1 degree") << QList<int>{4} << 49.45 << 50.55;
    // Channel 3's missing values are left out, so only channel 2's 100..300 counts: span 200,
    // margin 10.
    QTest::newRow("channel without values adds nothing") << QList<int>{2, 3} << 90.0 << 310.0;
}

void TrendModelTest::fitCoversShownChannelsWithMargin()
{
    QFETCH(QList<int>, shown);
    QFETCH(double, lo);
    QFETCH(double, hi);
    TrendSeries s;
    s.append(0, {20, 300, kNoValue, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    s.append(500, {120, 100, kNoValue, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TrendChannelMask mask = all(false);
    for (int ch : shown)
        mask[std::size_t(ch - 1)] = true;
    const auto fit = fitValues(s, mask);
    QVERIFY(fit);
    QCOMPARE(fit->lo, lo);
    QCOMPARE(fit->hi, hi);
    // No channel shown, or no passes at all, gives no fit rather than a made-up range.
    QVERIFY(!fitValues(s, all(false)));
    QVERIFY(!fitValues(TrendSeries(), all(true)));
}

void TrendModelTest::fitTimeFromFirstToLastPass()
{
    TrendSeries s;
    // Times are fitted in seconds: an empty series starts at 0, and a single pass at 2000 ms
    // starts at 2; both are widened to the least span.
    QCOMPARE(fitTime(s), (TrendSpan{0, kFitMinTimeSpan}));
    s.append(2000, allChannels(1));
    QCOMPARE(fitTime(s), (TrendSpan{2, 2 + kFitMinTimeSpan}));
    s.append(3600 * 1000, allChannels(1));
    QCOMPARE(fitTime(s), (TrendSpan{2, 3600}));

    TrendViewport v = view(0, 1, 0, 1);
    fitViewport(v, s, all(false));
    QCOMPARE(v.t1, 3600.0);
    QCOMPARE(v.v0, 0.0); // nothing shown: a plain 0..100 °C
    QCOMPARE(v.v1, 100.0);
}

void TrendModelTest::mappingPutsSpanOnEdgePixels()
{
    // 101 pixel columns for 100 s, 51 rows for 50 °C.
    const TrendViewport v = view(100, 200, 20, 70);
    // x maps as 10 + (t - 100) / 100 * 100 over the 101 columns, so 150 s gives 60; y runs the
    // other way, so 45 °C gives 70 - 25 = 45.
    QCOMPARE(v.xOf(100), 10.0);
    QCOMPARE(v.xOf(200), 110.0);
    QCOMPARE(v.xOf(150), 60.0);
    QCOMPARE(v.yOf(20), 70.0); // bottom row
    QCOMPARE(v.yOf(70), 20.0); // top row
    QCOMPARE(v.yOf(45), 45.0);
    // Points outside the plot (-500, 900) must also round-trip, so the mapping is not clamped to
    // the plot.
    for (double x : {10.0, 33.5, 110.0, -500.0})
        QCOMPARE(v.xOf(v.timeAt(x)), x);
    for (double y : {20.0, 41.25, 70.0, 900.0})
        QCOMPARE(v.yOf(v.valueAt(y)), y);
}

void TrendModelTest::zoomKeepsAnchorAndLimits()
{
    TrendViewport v = view(0, 1000, 0, 200);
    const QPointF anchor(35, 30);
    const double t = v.timeAt(anchor.x());
    const double value = v.valueAt(anchor.y());
    // A factor of 0.5 on time halves the 1000 s span to 500 and keeps the time under the anchor; a
    // factor of 1 leaves the value axis alone.
    v.zoom(anchor, 0.5, 1);
    QCOMPARE(v.t1 - v.t0, 500.0);
    QCOMPARE(v.v1 - v.v0, 200.0); // the other axis untouched
    QVERIFY(qAbs(v.timeAt(anchor.x()) - t) < 1e-9);
    v.zoom(anchor, 1, 0.25);
    QCOMPARE(v.v1 - v.v0, 50.0);
    QVERIFY(qAbs(v.valueAt(anchor.y()) - value) < 1e-9);
    // However far in, never below the least spans; the anchor still holds.
    for (int i = 0; i < 100; ++i)
        v.zoom(anchor, 0.5, 0.5);
    QCOMPARE(v.t1 - v.t0, TrendViewport::kMinTimeSpan);
    // The value span is checked with a tolerance, since reaching the limit through repeated
    // halving need not land on it exactly.
    QVERIFY(qAbs((v.v1 - v.v0) - TrendViewport::kMinValueSpan) < 1e-12);
    QVERIFY(qAbs(v.timeAt(anchor.x()) - t) < 1e-6);
    for (int i = 0; i < 100; ++i)
        v.zoom(anchor, 2, 2);
    QCOMPARE(v.t1 - v.t0, TrendViewport::kMaxTimeSpan);
    QCOMPARE(v.v1 - v.v0, TrendViewport::kMaxValueSpan);
}

void TrendModelTest::zoomToBoxShowsTheBox()
{
    TrendViewport v = view(0, 100, 0, 50);
    // Pixel x 35 and 60 map to 25 s and 50 s, and y 45 and 30 to 25 °C and 40 °C, whatever corner
    // the drag started from.
    v.zoomToBox(QRectF(QPointF(60, 45), QPointF(35, 30))); // dragged up and left
    QCOMPARE(v.t0, 25.0);
    QCOMPARE(v.t1, 50.0);
    QCOMPARE(v.v0, 25.0);
    QCOMPARE(v.v1, 40.0);
    // A box thinner than the least span keeps its middle.
    v = view(0, 100, 0, 50);
    v.zoomToBox(QRectF(QPointF(60, 40), QPointF(61, 40)));
    QCOMPARE(v.t1 - v.t0, TrendViewport::kMinTimeSpan);
    // The thin box's middle, x 60.5, maps to 50.5 s, and the least span is centred there.
    QCOMPARE((v.t0 + v.t1) / 2, 50.5);
    QCOMPARE(v.v1 - v.v0, TrendViewport::kMinValueSpan);
}

void TrendModelTest::panMovesWithTheMouse()
{
    TrendViewport v = view(0, 100, 0, 50);
    const double t = v.timeAt(40);
    const double value = v.valueAt(50);
    // At one second and one degree per pixel, a drag of 20 pixels right moves the window 20 s
    // earlier.
    v.pan(QPointF(20, -10)); // drag right and up: what was at (40, 50) is now at (60, 40)
    QCOMPARE(v.timeAt(60), t);
    QCOMPARE(v.valueAt(40), value);
    QCOMPARE(v.t1 - v.t0, 100.0);
    QCOMPARE(v.v1 - v.v0, 50.0);
}

void TrendModelTest::cursorReadsNearestPass()
{
    TrendSeries s;
    s.append(pass(0, {{1, 30.0}, {2, 31.0}}));
    s.append(pass(500, {{1, 40.0}, {2, std::nullopt}, {3, 12.5}}));
    QVERIFY(!readingAt(TrendSeries(), 0));
    // 400 ms is nearer 500 than 0, so the second pass is read; values are indexed from 0 for
    // channel 1.
    const auto r = readingAt(s, 400);
    QVERIFY(r);
    QCOMPARE(r->index, 1);
    QCOMPARE(r->timeMs, 500);
    QCOMPARE(r->values[0], std::optional<double>(40.0));
    QCOMPARE(r->values[1], std::nullopt);
    QCOMPARE(r->values[2], std::optional<double>(12.5));
    QCOMPARE(r->values[15], std::nullopt);
}

void TrendModelTest::twoCursorsGiveDifferences()
{
    // The rise from 30 to 90 °C: A where channel 1 reads 30, B where it reads 90.
    TrendSeries s;
    s.append(pass(60000, {{1, 30.0}, {2, 29.5}, {3, 31.0}}));
    s.append(pass(90000, {{1, 55.0}}));
    s.append(pass(154500, {{1, 90.0}, {2, 88.25}, {3, std::nullopt}}));
    // 60200 falls nearest the 60000 pass and 154000 nearest the 154500 pass rather than the 90000
    // one, hence dt 94500.
    const auto a = readingAt(s, 60200);
    const auto b = readingAt(s, 154000);
    const TrendDifference d = difference(*a, *b);
    QCOMPARE(d.dtMs, 94500);
    QCOMPARE(d.dT[0], std::optional<double>(60.0));
    // Channel 2 goes 29.5 to 88.25, a rise of 58.75.
    QCOMPARE(d.dT[1], std::optional<double>(58.75));
    QCOMPARE(d.dT[2], std::nullopt); // no value at B
    QCOMPARE(d.dT[3], std::nullopt); // no value at either
    // B before A: the differences change sign.
    const TrendDifference back = difference(*b, *a);
    QCOMPARE(back.dtMs, -94500);
    QCOMPARE(back.dT[0], std::optional<double>(-60.0));
}

void TrendModelTest::elapsedTexts_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0:00:00";
    QTest::newRow("seconds") << qint64(59000) << "0:00:59";
    QTest::newRow("minutes") << qint64(65000) << "0:01:05";
    QTest::newRow("hours") << qint64(3600000 + 5 * 60000 + 9000) << "1:05:09";
    QTest::newRow("over a day") << qint64(25 * 3600000LL) << "25:00:00";
    // Tenths appear after a comma only when they are not zero; 12449 ms rounds to 12.4 s.
    QTest::newRow("half second") << qint64(12500) << "0:00:12,5";
    QTest::newRow("rounds to tenths") << qint64(12449) << "0:00:12,4";
    // 59960 ms rounds to 60.0 s, which carries into the minutes.
    QTest::newRow("rounds up to the next second") << qint64(59960) << "0:01:00";
    // The sign goes before the hours, and hours do not wrap at a day.
    QTest::newRow("negative") << qint64(-94500) << "-0:01:34,5";
}

void TrendModelTest::elapsedTexts()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(elapsedText(ms), text);
}

void TrendModelTest::temperatureTextsAreItalian()
{
    // Whatever the default locale, the chart reads in Italian.
    QLocale::setDefault(QLocale::C);
    QCOMPARE(temperatureText(123.45, 1), QStringLiteral("123,5")); // 123.45 is stored a hair above
    QCOMPARE(temperatureText(1372, 1), QStringLiteral("1372,0"));  // no grouping dot
    QCOMPARE(temperatureText(-270, 0), QStringLiteral("-270"));
    // -0.04 rounds to zero and is shown without a minus sign; the signed form gives zero a plus.
    QCOMPARE(temperatureText(-0.04, 1), QStringLiteral("0,0"));
    QCOMPARE(signedTemperatureText(60.2, 1), QStringLiteral("+60,2"));
    QCOMPARE(signedTemperatureText(-3, 1), QStringLiteral("-3,0"));
    QCOMPARE(signedTemperatureText(0, 1), QStringLiteral("+0,0"));
}

void TrendModelTest::ticksAreRoundSteps_data()
{
    QTest::addColumn<bool>("time");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("maxTicks");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("time, an hour in 6") << true << 0.0 << 3600.0 << 6 << 600.0 << 0.0 << 7;
    QTest::newRow("time, an hour in 5") << true << 0.0 << 3600.0 << 5 << 900.0 << 0.0 << 5;
    QTest::newRow("time, 10 s in 8") << true << 3.5 << 13.5 << 8 << 2.0 << 4.0 << 5;
    QTest::newRow("time, 10 h in 8") << true << 0.0 << 36000.0 << 8 << 7200.0 << 0.0 << 6;
    QTest::newRow("time, 40 days in 10") << true << 0.0 << 40 * 86400.0 << 10 << 4 * 86400.0 << 0.0 << 11;
    // The first tick is the first multiple of the step at or above lo: -3 with a step of 50 gives
    // 0, 50, 100 and 150, four ticks under 163.
    QTest::newRow("values, 0..160 in 8") << false << -3.0 << 163.0 << 8 << 50.0 << 0.0 << 4;
    QTest::newRow("values, 0..160 in 9") << false << -3.0 << 163.0 << 9 << 20.0 << 0.0 << 9;
    // A step of 0.2 from 149.45 starts at 149.6 and stops at 150.4, five ticks.
    QTest::newRow("values, tenths") << false << 149.45 << 150.55 << 6 << 0.2 << 149.6 << 5;
    // Below zero the same rule holds: -271 with a step of 5 starts at -270, then -265 and -260.
    QTest::newRow("values, below zero") << false << -271.0 << -259.0 << 4 << 5.0 << -270.0 << 3;
}

void TrendModelTest::ticksAreRoundSteps()
{
    QFETCH(bool, time);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, maxTicks);
    QFETCH(double, step);
    QFETCH(double, first);
    QFETCH(int, count);
    const TrendTicks t = time ? timeTicks(lo, hi, maxTicks) : valueTicks(lo, hi, maxTicks);
    QVERIFY(qAbs(t.step - step) < 1e-12);
    QCOMPARE(int(t.at.size()), count);
    QVERIFY(qAbs(t.at.front() - first) < 1e-9);
    // The last tick may sit on hi, within rounding, but never beyond it.
    QVERIFY(t.at.back() <= hi + 1e-9);
    // valueDecimals gives the decimals a step needs: 0.2 needs one, 50 none, 0.05 two.
    QCOMPARE(valueDecimals(0.2), 1);
    QCOMPARE(valueDecimals(50), 0);
    QCOMPARE(valueDecimals(0.05), 2);
}

QTEST_GUILESS_MAIN(TrendModelTest)
#include "test_trend_model.moc"
