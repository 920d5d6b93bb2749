// The figures against hand-computed cases, each also held against the plain
// recompute-everything reading of the same definitions.
#include "NaiveAnalysis.h"
#include "ResultCompare.h"
#include "RowText.h"
#include "analysis/UniformityAnalysis.h"

#include <QTest>
#include <limits>

using namespace calorvue;
using namespace calorvue::analysis;
using namespace calorvue::analysis::test;

namespace {

// Quiet NaN stands for "no figure" in the data tables, so that columns typed double can also say
// that a result must be empty.
constexpr double kNull = std::numeric_limits<double>::quiet_NaN();

// NaN becomes an empty OptDouble and any other value becomes a held one, so each expected column
// can ask for either an absent figure or a number.
OptDouble opt(double v)
{
    return std::isnan(v) ? OptDouble() : OptDouble(v);
}

// Channel 0 in a data row means "no channel expected". Channels count from 1, by position in the
// row text.
std::optional<int> optTc(int tc)
{
    return tc == 0 ? std::optional<int>() : std::optional<int>(tc);
}

// Compares through near() against opt(expected), so a NaN expectation passes only when the actual
// value is empty. On failure the message prints both sides with show().
#define QCOMPARE_OPT(actual, expected)                                                                       \
    QVERIFY2(near(actual, opt(expected)),                                                                    \
             qPrintable(QStringLiteral(#actual ": %1, expected %2").arg(show(actual), show(opt(expected)))))

// The analysis in one go, after checking that the plain reading agrees.
AnalysisResult analysed(const QStringList &rows, const AnalysisOptions &o)
{
    const std::vector<AnalysisRow> r = rowsText(rows);
    const AnalysisResult result = analyseRows(r, o);
    const QString diff = differences(result, naive::analyse(r, o));
    if (!diff.isEmpty())
        qWarning("incremental and plain readings differ: %s", qPrintable(diff));
    // On any disagreement with the plain recompute, the function warns and hands back a
    // default-constructed result, so the checks that follow fail instead of passing on the
    // incremental figures alone.
    return diff.isEmpty() ? result : AnalysisResult{};
}

// Recipe fields in order: setpoint s, band b, hold h. Every other option keeps its default.
AnalysisOptions withRecipe(double s, double b, double h)
{
    AnalysisOptions o;
    o.recipe = Recipe{s, b, h};
    return o;
}

} // namespace

class TestAnalysisFigures : public QObject
{
    Q_OBJECT
private slots:
    void rowFigures_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("min");
        QTest::addColumn<int>("minTc");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("maxTc");
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("sigma");
        QTest::addColumn<double>("nonuniformity");
        // A single value gives sigma 0 rather than a division by n - 1 = 0.
        QTest::newRow("n = 1: sigma 0")
            << "0: 23.4" << 1 << 23.4 << 23.4 << 1 << 23.4 << 1 << 0.0 << 0.0 << 0.0;
        // The minimum 20 sits on TC1 and TC3 and the maximum 25 on TC2 and TC4, so the lower
        // channel wins each tie. Sigma divides by n - 1: the squared deviations of ±2.5 sum to 25,
        // over 3. The percentage is 100·range / (2·mean) = 500/45.
        QTest::newRow("ties: lowest channel") << "0: 20.0 25.0 20.0 25.0" << 4 << 22.5 << 20.0 << 1 << 25.0
                                              << 2 << 5.0 << std::sqrt(25.0 / 3) << 100 * 5.0 / 45;
        // The values sum to 0, so the mean is 0 and there is no percentage. The squares 0.09 +
        // 0.01 + 0.04 = 0.14, over 2, give 0.07.
        QTest::newRow("mean 0 in tenths: no %")
            << "0: 0.3 -0.1 -0.2" << 3 << 0.0 << -0.2 << 3 << 0.3 << 1 << 0.5 << std::sqrt(0.07) << kNull;
        // E and OFF still take their positions, so 10.0 is TC3 and 30.0 is TC5. Only those two
        // values count: deviations of ±10 give 200 over 1, and 100·20/40 = 50.
        QTest::newRow("errors and OFF left out") << "0: E OFF 10.0 E 30.0" << 2 << 20.0 << 10.0 << 3 << 30.0
                                                 << 5 << 20.0 << std::sqrt(200.0) << 50.0;
        // The divisor uses the size of the mean: 100·10 / (2·15) = 100/3.
        QTest::newRow("negative mean: % of its size") << "0: -10.0 -20.0" << 2 << -15.0 << -20.0 << 2 << -10.0
                                                      << 1 << 10.0 << std::sqrt(50.0) << 100 / 3.0;
        // Mean 17.6/16 = 1.1. Fifteen deviations of 0.1 give 0.15, plus 1.5² = 2.25, for 2.4 over
        // 15 = 0.16, so sigma is 0.4.
        QTest::newRow("sixteen channels, the last the highest")
            << "0: 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 2.6" << 16 << 1.1 << 1.0 << 1
            << 2.6 << 16 << 1.6 << 0.4 << 100 * 1.6 / 2.2;
    }
    void rowFigures()
    {
        QFETCH(QString, row);
        QFETCH(int, n);
        QFETCH(double, mean);
        QFETCH(double, min);
        QFETCH(int, minTc);
        QFETCH(double, max);
        QFETCH(int, maxTc);
        QFETCH(double, range);
        QFETCH(double, sigma);
        QFETCH(double, nonuniformity);
        const RowFigures f = analysis::rowFigures(rowText(row));
        QCOMPARE(f.n, n);
        QCOMPARE_OPT(OptDouble(f.mean), mean);
        QCOMPARE_OPT(OptDouble(f.min), min);
        QCOMPARE(f.minTc, minTc);
        QCOMPARE_OPT(OptDouble(f.max), max);
        QCOMPARE(f.maxTc, maxTc);
        QCOMPARE_OPT(OptDouble(f.range), range);
        QCOMPARE_OPT(OptDouble(f.sigma), sigma);
        QCOMPARE_OPT(OptDouble(f.threeSigma), 3 * sigma);
        QCOMPARE_OPT(f.nonuniformityPct, nonuniformity);
    }

    // Rows without values still count in rows and window.rows, but the uniformity figures come
    // from row 1 alone: range 2, mean 11. Channel 1 keeps its single sample and is not off despite
    // the OFF in row 2. Channel 3, which no row reaches, is off and has no mean.
    void aRowWithoutValuesHasNoFiguresAndIsSkipped()
    {
        QCOMPARE(analysis::rowFigures(rowText("0: E OFF E OFF")).n, 0);
        const AnalysisResult r = analysed({"0: E OFF", "1: 10.0 12.0", "2: OFF E"}, {});
        QCOMPARE(r.rows, 3);
        QCOMPARE(r.window.rows, 3);
        QCOMPARE_OPT(r.uniformity.rangeMax, 2.0);
        QCOMPARE_OPT(r.uniformity.rangeMean, 2.0);
        QCOMPARE_OPT(r.uniformity.mean, 11.0);
        QCOMPARE(r.channels[1].errors, 1);
        QCOMPARE(r.channels[1].samples, 1);
        QVERIFY(!r.channels[1].off);
        QVERIFY(r.channels[3].off);
        QVERIFY(!r.channels[3].mean);
    }

    void recipe_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<double>("setpoint");
        QTest::addColumn<double>("band");
        QTest::addColumn<double>("hold");
        QTest::addColumn<double>("firstInBand");
        QTest::addColumn<double>("allInBand");
        QTest::addColumn<double>("stableFrom");
        QTest::addColumn<double>("overshoot");
        // Setpoint 100, band 1, so the band is [99, 101]. The t = 1 row has 99.5 inside it, which
        // makes it first in band. t = 3 is the first row with every value inside. The E row at t =
        // 4 does not break the streak, and 101.0/99.0 at t = 6 shows the edges count as inside.
        // The hold from 3 to the last row at 6 is 3. The overshoot is the t = 2 mean 101 minus
        // 100.
        const QStringList heating{"0: 20.0 22.0", "1: 99.5 98.0",   "2: 100.5 101.5", "3: 100.2 99.8",
                                  "4: E E",       "5: 100.1 100.9", "6: 101.0 99.0"};
        QTest::newRow("heating, hold just met (n = 0 row inside)")
            << heating << 100.0 << 1.0 << 3.0 << 1.0 << 3.0 << 3.0 << 1.0;
        QTest::newRow("heating, hold not met")
            << heating << 100.0 << 1.0 << 3.5 << 1.0 << 3.0 << kNull << 1.0;
        // Band [48, 52]. 49.0 is in band at t = 10 but 47.5 is not, so all values are in band only
        // from t = 20. The overshoot is 50 − 48.25, the lowest row mean below the setpoint.
        QTest::newRow("cooling: the mean below the setpoint counts")
            << QStringList{"0: 80.0 82.0", "10: 49.0 47.5", "20: 50.0 51.0"} << 50.0 << 2.0 << 0.0 << 10.0
            << 20.0 << 20.0 << 1.75;
        // Row means are 100 and 99.9, never above the setpoint, so the overshoot is 0 even though
        // TC1 reads 105.7.
        QTest::newRow("one thermocouple steadily above the setpoint is no overshoot of the mean")
            << QStringList{"0: 20.0 20.0", "10: 105.7 94.3", "20: 105.7 94.1"} << 100.0 << 6.0 << 0.0 << 10.0
            << 10.0 << 10.0 << 0.0;
        // Row means run 21, 102.5, 100.75, so the overshoot is 102.5 − 100.
        QTest::newRow("heating: the highest row mean past the setpoint")
            << QStringList{"0: 20.0 22.0", "10: 103.0 102.0", "20: 100.5 101.0"} << 100.0 << 3.0 << 0.0
            << 10.0 << 10.0 << 10.0 << 2.5;
        QTest::newRow("never in band: overshoot 0")
            << QStringList{"0: 20.0", "10: 50.0"} << 100.0 << 1.0 << 0.0 << kNull << kNull << kNull << 0.0;
        // The 103.0 row leaves the band, so stability restarts at t = 2. First and all in band
        // stay at t = 0.
        QTest::newRow("a row out of band restarts the streak; mean = S is cooling")
            << QStringList{"0: 100.0", "1: 103.0", "2: 100.0"} << 100.0 << 1.0 << 0.0 << 0.0 << 0.0 << 2.0
            << 0.0;
        // The span from t = 0 to the E row at t = 10 exceeds the hold of 5, so the hold is met
        // from t = 0.
        QTest::newRow("hold counts to the last row, even one without values")
            << QStringList{"0: 100.0", "1: 100.0", "10: E"} << 100.0 << 1.0 << 5.0 << 0.0 << 0.0 << 0.0
            << 0.0;
        // Unlike the never-in-band case, no values at all leaves even the overshoot empty.
        QTest::newRow("no values at all")
            << QStringList{"0: E OFF", "1: OFF E"} << 100.0 << 1.0 << 0.0 << kNull << kNull << kNull << kNull;
        // 0.8 and 0.6 must both count as in band around 0.7 ± 0.1.
        QTest::newRow("band edges in tenths (0.7 + 0.1 < 0.8 in doubles)")
            << QStringList{"0: 0.8 0.6"} << 0.7 << 0.1 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("first in band before all in band") << QStringList{"0: 95.0 99.0", "5: 99.5 100.5"}
                                                          << 100.0 << 1.0 << 0.0 << 0.0 << 5.0 << 5.0 << 0.0;
    }
    void recipe()
    {
        QFETCH(QStringList, rows);
        QFETCH(double, setpoint);
        QFETCH(double, band);
        QFETCH(double, hold);
        QFETCH(double, firstInBand);
        QFETCH(double, allInBand);
        QFETCH(double, stableFrom);
        QFETCH(double, overshoot);
        const AnalysisResult r = analysed(rows, withRecipe(setpoint, band, hold));
        QVERIFY(r.transient);
        QCOMPARE_OPT(r.transient->firstInBandS, firstInBand);
        QCOMPARE_OPT(r.transient->allInBandS, allInBand);
        QCOMPARE_OPT(r.transient->stableFromS, stableFrom);
        QCOMPARE_OPT(r.transient->overshoot, overshoot);
        // Without a recipe the result carries no transient at all.
        QVERIFY(!analysed(rows, {}).transient);
    }

    void window_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("setpoint"); // NaN: no recipe; band 5, hold below
        QTest::addColumn<double>("hold");
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("fromS");
        QTest::addColumn<double>("toS");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("rangeMax");
        QTest::addColumn<double>("rangeMean");
        QTest::addColumn<double>("mean");
        QTest::addColumn<int>("hottest");
        QTest::addColumn<int>("coldest");
        // Rows: means 21, -, 31, 42; ranges 2, -, 3, 5; channel means 30, 32, 32.
        QTest::newRow("whole; tie of channel means") << kNull << kNull << kNull << 0.0 << "whole" << 0.0
                                                     << 3.0 << 4 << 5.0 << 10 / 3.0 << 94 / 3.0 << 2 << 1;
        // Rows 1 to 3 are in the window, and their ranges 3 and 5 average 4. Channel means become
        // 35, 37 and 37.5, so TC3 is hottest.
        QTest::newRow("from only (an n = 0 row counted)")
            << 1.0 << kNull << kNull << 0.0 << "options" << 1.0 << 3.0 << 3 << 5.0 << 4.0 << 36.5 << 3 << 1;
        // toS is the time of the last row inside the window (1.0), not the option's 1.5.
        QTest::newRow("to only") << kNull << 1.5 << kNull << 0.0 << "options" << 0.0 << 1.0 << 2 << 2.0 << 2.0
                                 << 21.0 << 2 << 1;
        // With no row inside, fromS and toS stay empty.
        QTest::newRow("no row inside") << 5.0 << kNull << kNull << 0.0 << "options" << kNull << kNull << 0
                                       << kNull << kNull << kNull << 0 << 0;
        QTest::newRow("only a row without values") << 1.0 << 1.0 << kNull << 0.0 << "options" << 1.0 << 1.0
                                                   << 1 << kNull << kNull << kNull << 0 << 0;
        // The band is [35, 45]. Only the t = 3 row (40, 41, 45) is inside, so with hold 0 the
        // window is that single row.
        QTest::newRow("recipe: from the stable start")
            << kNull << kNull << 40.0 << 0.0 << "recipe" << 3.0 << 3.0 << 1 << 5.0 << 5.0 << 42.0 << 3 << 1;
        // The stable streak runs from 3 to the last row at 3, which is 0 s and short of the hold
        // of 1. The window therefore falls back to the whole recording.
        QTest::newRow("recipe not stable yet: whole") << kNull << kNull << 40.0 << 1.0 << "whole" << 0.0
                                                      << 3.0 << 4 << 5.0 << 10 / 3.0 << 94 / 3.0 << 2 << 1;
        // Rows 0 to 2 are in the window: ranges 2 and 3 average 2.5, and (21 + 31)/2 gives 26.
        QTest::newRow("options win over the recipe")
            << 0.0 << 2.0 << 40.0 << 0.0 << "options" << 0.0 << 2.0 << 3 << 3.0 << 2.5 << 26.0 << 2 << 1;
    }
    void window()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, setpoint);
        QFETCH(double, hold);
        QFETCH(double, fromS);
        QFETCH(double, toS);
        QFETCH(int, rows);
        QFETCH(double, rangeMax);
        QFETCH(double, rangeMean);
        QFETCH(double, mean);
        QFETCH(int, hottest);
        QFETCH(int, coldest);
        // Band 5 is fixed here. Only the setpoint and hold vary per row.
        AnalysisOptions o = std::isnan(setpoint) ? AnalysisOptions{} : withRecipe(setpoint, 5, hold);
        o.from = opt(from);
        o.to = opt(to);
        const AnalysisResult r =
            analysed({"0: 20.0 22.0 21.0", "1: E OFF E", "2: 30.0 33.0 30.0", "3: 40.0 41.0 45.0"}, o);
        QTEST(sourceName(r.window.source), "source");
        QCOMPARE_OPT(r.window.fromS, fromS);
        QCOMPARE_OPT(r.window.toS, toS);
        QCOMPARE(r.window.rows, rows);
        QCOMPARE_OPT(r.uniformity.rangeMax, rangeMax);
        QCOMPARE_OPT(r.uniformity.rangeMean, rangeMean);
        QCOMPARE_OPT(r.uniformity.mean, mean);
        QCOMPARE(r.uniformity.hottestTc, optTc(hottest));
        QCOMPARE(r.uniformity.coldestTc, optTc(coldest));
    }

    void windowSummaryFigures()
    {
        const AnalysisResult r =
            analysed({"0: 20.0 22.0 21.0", "1: E OFF E", "2: 30.0 33.0 30.0", "3: 40.0 41.0 45.0"}, {});
        // The largest sigma comes from the t = 3 row. Its mean is 42, deviations −2, −1, 3 square
        // to 14, and 14 over 2 gives 7.
        QCOMPARE_OPT(r.uniformity.sigmaMax, std::sqrt(7.0));
        QCOMPARE_OPT(r.uniformity.threeSigmaMax, 3 * std::sqrt(7.0));
        // Range 5 over twice that row's mean of 42.
        QCOMPARE_OPT(r.uniformity.nonuniformityPctMax, 100 * 5.0 / 84);
        QCOMPARE_OPT(r.uniformity.channelMeans[1], 30.0);
        QCOMPARE_OPT(r.uniformity.channelMeans[3], 32.0);
        // No row gives a fourth value, so channel 4 has no mean.
        QVERIFY(!r.uniformity.channelMeans[4]);
    }

    void maxRamp_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("ramp");
        const QStringList steps{"0: 20.0", "5: 25.0", "10: 30.0", "15: 40.0"};
        // Ramps are in °C per minute over pairs at least W apart. The pair 5→15 s gives 15 in 10 s
        // = 90/min.
        QTest::newRow("W 10") << steps << 10.0 << 90.0;
        // The pair 10→15 s gives 10 in 5 s = 120/min.
        QTest::newRow("W 5") << steps << 5.0 << 120.0;
        QTest::newRow("W longer than the recording") << steps << 20.0 << kNull;
        // The t = 0 row pairs with the next valid value at t = 20: 20 in 20 s = 60/min.
        QTest::newRow("errors skipped: the next valid value")
            << QStringList{"0: 20.0", "5: E", "10: E", "20: 40.0"} << 10.0 << 60.0;
        QTest::newRow("cooling counts by size") << QStringList{"0: 40.0", "10: 20.0"} << 10.0 << 120.0;
        QTest::newRow("any channel") << QStringList{"0: 20.0 20.0", "10: 21.0 30.0"} << 10.0 << 60.0;
        // The t = 0 row takes t = 10, the first partner at least 10 s later, not the steeper t =
        // 20. The largest ramp comes from 9.5→20: 50 in 10.5 s.
        QTest::newRow("the first partner, not the steepest")
            << QStringList{"0: 0.0", "9.5: 100.0", "10: 10.0", "20: 50.0"} << 10.0 << 50 / 10.5 * 60;
    }
    void maxRamp()
    {
        QFETCH(QStringList, rows);
        QFETCH(double, window);
        QFETCH(double, ramp);
        AnalysisOptions o;
        o.rampWindow = window;
        QCOMPARE_OPT(analysed(rows, o).maxRampCPerMin, ramp);
    }

    void verdict_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<double>("maxRange");
        QTest::addColumn<double>("max3Sigma");
        QTest::addColumn<double>("hold");    // NaN: no recipe (setpoint 100, band 0.5)
        QTest::addColumn<QString>("checks"); // name=pass ...
        QTest::addColumn<int>("pass");       // -1 null, 0 false, 1 true
        // Both rows: range 0.3 (exact in tenths), sigma 0.1527525...
        const QStringList rows{"0: 100.1 99.8 100.0", "1: 100.0 100.2 99.9"};
        // With no limit and no recipe there are no checks, and the overall pass is empty.
        QTest::newRow("no check") << rows << kNull << kNull << kNull << "" << -1;
        QTest::newRow("range at its limit passes") << rows << 0.3 << kNull << kNull << "range=1" << 1;
        QTest::newRow("range over") << rows << 0.29 << kNull << kNull << "range=0" << 0;
        // Checks come in the order range, three_sigma, stable. One failure fails the verdict.
        QTest::newRow("order and one failing") << rows << 0.2 << 0.5 << kNull << "range=0 three_sigma=1" << 0;
        QTest::newRow("3 sigma over") << rows << kNull << 0.45 << kNull << "three_sigma=0" << 0;
        QTest::newRow("stable with hold")
            << rows << 1.0 << 1.0 << 1.0 << "range=1 three_sigma=1 stable=1" << 1;
        // The rows span only 1 s, short of the hold of 2.
        QTest::newRow("not stable long enough") << rows << kNull << kNull << 2.0 << "stable=0" << 0;
        // With no values the range check still appears, and it fails.
        QTest::newRow("nothing to judge fails")
            << QStringList{"0: E E"} << 1.0 << kNull << kNull << "range=0" << 0;
    }
    void verdict()
    {
        QFETCH(QStringList, rows);
        QFETCH(double, maxRange);
        QFETCH(double, max3Sigma);
        QFETCH(double, hold);
        QFETCH(int, pass);
        AnalysisOptions o = std::isnan(hold) ? AnalysisOptions{} : withRecipe(100, 0.5, hold);
        o.maxRange = opt(maxRange);
        o.max3Sigma = opt(max3Sigma);
        const AnalysisResult r = analysed(rows, o);
        QStringList checks;
        // Checks are encoded as name=0/1 joined by spaces, so the table can compare both order and
        // outcome in one string.
        for (const Check &c : r.verdict.checks)
            checks << c.name + QLatin1Char('=') + QString::number(int(c.pass));
        QTEST(checks.join(QLatin1Char(' ')), "checks");
        QCOMPARE(r.verdict.pass.has_value() ? int(*r.verdict.pass) : -1, pass);
    }

    void checkValuesAndLimits()
    {
        AnalysisOptions o = withRecipe(100, 0.5, 1);
        o.maxRange = 0.3;
        o.max3Sigma = 1;
        const AnalysisResult r = analysed({"0: 100.1 99.8 100.0", "1: 100.0 100.2 99.9"}, o);
        QCOMPARE(r.verdict.checks.size(), 3u);
        QCOMPARE(r.verdict.checks[0].limit, 0.3);
        QCOMPARE_OPT(r.verdict.checks[0].value, 0.3);
        QCOMPARE_OPT(r.verdict.checks[1].value, 3 * std::sqrt(0.07 / 3));
        QCOMPARE(r.verdict.checks[2].limit, 1.0);
        // The stable check's value is how long the recording stayed in band
        // (stable from 0 to the last row at 1 s), not when it became stable.
        QCOMPARE_OPT(r.verdict.checks[2].value, 1.0);
        // Band [99.5, 100.5], so stability starts at t = 2 and lasts to t = 9: 7 s against a hold
        // of 3. With no limits set, stable is the only check, at index 0.
        const AnalysisResult later =
            analysed({"0: 90.0", "2: 100.0", "5: 100.2", "9: 99.8"}, withRecipe(100, 0.5, 3));
        QCOMPARE_OPT(later.verdict.checks[0].value, 7.0);
        QVERIFY(later.verdict.checks[0].pass);
        const AnalysisResult tooShort =
            analysed({"0: 90.0", "2: 100.0", "4: 100.2"}, withRecipe(100, 0.5, 3));
        QVERIFY(!tooShort.verdict.checks[0].value);
        QVERIFY(!tooShort.verdict.checks[0].pass);
    }

    void referenceComparison()
    {
        // Recording channel means are 10, 20, 30, none, 1.5. The reference has 9, 21, 30, 5, none.
        // Each difference is recording minus reference.
        const AnalysisResult rec = analysed({"0: 10.0 20.0 30.0 OFF 1.0", "1: 10.0 20.0 30.0 OFF 2.0"}, {});
        const AnalysisResult ref = analysed({"0: 9.0 21.0 30.0 5.0 E"}, {});
        const ReferenceComparison cmp = compareWithReference(rec.uniformity, ref.uniformity);
        QCOMPARE_OPT(cmp.diffMeans[1], 1.0);
        QCOMPARE_OPT(cmp.diffMeans[2], -1.0);
        QCOMPARE_OPT(cmp.diffMeans[3], 0.0);
        QVERIFY(!cmp.diffMeans[4]); // only in the reference
        QVERIFY(!cmp.diffMeans[5]); // only in the recording
        QCOMPARE_OPT(cmp.maxAbsDiff, 1.0);
        QCOMPARE(cmp.maxAbsDiffTc, 1); // tie with channel 2: the lowest number
        // Against an empty reference summary there is no largest difference and no channel for it.
        const ReferenceComparison none = compareWithReference(rec.uniformity, UniformitySummary{});
        QVERIFY(!none.maxAbsDiff && !none.maxAbsDiffTc);

        // Equal in tenths, not as doubles: channel 2's 13.0333… - 16.0333… comes
        // out a hair above 3. Still a tie, which channel 1 takes.
        const AnalysisResult rec2 = analysed({"0: 10.0 13.0", "1: 10.0 13.0", "2: 10.0 13.1"}, {});
        const AnalysisResult ref2 = analysed({"0: 7.0 16.0", "1: 7.0 16.0", "2: 7.0 16.1"}, {});
        const ReferenceComparison tie = compareWithReference(rec2.uniformity, ref2.uniformity);
        QVERIFY(tie.diffMeans[1] && tie.diffMeans[2]);
        QCOMPARE(tie.maxAbsDiffTc, 1);
        // Compared within a tolerance, because the doubles do not give exactly 3.
        QVERIFY(std::abs(*tie.maxAbsDiff - 3.0) < 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestAnalysisFigures)
#include "test_analysis_figures.moc"
