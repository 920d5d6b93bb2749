// The drift chart's limits and Western Electric rules on hand-made series
// whose centre, sigma and rule points are worked out by hand.
#include "archive/DriftChart.h"
#include "archive/DriftChartImage.h"

#include <QTest>

using namespace calorvue::archive;

namespace {

// Centre 10, moving-range mean 1.128, so sigma 1: zones at 11, 12, 13 and 9, 8, 7.
const std::vector<double> kB4{9.436, 10.564, 9.436, 10.564};

// Appends b to the copy of a taken by value, so data rows can write kB4 + {...} without changing
// kB4.
std::vector<double> operator+(std::vector<double> a, const std::vector<double> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<double> times(int n, double v)
{
    return std::vector<double>(std::size_t(n), v);
}

// "-" for a point without rules, else its rules' digits: "-,-,12".
QString rulesText(const DriftChart &c)
{
    // Gives one entry per point, in order, so a row's expected string has exactly as many
    // comma-separated entries as values; an empty series joins to an empty string.
    QStringList out;
    for (const DriftChart::Point &p : c.points) {
        QString s;
        for (int r : p.rules)
            s += QString::number(r);
        out << (s.isEmpty() ? QStringLiteral("-") : s);
    }
    return out.join(QLatin1Char(','));
}

} // namespace

// Needed so QTest::addColumn and QFETCH can carry std::vector<double> as a column type.
Q_DECLARE_METATYPE(std::vector<double>)

class TestDriftChart : public QObject
{
    Q_OBJECT
private slots:
    void rules_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("baseline");
        QTest::addColumn<QString>("expected");
        // With kB4 the centre is 10 and sigma 1, so the limits are 13 and 7, and the 2- and
        // 1-sigma lines are 12/8 and 11/9.
        QTest::newRow("baseline alone breaks nothing") << kB4 << 4 << "-,-,-,-";
        QTest::newRow("rule 1 above") << kB4 + std::vector<double>{13.2} << 4 << "-,-,-,-,1";
        QTest::newRow("rule 1 below") << kB4 + std::vector<double>{6.8} << 4 << "-,-,-,-,1";
        // Values exactly on a limit count as inside, while 13.00001 below does not, so any
        // comparison tolerance is under 1e-5.
        QTest::newRow("rule 1: on the limit is inside")
            << kB4 + std::vector<double>{13.0, 7.0} << 4 << "-,-,-,-,-,-";
        QTest::newRow("rule 1: just beyond the tolerance")
            << kB4 + std::vector<double>{13.00001} << 4 << "-,-,-,-,1";
        QTest::newRow("rule 2 above, two of three")
            << kB4 + std::vector<double>{12.5, 11, 12.5} << 4 << "-,-,-,-,-,-,2";
        QTest::newRow("rule 2 below") << kB4 + std::vector<double>{7.5, 7.5} << 4 << "-,-,-,-,-,2";
        // Rule 2 marks only a point that is itself beyond 2 sigma: the third point, 10, shares the
        // window with two such points but stays clean.
        QTest::newRow("rule 2: the last point must be one of them")
            << kB4 + std::vector<double>{12.5, 12.5, 10} << 4 << "-,-,-,-,-,2,-";
        QTest::newRow("rule 2: two sides do not add up")
            << kB4 + std::vector<double>{12.5, 7.5} << 4 << "-,-,-,-,-,-";
        QTest::newRow("rule 3 above") << kB4 + times(4, 11.5) << 4 << "-,-,-,-,-,-,-,3";
        QTest::newRow("rule 3 below") << kB4 + times(4, 8.5) << 4 << "-,-,-,-,-,-,-,3";
        // At x7 the five-point window x3..x7 holds only three points beyond 11, because x3 =
        // 10.564 is not; the window x4..x8 holds four.
        QTest::newRow("rule 3: four of five with one inside")
            << kB4 + std::vector<double>{11.5, 11.5, 10.2, 11.5, 11.5} << 4 << "-,-,-,-,-,-,-,-,3";
        // x3 = 10.564 is above the centre too, so the run of eight ends at x10 already.
        QTest::newRow("rule 4 above") << kB4 + times(8, 10.2) << 4 << "-,-,-,-,-,-,-,-,-,-,4,4";
        // Here x3 = 10.564 is above the centre, so the run below starts at x4 and first reaches
        // eight at x11.
        QTest::newRow("rule 4 below") << kB4 + times(8, 9.8) << 4 << "-,-,-,-,-,-,-,-,-,-,-,4";
        // Centre 10, sigma 1.2 / 1.128: 13 is beyond 2 sigma, inside 3.
        QTest::newRow("rule windows at the start are not met")
            << std::vector<double>{13, 13, 13, 7, 7, 7} << 6 << "-,-,2,-,2,2";
        // A flat baseline: every point off the centre breaks rules 1-3 as far
        // as their windows reach; rule 4 wants eight in a row.
        QTest::newRow("sigma zero") << std::vector<double>{5, 5} + times(8, 5.1) << 2
                                    << "-,-,1,12,12,123,123,123,123,1234";
        // Offsets of 1e-12 count as on the centre, so the tolerance is at least that, while 4.99
        // breaks rule 1.
        QTest::newRow("sigma zero: within the tolerance is on the centre")
            << std::vector<double>{5, 5, 5 + 1e-12, 5 - 1e-12, 4.99} << 2 << "-,-,-,-,1";
        QTest::newRow("one baseline point: no limits, no rules")
            << std::vector<double>{5, 50, -50} << 1 << "-,-,-";
        QTest::newRow("a single point") << std::vector<double>{5} << 20 << "-";
        QTest::newRow("no points") << std::vector<double>{} << 20 << "";
    }
    void rules()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(int, baseline);
        QFETCH(QString, expected);
        const DriftChart c = driftChart(values, baseline);
        QCOMPARE(rulesText(c), expected);
        // anyRuleBroken must agree with the per-point rules: true exactly when some point's entry
        // carries a digit.
        QCOMPARE(c.anyRuleBroken(), expected.contains(QRegularExpression(QStringLiteral("[0-9]"))));
    }

    void limits_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("baseline");
        // The number of leading points the limits were computed from: the requested baseline, cut
        // down to the series length.
        QTest::addColumn<int>("used");
        QTest::addColumn<double>("center");
        QTest::addColumn<double>("mrBar");
        QTest::newRow("four points") << kB4 << 4 << 4 << 10.0 << 1.128;
        // Later points never move the limits.
        QTest::newRow("frozen after the baseline")
            << kB4 + std::vector<double>{100, -100} << 4 << 4 << 10.0 << 1.128;
        QTest::newRow("default baseline larger than the series") << kB4 << 20 << 4 << 10.0 << 1.128;
        // Centre (9 + 11) / 2 = 10; the single moving range |11 - 9| = 2 is mrBar. The 40 lies
        // past the baseline and is ignored.
        QTest::newRow("baseline of two") << std::vector<double>{9, 11, 40} << 2 << 2 << 10.0 << 2.0;
        // Centre 3 and mrBar 0, so sigma and both limits collapse to 3, yet they must still be
        // present.
        QTest::newRow("flat") << std::vector<double>{3, 3, 3, 9} << 3 << 3 << 3.0 << 0.0;
    }
    void limits()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(int, baseline);
        QFETCH(int, used);
        QFETCH(double, center);
        QFETCH(double, mrBar);
        const DriftChart c = driftChart(values, baseline);
        QCOMPARE(c.baselineUsed, used);
        // Checks presence only; the flat row shows that a limit with value 0 still counts as
        // present.
        QVERIFY(c.center && c.mrBar && c.sigma && c.ucl && c.lcl);
        // 1.128 is the standard d2 constant for moving ranges of two points; with kB4, 1.128 /
        // 1.128 gives sigma 1.
        const double sigma = mrBar / 1.128;
        // A tolerance instead of exact equality, because the centre and ranges are sums of
        // doubles.
        QVERIFY(std::fabs(*c.center - center) < 1e-9);
        QVERIFY(std::fabs(*c.mrBar - mrBar) < 1e-9);
        QVERIFY(std::fabs(*c.sigma - sigma) < 1e-9);
        QVERIFY(std::fabs(*c.ucl - (center + 3 * sigma)) < 1e-9);
        QVERIFY(std::fabs(*c.lcl - (center - 3 * sigma)) < 1e-9);
    }

    void movingRanges()
    {
        // The moving range is the absolute step from the previous value: |7 - 4| = 3 and |2.5 - 7|
        // = 4.5. The first point has none.
        const DriftChart c = driftChart({4, 7, 2.5}, 20);
        QCOMPARE(c.points.size(), std::size_t(3));
        QVERIFY(!c.points[0].mr);
        QCOMPARE(*c.points[1].mr, 3.0);
        QCOMPARE(*c.points[2].mr, 4.5);
        QCOMPARE(c.points[2].value, 2.5);
    }

    // The axis is labelled at round steps, with as many decimals as the step
    // needs, whatever the span's own ends are.
    void axisTicksAtRoundSteps_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<QStringList>("labels");
        // The labels use a decimal comma. Here the step is 0.1, so 0.953 to 1.372 yields 1,0
        // through 1,3, each with one decimal.
        QTest::newRow("tenths") << 0.953 << 1.372 << QStringList{"1,0", "1,1", "1,2", "1,3"};
        QTest::newRow("halves from zero") << 0.0 << 2.263 << QStringList{"0,0", "0,5", "1,0", "1,5", "2,0"};
        QTest::newRow("around a setpoint")
            << 99.713 << 100.437 << QStringList{"99,8", "100,0", "100,2", "100,4"};
        // A step of 0.002 needs three decimals, so even 0 prints as 0,000.
        QTest::newRow("thousandths") << 0.0 << 0.0123 << QStringList{"0,000", "0,002", "0,004", "0,006",
                                                                     "0,008", "0,010", "0,012"};
        QTest::newRow("thousands") << 1234.5 << 5678.9 << QStringList{"2000", "3000", "4000", "5000"};
        QTest::newRow("across zero") << -0.31 << 0.29 << QStringList{"-0,2", "0,0", "0,2"};
        // A zero-width span yields no ticks at all.
        QTest::newRow("flat span") << 1.0 << 1.0 << QStringList{};
    }
    void axisTicksAtRoundSteps()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(QStringList, labels);
        const AxisTicks ticks = axisTicks(lo, hi, 3);
        QStringList got;
        for (const double v : ticks.values) {
            // Each tick must lie within [lo, hi], allowing 1e-12 of rounding.
            QVERIFY(v >= lo - 1e-12 && v <= hi + 1e-12);
            got << ticks.text(v);
        }
        QCOMPARE(got, labels);
    }

    // The limits' labels beside a short plot: moved apart just enough to be
    // read, in their order, inside the plot while there is room.
    void labelsSpreadApart_data()
    {
        QTest::addColumn<std::vector<double>>("wanted");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<std::vector<double>>("placed");
        using V = std::vector<double>;
        QTest::newRow("already apart") << V{10, 50, 90} << 200.0 << V{10, 50, 90};
        // The arguments to spreadApart are a gap of 17 and a top of 0. Label 105 is within 17 of
        // 100, so it is pushed down to 100 + 17 = 117.
        QTest::newRow("two close: the lower moves down") << V{100, 105} << 200.0 << V{100, 117};
        // Outputs keep the input's order even when the inputs are unsorted.
        QTest::newRow("in any order") << V{105, 100} << 200.0 << V{117, 100};
        // Pushing 195 down would pass the bottom of 200, so the lower label sits at 200 and the
        // other rises to 200 - 17 = 183.
        QTest::newRow("at the bottom: moved up instead") << V{190, 195} << 200.0 << V{183, 200};
        // -30 is first clamped to the top, 0, and then 2 must move down to 0 + 17 = 17.
        QTest::newRow("at the top: moved down") << V{-30, 2} << 200.0 << V{0, 17};
        QTest::newRow("three on one line") << V{60, 60, 60} << 200.0 << V{60, 77, 94};
        // Four labels need 51 units, but only 17 are available. The last label sits at the bottom,
        // 17, and the others stack upward past the top: 0, -17 and -34.
        QTest::newRow("no room: past the top") << V{5, 10, 15, 20} << 17.0 << V{-34, -17, 0, 17};
    }
    void labelsSpreadApart()
    {
        QFETCH(std::vector<double>, wanted);
        QFETCH(double, bottom);
        QFETCH(std::vector<double>, placed);
        QCOMPARE(spreadApart(wanted, 17, 0, bottom), placed);
    }

    void fewerThanTwoBaselinePointsHaveNoLimits_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("baseline");
        QTest::newRow("one point") << std::vector<double>{7} << 20;
        QTest::newRow("baseline of one") << std::vector<double>{7, 8, 9} << 1;
        QTest::newRow("empty") << std::vector<double>{} << 20;
    }
    void fewerThanTwoBaselinePointsHaveNoLimits()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(int, baseline);
        const DriftChart c = driftChart(values, baseline);
        QVERIFY(!c.center && !c.mrBar && !c.sigma && !c.ucl && !c.lcl);
        // Even without limits, baselineUsed reports min(size, baseline), e.g. 1 for {7} with a
        // baseline of 20.
        QCOMPARE(c.baselineUsed, std::min(int(values.size()), baseline));
    }
};

// Runs the test class without creating a QApplication, which these tests have no use for.
QTEST_APPLESS_MAIN(TestDriftChart)
#include "test_drift_chart.moc"
