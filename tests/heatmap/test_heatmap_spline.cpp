/*
 * Checks the thin-plate spline behind the heat map. Wafer places from mapPlace are fed to
 * ThinPlateSpline::fit, and the result is compared three ways: at the nodes, against
 * IndependentTps on both coefficients and a sample grid, and against an exact plane. Data-driven
 * rows list node sets that tpsSolvable and fit must both reject, with valid() following the fit.
 * The last test builds SplineWeights for a layout frame and checks two things: evaluating them
 * gives the spline at each pixel centre, and the pixel list covers exactly the on-wafer pixels.
 */
#include "HeatMapFixture.h"
#include "IndependentTps.h"
#include "heatmap/HeatMapRenderer.h"
#include "heatmap/SplineWeights.h"
#include "heatmap/ThinPlateSpline.h"
#include "heatmap/WaferPlaces.h"

#include <QtTest>

using namespace calorvue;
using calorvue::test::IndependentTps;

// Registers the node vector type so the data-driven tests can carry it in a QTest column;
// addColumn for this type depends on it.
Q_DECLARE_METATYPE(std::vector<QPointF>)

namespace {
// Turns place numbers into wafer coordinates through mapPlace, keeping order and duplicates, so a
// repeated place yields two equal nodes.
std::vector<QPointF> places(const QList<int> &list)
{
    std::vector<QPointF> out;
    for (int pos : list)
        out.push_back(mapPlace(pos));
    return out;
}

// Values with a bump, a slope and a kink, so that the kernel part matters.
std::vector<double> bumpyValues(const std::vector<QPointF> &nodes)
{
    std::vector<double> z;
    for (const QPointF &p : nodes)
        z.push_back(150.0 + 2.5 * p.x() - 1.5 * p.y() +
                    6.0 * std::exp(-8 * ((p.x() - 0.3) * (p.x() - 0.3) + p.y() * p.y())) +
                    std::abs(p.x() + p.y()));
    return z;
}
} // namespace

// The spline under the map: interpolation, agreement with an independent
// solution, the cases without a solution, and the per-pixel weights.
class HeatMapSplineTest : public QObject
{
    Q_OBJECT
private slots:
    void mapPlacesLieOnTheWafer();
    void exactAtTheNodes_data();
    void exactAtTheNodes();
    void matchesIndependentSolution();
    void linearDataGiveAPlane();
    void noSingleSolution_data();
    void noSingleSolution();
    void pixelWeightsGiveTheSpline();
};

void HeatMapSplineTest::mapPlacesLieOnTheWafer()
{
    // Derived from the MAPPA view's label boxes: every place is on the wafer,
    // the middle place at its centre, the outer columns mirror each other.
    for (int pos = 1; pos <= kMapPlaces; ++pos) {
        const QPointF p = mapPlace(pos);
        QVERIFY2(onWafer(p.x(), p.y()), qPrintable(QString::number(pos)));
        // Each place must also stay within 0.95 of the origin, not merely pass onWafer.
        QVERIFY(std::hypot(p.x(), p.y()) < 0.95);
    }
    // QCOMPARE on QPointF compares fuzzily, so the computed x of place 21 need only match -60/2760
    // to floating precision.
    QCOMPARE(mapPlace(21), QPointF(-60.0 / 2760, 0.0));
    QCOMPARE(mapPlace(13).x(), -mapPlace(16).x());
    QCOMPARE(mapPlace(1).y() > mapPlace(40).y(), true); // place 1 at the top, 39/40 at the bottom
    // Place numbers are 1-based, and both 0 and 41 fall outside them.
    QVERIFY(!isMapPlace(0));
    QVERIFY(!isMapPlace(41));
}

// Node sets from the smallest non-collinear triple, through sixteen places and every place, to a
// cluster of close neighbours that includes the middle place 21.
void HeatMapSplineTest::exactAtTheNodes_data()
{
    QTest::addColumn<std::vector<QPointF>>("nodes");
    QTest::newRow("three, a triangle") << places({1, 39, 40});
    QTest::newRow("sixteen places") << places(test::kSixteenPlaces);
    // An immediately invoked lambda builds the list 1 to 40 inside the row expression.
    QTest::newRow("all forty places") << places([] {
        QList<int> all;
        for (int i = 1; i <= 40; ++i)
            all << i;
        return all;
    }());
    QTest::newRow("close neighbours") << places({14, 18, 15, 19, 21});
}

// Requires the fit to reproduce each value at its own node within 1e-9, so interpolation, not
// smoothing, is what is checked.
void HeatMapSplineTest::exactAtTheNodes()
{
    QFETCH(std::vector<QPointF>, nodes);
    const std::vector<double> z = bumpyValues(nodes);
    ThinPlateSpline s;
    QVERIFY(s.fit(nodes, z));
    for (std::size_t i = 0; i < nodes.size(); ++i)
        QVERIFY2(std::abs(s(nodes[i].x(), nodes[i].y()) - z[i]) < 1e-9, qPrintable(QString::number(i)));
}

// Compares the coefficient vector entry by entry as well as the evaluated surface, so the two
// solvers must agree on the solution itself.
void HeatMapSplineTest::matchesIndependentSolution()
{
    const std::vector<QPointF> nodes = places(test::kSixteenPlaces);
    const std::vector<double> z = bumpyValues(nodes);
    ThinPlateSpline s;
    QVERIFY(s.fit(nodes, z));
    const IndependentTps ref(nodes, z);
    const Eigen::VectorXd &c = s.coefficients();
    // Lengths are compared first so the loop below cannot read past either vector.
    QCOMPARE(std::size_t(c.size()), ref.coef.size());
    for (std::size_t i = 0; i < ref.coef.size(); ++i)
        QVERIFY2(std::abs(c(Eigen::Index(i)) - ref.coef[i]) < 1e-9, qPrintable(QString::number(i)));
    // The 0.05 grid covers the square around the wafer, including points off it and outside the
    // nodes' hull.
    for (double x = -1.0; x <= 1.0; x += 0.05)
        for (double y = -0.92; y <= 1.0; y += 0.05)
            QVERIFY2(std::abs(s(x, y) - ref(x, y)) < 1e-9, qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
}

void HeatMapSplineTest::linearDataGiveAPlane()
{
    // With its linear term the spline reproduces a tilted plate exactly: no
    // bending where the data have none.
    const std::vector<QPointF> nodes = places(test::kSixteenPlaces);
    std::vector<double> z;
    for (const QPointF &p : nodes)
        z.push_back(200.0 + 5.0 * p.x() - 3.0 * p.y());
    ThinPlateSpline s;
    QVERIFY(s.fit(nodes, z));
    // Samples on a 0.15 grid, between and beyond the nodes alike, at the same 1e-9 tolerance.
    for (double x = -0.9; x <= 0.9; x += 0.15)
        for (double y = -0.9; y <= 0.9; y += 0.15)
            QVERIFY(std::abs(s(x, y) - (200.0 + 5.0 * x - 3.0 * y)) < 1e-9);
}

// Node sets without a single spline: empty, two points, three in a row and a duplicate place; the
// column row is the one expected to solve.
void HeatMapSplineTest::noSingleSolution_data()
{
    QTest::addColumn<std::vector<QPointF>>("nodes");
    QTest::newRow("none") << std::vector<QPointF>{};
    QTest::newRow("two") << places({1, 40});
    QTest::newRow("a column of places") << places({1, 5, 8, 11}); // 4065/4080 twips: not quite a line
    QTest::newRow("a row of places") << places({4, 5, 6});
    QTest::newRow("same place twice") << places({1, 1, 40});
}

void HeatMapSplineTest::noSingleSolution()
{
    QFETCH(std::vector<QPointF>, nodes);
    // The data tag decides the expectation, so renaming the column row would flip it.
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    // Places 1, 5, 8 and 11 stand 15 twips apart sideways: a real, if thin, triangle.
    const bool solvable = row == QLatin1String("a column of places");
    // tpsSolvable sees only the nodes; the fit gets constant values of 20 and must agree with it,
    // and valid() must follow the fit's result.
    QCOMPARE(tpsSolvable(nodes), solvable);
    ThinPlateSpline s;
    QCOMPARE(s.fit(nodes, std::vector<double>(nodes.size(), 20.0)), solvable);
    QCOMPARE(s.valid(), solvable);
}

// Weights are built once for the frame of a 300 by 260 layout. evaluate must give one float per
// listed pixel, each within 1e-3 of the reference spline at that pixel's centre. The tolerance is
// looser than elsewhere because the surface is held as float.
void HeatMapSplineTest::pixelWeightsGiveTheSpline()
{
    const HeatMapLayout layout = heatMapLayout(QSize(300, 260));
    const std::vector<QPointF> nodes = places(test::kSixteenPlaces);
    const std::vector<double> z = bumpyValues(nodes);
    const SplineWeights weights(layout.frame, nodes);
    QVERIFY(weights.built());
    std::vector<float> surface;
    weights.evaluate(z, surface);
    QCOMPARE(surface.size(), weights.pixels().size());

    const IndependentTps ref(nodes, z);
    const int w = layout.frame.image.width();
    int inside = 0;
    for (std::size_t k = 0; k < surface.size(); ++k) {
        const qint32 offset = weights.pixels()[k];
        // Pixel offsets are row-major: offset modulo width is the column, the quotient the row,
        // and adding 0.5 reaches the centre. With width 300, offset 601 is column 1, row 2, centre
        // (1.5, 2.5).
        const QPointF p = layout.frame.toWafer(offset % w + 0.5, offset / w + 0.5);
        QVERIFY(onWafer(p.x(), p.y()));
        QVERIFY2(std::abs(surface[k] - ref(p.x(), p.y())) < 1e-3, qPrintable(QString::number(k)));
        ++inside;
    }
    // Every pixel whose centre is on the wafer is there, and no other.
    int expected = 0;
    // Counts on-wafer pixel centres over the whole image with the same mapping; every listed pixel
    // was already shown on the wafer, so equal counts show none is missing.
    for (int j = 0; j < layout.frame.image.height(); ++j)
        for (int i = 0; i < w; ++i) {
            const QPointF p = layout.frame.toWafer(i + 0.5, j + 0.5);
            expected += onWafer(p.x(), p.y()) ? 1 : 0;
        }
    QCOMPARE(inside, expected);
    // Keeps an empty pixel list from passing against an empty count.
    QVERIFY(inside > 0);
}

// QTEST_MAIN supplies main with an application object; the moc include is needed because the
// Q_OBJECT test class is declared in this source file.
QTEST_MAIN(HeatMapSplineTest)
#include "test_heatmap_spline.moc"
