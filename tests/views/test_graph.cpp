/*
 * Qt Test cases that pin down how the Graph chart control stores its settings and draws, plus the
 * drawPixelLine helper it draws with. setUpSession brings a Graph to the size, colours, divisions
 * and Y scale of a reading session. Most tests then set points, enable and colour lines, call
 * PaintGraph and read pixels back from surface(), the image the control keeps. The tests cover
 * refused property sets, the order in which Y scale bounds must be set, division widths counted in
 * twips (15 per pixel here), the bounds of the point table, which line wins where two overlap, and
 * how PropertyBag saving and loading differ from the setters.
 */
#include "ui/Twips.h"
#include "views/graph/Graph.h"
#include "views/graph/PixelLines.h"

#include <QtTest>
#include <cmath>

using namespace calorvue;

namespace {
// Colours are kept as plain integers in the control's stored form; tests compare them as numbers
// and turn them into pixel values only through rgbOf.
constexpr quint32 kBack = 4210752;
constexpr quint32 kGrid = 8421504;
constexpr quint32 kYellow = 65535;
constexpr quint32 kRed = 255;

// The chart as the reading page sets it up for a session: 553 x 273 pixels
// (8295 x 4095 twips), 12 by 8 divisions, -270 to 1372.
void setUpSession(Graph &g)
{
    g.resize(553, 273);
    g.setBackColor(kBack);
    g.setGridColor(kGrid);
    g.setDivX(12);
    g.setDivY(8);
    // The Y span is 1372 - (-270) = 1642, the divisor in the row arithmetic of the later tests.
    g.setScaleYMax(1372);
    g.setScaleYMin(-270);
}

// Converts a stored colour to the opaque QRgb that a painted pixel is compared with.
QRgb rgbOf(quint32 stored)
{
    return storedColor(stored).rgb();
}
QRgb pixel(const Graph &g, int x, int y)
{
    // ORing in 0xFF000000 sets the alpha byte, so a pixel compares equal to rgbOf's opaque value
    // whatever alpha the surface holds.
    return g.surface().pixel(x, y) | 0xFF000000u;
}
} // namespace

class GraphTest : public QObject
{
    Q_OBJECT
private slots:
    void defaultsWhenCreated();
    void refusedSetsKeepOldValue_data();
    void refusedSetsKeepOldValue();
    void orderOfScaleSetsMatters_data();
    void orderOfScaleSetsMatters();
    void divWidthRoundsHalvesToEven_data();
    void divWidthRoundsHalvesToEven();
    void divWidthNotRecomputedOnResize();
    void settingDivXAgainClearsPoints();
    void pointOutOfRange_data();
    void pointOutOfRange();
    void pointBeforeTableIsIgnored();
    void lineMembersAcceptOneToTwentyOnly();
    void gridHasNoRightOrTopEdgeLine();
    void valueLandsOnGridLine_data();
    void valueLandsOnGridLine();
    void valueOutsideScaleIsNotClipped();
    void higherLineDrawnOverLower();
    void propertySetWipesLinesUntilFullPaint();
    void switchedOffLineKeepsHistory();
    void widgetShowsOnlyTheKeptDrawing();
    void propertyBagOrderAndDefaults();
    void propertyBagReadStoresWithoutChecks();
    void fullPaintWithoutTableDrawsBackgroundAndGrid();
    void pixelLineCutAtImageEdge_data();
    void pixelLineCutAtImageEdge();
};

// A fresh control has every line disabled with colour 0; these defaults are also the values
// WriteProperties leaves out (see propertyBagOrderAndDefaults).
void GraphTest::defaultsWhenCreated()
{
    Graph g;
    QCOMPARE(g.DivX(), 1);
    QCOMPARE(g.DivY(), 1);
    QCOMPARE(g.BackColor(), 0u);
    QCOMPARE(g.GridColor(), 8421504u);
    QCOMPARE(g.ScaleXMin(), 1.0);
    QCOMPARE(g.ScaleXMax(), 10.0);
    QCOMPARE(g.ScaleYMin(), 1.0);
    QCOMPARE(g.ScaleYMax(), 10.0);
    QVERIFY(!g.hasPointTable());
    for (int line = 1; line <= 20; ++line) {
        QVERIFY(!g.GetLineEnabled(line));
        QCOMPARE(g.GetLineColor(line), 0u);
    }
}

// Each row tries one value the setter must refuse: a zero or negative division count, a Y bound
// that would meet or cross the other bound, and NaN or infinity.
void GraphTest::refusedSetsKeepOldValue_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value");
    QTest::newRow("DivX 0") << "DivX" << 0.0;
    QTest::newRow("DivX -3") << "DivX" << -3.0;
    QTest::newRow("DivY 0") << "DivY" << 0.0;
    QTest::newRow("DivY -1") << "DivY" << -1.0;
    QTest::newRow("ScaleYMin equal to max") << "ScaleYMin" << 1372.0;
    QTest::newRow("ScaleYMin above max") << "ScaleYMin" << 2000.0;
    QTest::newRow("ScaleYMax equal to min") << "ScaleYMax" << -270.0;
    QTest::newRow("ScaleYMax below min") << "ScaleYMax" << -300.0;
    QTest::newRow("ScaleYMin not a number") << "ScaleYMin" << std::nan("");
    QTest::newRow("ScaleYMax infinite") << "ScaleYMax" << HUGE_VAL;
}

void GraphTest::refusedSetsKeepOldValue()
{
    QFETCH(QString, property);
    QFETCH(double, value);
    Graph g;
    setUpSession(g);
    // A point, an enabled line and a painted image are set up first so the refusal can be shown to
    // leave them exactly as they were; an accepted setDivX would zero Point(1, 12), and an
    // accepted set repaints (see propertySetWipesLinesUntilFullPaint).
    g.setPoint(1, 12, 100);
    g.LineEnabled(1, true);
    g.LineColor(1, kYellow);
    g.PaintGraph();
    const QImage before = g.surface();

    if (property == "DivX")
        g.setDivX(qint32(value));
    else if (property == "DivY")
        g.setDivY(qint32(value));
    else if (property == "ScaleYMin")
        g.setScaleYMin(value);
    else
        g.setScaleYMax(value);

    QCOMPARE(g.DivX(), 12);
    QCOMPARE(g.DivY(), 8);
    QCOMPARE(g.ScaleYMin(), -270.0);
    QCOMPARE(g.ScaleYMax(), 1372.0);
    QCOMPARE(g.Point(1, 12), 100.0); // no new point table
    QCOMPARE(g.surface(), before);   // nothing repainted
}

void GraphTest::orderOfScaleSetsMatters_data()
{
    QTest::addColumn<bool>("maxFirst");
    QTest::addColumn<double>("newMax");
    QTest::addColumn<double>("newMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addColumn<double>("expectedMin");
    // From the default 1..10.
    QTest::newRow("max below old min first: refused") << true << -300.0 << -500.0 << 10.0 << -500.0;
    QTest::newRow("min lowered first: both taken") << false << -300.0 << -500.0 << -300.0 << -500.0;
    QTest::newRow("min above old max first: refused") << false << 2000.0 << 1500.0 << 2000.0 << 1.0;
    QTest::newRow("max raised first: both taken") << true << 2000.0 << 1500.0 << 2000.0 << 1500.0;
}

// Each setter checks only against the other bound as it stands. In the first row, max -300 is not
// above the old min 1, so it is refused and max stays 10; min -500 is then below 10 and taken.
// Lowering min first instead lets both through.
void GraphTest::orderOfScaleSetsMatters()
{
    QFETCH(bool, maxFirst);
    QFETCH(double, newMax);
    QFETCH(double, newMin);
    QFETCH(double, expectedMax);
    QFETCH(double, expectedMin);
    Graph g;
    if (maxFirst) {
        g.setScaleYMax(newMax);
        g.setScaleYMin(newMin);
    } else {
        g.setScaleYMin(newMin);
        g.setScaleYMax(newMax);
    }
    QCOMPARE(g.ScaleYMax(), expectedMax);
    QCOMPARE(g.ScaleYMin(), expectedMin);
}

void GraphTest::divWidthRoundsHalvesToEven_data()
{
    QTest::addColumn<int>("widthPx");
    QTest::addColumn<int>("divX");
    QTest::addColumn<int>("expected");
    // Widths are in twips: 553 px * 15 = 8295, and 8295 / 12 = 691.25 is stored as 691. Exact
    // halves go to the even neighbour: 52.5 to 52, 37.5 to 38, 82.5 to 82, where rounding half up
    // would give 53, 38, 83.
    QTest::newRow("8295 twips / 12") << 553 << 12 << 691;
    QTest::newRow("8295 twips / 20") << 553 << 20 << 415; // 414.75
    QTest::newRow("105 twips / 2 = 52.5") << 7 << 2 << 52;
    QTest::newRow("75 twips / 2 = 37.5") << 5 << 2 << 38;
    QTest::newRow("165 twips / 2 = 82.5") << 11 << 2 << 82;
}

void GraphTest::divWidthRoundsHalvesToEven()
{
    QFETCH(int, widthPx);
    QFETCH(int, divX);
    QFETCH(int, expected);
    Graph g;
    g.resize(widthPx, 50);
    g.setDivX(divX);
    QCOMPARE(g.DivWidth(), expected);
}

void GraphTest::divWidthNotRecomputedOnResize()
{
    Graph g;
    setUpSession(g);
    QCOMPARE(g.DivWidth(), 691);
    QCOMPARE(12 * g.DivWidth(), 8292); // the last point's place
    // Shrinking to 300 x 200 resizes the kept image and the area but leaves DivWidth at 691, so
    // points are still spaced for the old 8295-twip width, not the new 4500.
    g.resize(300, 200);
    g.PaintGraph();
    QCOMPARE(g.areaSize(), QSize(300, 200));
    QCOMPARE(g.surface().size(), QSize(300, 200));
    QCOMPARE(g.DivWidth(), 691);
}

void GraphTest::settingDivXAgainClearsPoints()
{
    Graph g;
    setUpSession(g);
    g.setPoint(3, 5, 42.5);
    g.setPoint(16, 12, -7);
    // Calling setDivX again, even with the same 12, builds a fresh point table with every cell 0.
    g.setDivX(12);
    QCOMPARE(g.Point(3, 5), 0.0);
    QCOMPARE(g.Point(16, 12), 0.0);
}

void GraphTest::pointOutOfRange_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("point");
    QTest::newRow("line 21") << 21 << 3;
    QTest::newRow("line -1") << -1 << 3;
    QTest::newRow("point 13") << 5 << 13;
    QTest::newRow("point -1") << 5 << -1;
    QTest::newRow("both far") << 32767 << -32768;
}

void GraphTest::pointOutOfRange()
{
    QFETCH(int, line);
    QFETCH(int, point);
    Graph g;
    setUpSession(g);
    g.setPoint(line, point, 99);
    QCOMPARE(g.Point(line, point), 0.0);
    // The neighbouring cells inside the table are untouched.
    for (int l = 0; l <= 20; ++l)
        for (int p = 0; p <= 12; ++p)
            QCOMPARE(g.Point(l, p), 0.0);
    // Edges of the table are inside it.
    g.setPoint(0, 0, 1.5);
    g.setPoint(20, 12, 2.5);
    QCOMPARE(g.Point(0, 0), 1.5);
    QCOMPARE(g.Point(20, 12), 2.5);
}

void GraphTest::pointBeforeTableIsIgnored()
{
    Graph g;
    // Without setDivX there is no table, so the write is dropped rather than creating one.
    g.setPoint(1, 0, 5);
    QCOMPARE(g.Point(1, 0), 0.0);
    QVERIFY(!g.hasPointTable());
}

void GraphTest::lineMembersAcceptOneToTwentyOnly()
{
    Graph g;
    // Line settings take indices 1 to 20 only, unlike the point table, whose line index starts at
    // 0; indices 0 and 21 are ignored and read back as disabled with colour 0.
    g.LineEnabled(0, true);
    g.LineEnabled(21, true);
    g.LineColor(0, kRed);
    g.LineColor(21, kRed);
    QVERIFY(!g.GetLineEnabled(0));
    QVERIFY(!g.GetLineEnabled(21));
    QCOMPARE(g.GetLineColor(21), 0u);
    g.LineEnabled(20, true);
    g.LineColor(20, kRed);
    QVERIFY(g.GetLineEnabled(20));
    QCOMPARE(g.GetLineColor(20), kRed);
}

void GraphTest::gridHasNoRightOrTopEdgeLine()
{
    Graph g;
    setUpSession(g);
    g.PaintGraph(true);
    const QRgb back = rgbOf(kBack);
    const QRgb grid = rgbOf(kGrid);
    // The left edge carries the first vertical line; the lowest horizontal
    // line lies 15 twips (one pixel) above the bottom edge.
    QCOMPARE(pixel(g, 0, 100), grid);
    QCOMPARE(pixel(g, 100, 272), grid);
    // The right edge column and the top row hold no line of their own.
    QCOMPARE(pixel(g, 552, 100), back);
    QCOMPARE(pixel(g, 300, 0), back);
    // Division boundaries: 8295 / 12 twips apart.
    QCOMPARE(pixel(g, 46, 100), grid);
    QCOMPARE(pixel(g, 47, 100), back);
}

void GraphTest::valueLandsOnGridLine_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("row");
    // ScaleYMin on the lowest grid line, the middle of the scale on the fifth
    // of the eight lines.
    QTest::newRow("ScaleYMin") << -270.0 << 272;
    // (-270 + 1372) / 2 = 551 is the centre of the 1642 span; half of 4095 twips is 2047.5, about
    // 136 px above row 272, which puts it on row 136.
    QTest::newRow("middle") << 551.0 << 136;
}

void GraphTest::valueLandsOnGridLine()
{
    QFETCH(double, value);
    QFETCH(int, row);
    Graph g;
    setUpSession(g);
    g.PaintGraph(true);
    // The grid line is there before any line is drawn.
    QCOMPARE(pixel(g, 200, row), rgbOf(kGrid));

    for (int p = 0; p <= 12; ++p)
        g.setPoint(1, p, value);
    g.LineEnabled(1, true);
    g.LineColor(1, kYellow);
    g.PaintGraph();
    const QRgb yellow = rgbOf(kYellow);
    for (int x = 0; x < 553; x += 5) {
        QCOMPARE(pixel(g, x, row), yellow);
        QVERIFY(pixel(g, x, row - 1) != yellow);
        if (row + 1 < 273)
            QVERIFY(pixel(g, x, row + 1) != yellow);
    }
}

void GraphTest::valueOutsideScaleIsNotClipped()
{
    Graph g;
    setUpSession(g);
    // -400 lies below ScaleYMin: drawn below the lowest grid line, inside the
    // control, not pinned to the scale.
    for (int p = 0; p <= 12; ++p)
        g.setPoint(2, p, -400);
    g.LineEnabled(2, true);
    g.LineColor(2, kRed);
    g.PaintGraph();
    const QRgb red = rgbOf(kRed);
    int found = -1;
    for (int y = 0; y < 273; ++y)
        if (pixel(g, 100, y) == red)
            found = y;
    QCOMPARE(found, -1); // 4095 / 1642 * 130 twips = 21.6 px below the lowest line: off the control
    // Lowering ScaleYMin to -500 is accepted because it is below max 1372, and it repaints the
    // grid; the following PaintGraph draws the line again for the new scale.
    g.setScaleYMin(-500);
    g.PaintGraph();
    for (int y = 0; y < 273; ++y)
        if (pixel(g, 100, y) == red)
            found = y;
    // With -500..1372, -400 stands 100 * 4095 / 1872 twips above the lowest line.
    QCOMPARE(found, 272 - 15);
    // Far outside the scale (huge values) the control only cuts the line.
    g.setPoint(2, 6, 1.0e300);
    // Point 6 at 1e300 sends the segments next to it far off the image; the segment from point 0
    // to 1 on row 257 must still be drawn, so a huge value only cuts lines and does not stop
    // painting.
    g.PaintGraph();
    QCOMPARE(pixel(g, 0, 257), red);
}

void GraphTest::higherLineDrawnOverLower()
{
    Graph g;
    setUpSession(g);
    for (int p = 0; p <= 12; ++p) {
        g.setPoint(3, p, 500);
        g.setPoint(7, p, 500);
    }
    g.LineEnabled(3, true);
    g.LineColor(3, kRed);
    g.LineEnabled(7, true);
    g.LineColor(7, kYellow);
    g.PaintGraph();
    // (500 + 270) * 4095 / 1642 = 1920.3 twips, / 15 = 128.02 px, rounded to 128, so both lines
    // lie on row 144.
    const int row = 272 - int(std::lround((500.0 + 270.0) * 4095.0 / 1642.0 / 15.0));
    QCOMPARE(pixel(g, 200, row), rgbOf(kYellow));
    g.LineColor(7, kRed);
    g.LineColor(3, kYellow);
    g.PaintGraph();
    QCOMPARE(pixel(g, 200, row), rgbOf(kRed));
}

void GraphTest::propertySetWipesLinesUntilFullPaint()
{
    Graph g;
    setUpSession(g);
    for (int p = 0; p <= 12; ++p)
        g.setPoint(1, p, -270);
    g.LineEnabled(1, true);
    g.LineColor(1, kYellow);
    g.PaintGraph();
    QCOMPARE(pixel(g, 300, 272), rgbOf(kYellow));
    // A property setter repaints background and grid at once, wiping drawn lines; only PaintGraph
    // draws them again from the point table.
    g.setGridColor(kRed);
    QCOMPARE(pixel(g, 300, 272), rgbOf(kRed)); // grid repainted, line gone
    g.PaintGraph();
    QCOMPARE(pixel(g, 300, 272), rgbOf(kYellow));
}

void GraphTest::switchedOffLineKeepsHistory()
{
    Graph g;
    setUpSession(g);
    for (int p = 0; p <= 12; ++p)
        g.setPoint(4, p, -270);
    g.LineColor(4, kYellow);
    // A disabled line is skipped in painting, but its points stay in the table, so enabling it
    // later redraws its whole history.
    g.LineEnabled(4, false);
    g.PaintGraph();
    QVERIFY(pixel(g, 300, 272) != rgbOf(kYellow));
    QCOMPARE(g.Point(4, 0), -270.0);
    g.LineEnabled(4, true);
    g.PaintGraph();
    for (int x = 0; x < 553; x += 50)
        QCOMPARE(pixel(g, x, 272), rgbOf(kYellow));
}

void GraphTest::widgetShowsOnlyTheKeptDrawing()
{
    Graph g;
    setUpSession(g);
    g.PaintGraph(true);
    for (int p = 0; p <= 12; ++p)
        g.setPoint(1, p, -270);
    g.LineEnabled(1, true);
    g.LineColor(1, kYellow);
    // The widget paints only the kept surface image; update() draws no lines from the table, so
    // the new line appears only after PaintGraph.
    g.update(); // a repaint of the widget does not draw the new line
    const QImage shown = g.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, g.surface());
    QVERIFY((shown.pixel(300, 272) | 0xFF000000u) != rgbOf(kYellow));
    g.PaintGraph();
    const QImage after = g.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(after.pixel(300, 272) | 0xFF000000u, rgbOf(kYellow));
}

void GraphTest::propertyBagOrderAndDefaults()
{
    Graph g;
    PropertyBag bag;
    // WriteProperties writes only values that differ from their defaults.
    g.WriteProperties(bag);
    QVERIFY(bag.names().isEmpty()); // all at their defaults

    g.setScaleYMax(1372);
    g.setScaleYMin(-270);
    g.setDivY(8);
    g.setBackColor(kBack);
    g.setScaleXMax(60);
    g.setDivX(12);
    g.WriteProperties(bag);
    // Names come out in a fixed order whatever the order of the sets; GridColor and ScaleXMin are
    // absent because they are still at their defaults, so ReadProperties leaves them at defaults
    // in the copy.
    QCOMPARE(bag.names(), (QStringList{"DivX", "DivY", "BackColor", "ScaleXMax", "ScaleYMin", "ScaleYMax"}));

    Graph copy;
    copy.ReadProperties(bag);
    QCOMPARE(copy.DivX(), 12);
    QCOMPARE(copy.DivY(), 8);
    QCOMPARE(copy.BackColor(), kBack);
    QCOMPARE(copy.GridColor(), 8421504u);
    QCOMPARE(copy.ScaleXMin(), 1.0);
    QCOMPARE(copy.ScaleXMax(), 60.0);
    QCOMPARE(copy.ScaleYMin(), -270.0);
    QCOMPARE(copy.ScaleYMax(), 1372.0);
}

void GraphTest::propertyBagReadStoresWithoutChecks()
{
    PropertyBag bag;
    bag.WriteProperty("DivX", 20, 1);
    bag.WriteProperty("ScaleYMin", 50.0, 1.0); // above the default maximum 10
    Graph g;
    g.resize(100, 60);
    g.PaintGraph(true);
    const QImage before = g.surface();
    // ReadProperties stores what it finds without the setters' checks: ScaleYMin 50 over a max of
    // 10 is kept, and it neither builds a point table nor repaints.
    g.ReadProperties(bag);
    QCOMPARE(g.DivX(), 20);
    QCOMPARE(g.ScaleYMin(), 50.0);
    QVERIFY(!g.hasPointTable());   // no point table
    QCOMPARE(g.surface(), before); // no painting
}

void GraphTest::fullPaintWithoutTableDrawsBackgroundAndGrid()
{
    Graph g;
    g.resize(100, 60);
    g.setBackColor(kBack);
    g.LineEnabled(1, true);
    g.PaintGraph();
    QCOMPARE(pixel(g, 50, 30), rgbOf(kBack));
    QCOMPARE(pixel(g, 0, 30), rgbOf(kGrid));
}

void GraphTest::pixelLineCutAtImageEdge_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QString>("expected"); // rows of the 8 x 4 image, # for a drawn pixel
    // Each expected string is the four rows of the 8 x 4 image joined, 8 characters per row; the
    // first row is all dots, so the inside line starts at index 9.
    QTest::newRow("inside, both ends drawn") << QLineF(1, 1, 4, 1) << ".........####...................";
    QTest::newRow("from far left") << QLineF(-1.0e6, 2, 3, 2) << "................####............";
    QTest::newRow("through, far both sides")
        << QLineF(5, -1.0e6, 5, 1.0e6) << ".....#.......#.......#.......#..";
    QTest::newRow("diagonal out of the corner") << QLineF(-2, -2, 9, 9) << "#........#........#........#....";
    QTest::newRow("wholly outside") << QLineF(-5, 6, 20, 9) << "................................";
    // Column 7 is the last one inside the 8-pixel width, so a line along it is drawn on all four
    // rows.
    QTest::newRow("right edge only") << QLineF(7, 0, 7, 3) << ".......#.......#.......#.......#";
}

void GraphTest::pixelLineCutAtImageEdge()
{
    QFETCH(QLineF, line);
    QFETCH(QString, expected);
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::black);
    // End points far outside the image (1e6) are cut to the image, so only the pixels inside it
    // are drawn.
    drawPixelLine(img, line.x1(), line.y1(), line.x2(), line.y2(), qRgb(255, 255, 255));
    QString got;
    // Any nonzero RGB counts as drawn; the mask drops the alpha byte.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            got += (img.pixel(x, y) & 0xFFFFFF) ? QLatin1Char('#') : QLatin1Char('.');
    QCOMPARE(got, expected);
}

QTEST_MAIN(GraphTest)
#include "test_graph.moc"
