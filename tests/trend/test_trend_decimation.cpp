// The chart's min/max decimation draws exactly the pixels that drawing every
// segment draws, on fixed cases, while keeping at most four points a pixel
// column per run.
#include "TrendFixture.h"
#include "trend/TrendDecimation.h"
#include "trend/TrendRenderer.h"

#include <QPainter>
#include <QtTest>

using namespace calorvue;
using calorvue::test::heatingRun;
using calorvue::test::kNoValue;

namespace {
constexpr QSize kSize(240, 160);

QImage draw(const TrendPolyline &line, bool every = false)
{
    QImage img(kSize, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::white, 1));
    if (every)
        drawEverySegment(p, line);
    else
        drawTrendPolyline(p, line);
    return img;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

int litPixels(const QImage &a)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != qRgb(0, 0, 0);
    return n;
}

// A hard case on top of the heating run: noise much denser than the pixels,
// spikes of one pass, a lone valid pass between gaps, a gap inside a column,
// and long flat stretches that fall on one pixel.
TrendSeries hardCase()
{
    TrendSeries s;
    quint32 seed = 12345;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 20000; ++i) {
        TrendSeries::PassValues v;
        for (int c = 0; c < 16; ++c) {
            double x = 20 + 130 * std::min(1.0, i / 12000.0) + 8 * (rnd() - 0.5) * (c + 1) / 16.0;
            if (i % 1500 == 17 * c)
                x += 60; // a spike
            if (c == 3 && i >= 5000 && i < 6000)
                x = 80; // flat
            if (c == 4 && (i / 50) % 7 == 3)
                x = kNoValue; // regular gaps
            if (c == 5 && i >= 9000 && i < 9100 && i != 9050)
                x = kNoValue; // a lone pass
            if (c == 6 && i % 83 == 0)
                x = kNoValue; // gaps inside columns
            v[std::size_t(c)] = x;
        }
        s.append(qint64(i) * 500 + (i % 3) * 7, v);
    }
    return s;
}

TrendViewport viewport(double t0, double t1, double v0, double v1)
{
    TrendViewport v;
    v.plot = QRect(5, 5, kSize.width() - 10, kSize.height() - 10);
    v.t0 = t0;
    v.t1 = t1;
    v.v0 = v0;
    v.v1 = v1;
    return v;
}
} // namespace

class TrendDecimationTest : public QObject
{
    Q_OBJECT
private slots:
    void samePixelsAsEverySegment_data();
    void samePixelsAsEverySegment();
    void theCaseCatchesALossyDecimation();
    void wholeChartSamePixels();
    void aViewEndingBeforeItStartsDrawsNothing();
};

void TrendDecimationTest::samePixelsAsEverySegment_data()
{
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("v1");
    QTest::newRow("whole session") << 0.0 << 10000.0 << 10.0 << 220.0;
    QTest::newRow("panned past the start") << -3000.0 << 7000.0 << 10.0 << 220.0;
    QTest::newRow("zoomed into the flat part") << 2400.0 << 3100.0 << 70.0 << 110.0;
    QTest::newRow("zoomed into the lone pass") << 4500.0 << 4550.0 << 100.0 << 160.0;
    QTest::newRow("passes sparser than pixels") << 6000.0 << 6020.0 << 140.0 << 160.0;
    QTest::newRow("far off in temperature") << 0.0 << 10000.0 << 150.2 << 150.3;
    QTest::newRow("far beyond the end") << 9999.0 << 1e6 << 0.0 << 300.0;
}

void TrendDecimationTest::samePixelsAsEverySegment()
{
    QFETCH(double, t0);
    QFETCH(double, t1);
    QFETCH(double, v0);
    QFETCH(double, v1);
    const TrendSeries s = hardCase();
    const TrendViewport v = viewport(t0, t1, v0, v1);
    TrendColumns cols;
    trendColumns(s, v, cols);
    TrendPolyline decimated;
    TrendPolyline full;
    int lit = 0;
    for (int ch = 1; ch <= 16; ++ch) {
        decimateChannel(s, ch, v, cols, decimated);
        everySegment(s, ch, v, cols, full);
        const QImage a = draw(decimated);
        const QImage b = draw(full, true);
        QVERIFY2(
            a == b,
            qPrintable(QStringLiteral("channel %1: %2 pixels differ").arg(ch).arg(differingPixels(a, b))));
        lit += litPixels(b);
        // At most four points a column for each run (a column's share of
        // each run it meets), and never more than the passes themselves.
        QVERIFY(decimated.points.size() <= full.points.size());
        QVERIFY(decimated.points.size() <= 4 * (std::size_t(kSize.width()) + decimated.runEnds.size()) + 8);
    }
    if (QByteArray(QTest::currentDataTag()) != "far beyond the end")
        QVERIFY(lit > 0); // something was drawn to compare
}

void TrendDecimationTest::theCaseCatchesALossyDecimation()
{
    // Keeping only each column's lowest and highest pass (not its first and
    // last) looks right at a glance but moves the segments between columns:
    // the fixed case shows the difference, so the comparison above has teeth.
    const TrendSeries s = hardCase();
    const TrendViewport v = viewport(0, 10000, 10, 220);
    TrendColumns cols;
    trendColumns(s, v, cols);
    TrendPolyline full;
    everySegment(s, 1, v, cols, full);
    TrendPolyline lossy;
    const auto &values = s.values(1);
    std::size_t i = 0;
    while (i < cols.column.size()) {
        std::size_t j = i;
        std::size_t lo = i, hi = i;
        while (j < cols.column.size() && cols.column[j] == cols.column[i]) {
            if (values[j + cols.first] < values[lo + cols.first])
                lo = j;
            if (values[j + cols.first] > values[hi + cols.first])
                hi = j;
            ++j;
        }
        for (std::size_t k : {std::min(lo, hi), std::max(lo, hi)})
            lossy.points.push_back(QPoint(cols.column[i], int(std::lround(v.yOf(values[k + cols.first])))));
        i = j;
    }
    lossy.runEnds.push_back(int(lossy.points.size()));
    QVERIFY(draw(lossy) != draw(full, true));
}

void TrendDecimationTest::wholeChartSamePixels()
{
    // The renderer's two ways, grid, band, cursors and labels included.
    const TrendSeries s = heatingRun(7200);
    TrendScene scene;
    scene.series = &s;
    scene.view = viewport(0, 3600, 0, 170);
    for (int c = 0; c < 16; ++c) {
        scene.colors[std::size_t(c)] = QColor::fromHsv(c * 22, 255, 255);
        scene.shown[std::size_t(c)] = c != 2;
    }
    scene.band = TrendBand{150.0, 1.0};
    scene.cursorAMs = 600000;
    scene.cursorBMs = 1500000;
    QImage a(QSize(900, 500), QImage::Format_RGB32);
    QImage b(QSize(900, 500), QImage::Format_RGB32);
    TrendRenderer renderer;
    {
        QPainter p(&a);
        renderer.paint(p, scene, a.size(), TrendRenderer::Lines::Decimated);
    }
    {
        QPainter p(&b);
        renderer.paint(p, scene, b.size(), TrendRenderer::Lines::EverySegment);
    }
    QVERIFY2(a == b, qPrintable(QStringLiteral("%1 pixels differ").arg(differingPixels(a, b))));
}

void TrendDecimationTest::aViewEndingBeforeItStartsDrawsNothing()
{
    // Thousands of passes lie between the two ends: the count of passes in
    // view must not come out negative (and be reserved as a huge size).
    const TrendSeries s = hardCase();
    const TrendViewport v = viewport(7000.0, 3000.0, 10.0, 220.0);
    TrendColumns cols;
    trendColumns(s, v, cols);
    QVERIFY(cols.last < cols.first - 1);
    QVERIFY(cols.column.empty());
    TrendPolyline line;
    decimateChannel(s, 1, v, cols, line);
    QVERIFY(line.points.empty());
}

QTEST_MAIN(TrendDecimationTest)
#include "test_trend_decimation.moc"
