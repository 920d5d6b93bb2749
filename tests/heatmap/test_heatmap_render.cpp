#include "HeatMapFixture.h"
#include "IndependentTps.h"
#include "heatmap/HeatMapLabels.h"
#include "heatmap/HeatMapPainting.h"
#include "heatmap/HeatMapRenderer.h"
#include "heatmap/HeatMapText.h"
#include "heatmap/Viridis.h"
#include "heatmap/WaferPlaces.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace calorvue;
using calorvue::test::IndependentTps;
using calorvue::test::plateValues;
using calorvue::test::waferCfg;

Q_DECLARE_METATYPE(calorvue::CfgInfo)
Q_DECLARE_METATYPE(calorvue::ChannelValues)

namespace {
// The viridis entry of a pixel; -1 when it is no viridis colour.
int viridisEntryOf(QRgb pixel)
{
    const QRgb *t = viridisTable();
    for (int i = 0; i < kViridisSize; ++i)
        if (qRed(t[i]) == qRed(pixel) && qGreen(t[i]) == qGreen(pixel) && qBlue(t[i]) == qBlue(pixel))
            return i;
    return -1;
}

QPoint pixelOf(const HeatMapLayout &l, const QPointF &wafer)
{
    const QPointF px = l.frame.toPixel(wafer);
    return {int(std::floor(px.x())), int(std::floor(px.y()))};
}

IndependentTps independentOf(const HeatMapScene &s)
{
    return IndependentTps(s.nodes, s.nodeValues);
}

// The entry the surface at a pixel's centre must take, from the independent solution.
int expectedEntry(const HeatMapScene &s, const HeatMapLayout &l, const QPoint &px)
{
    const QPointF w = l.frame.toWafer(px.x() + 0.5, px.y() + 0.5);
    return viridisIndex(s.fraction(independentOf(s)(w.x(), w.y())));
}
} // namespace

// The painted map: colours under the markers, what is left out, the scale,
// the reasons for no surface, and weights kept across drop-outs.
class HeatMapRenderTest : public QObject
{
    Q_OBJECT
private slots:
    void markerPixelsHaveTheirValuesColour_data();
    void markerPixelsHaveTheirValuesColour();
    void surfaceOnlyOnTheWafer();
    void captionsKeepOffMarkersAndEachOther_data();
    void captionsKeepOffMarkersAndEachOther();
    void scaleTicksAreRound_data();
    void scaleTicksAreRound();
    void automaticAndFixedScale_data();
    void automaticAndFixedScale();
    void hottestAndColdestWithTies();
    void channelsThatDoNotCount();
    void noSurfaceSaysWhy_data();
    void noSurfaceSaysWhy();
    void reasonFitsWholeInSmallViews_data();
    void reasonFitsWholeInSmallViews();
    void dropOutAndReturn();
    void italianNumbersAndDescription();
};

void HeatMapRenderTest::markerPixelsHaveTheirValuesColour_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("places");
    QTest::newRow("400 x 400, sixteen") << QSize(400, 400) << test::kSixteenPlaces;
    QTest::newRow("wide, sixteen") << QSize(640, 360) << test::kSixteenPlaces;
    QTest::newRow("400 x 400, outer ring")
        << QSize(400, 400) << QList<int>{1, 4, 6, 13, 16, 26, 29, 36, 38, 39, 40};
}

void HeatMapRenderTest::markerPixelsHaveTheirValuesColour()
{
    QFETCH(QSize, size);
    QFETCH(QList<int>, places);
    const CfgInfo cfg = waferCfg(places);
    const HeatMapScene scene = buildHeatMapScene(cfg, plateValues(cfg), HeatMapScale{});
    QVERIFY(scene.drawable);
    QCOMPARE(int(scene.markers.size()), places.size());
    HeatMapRenderer renderer;
    const QImage image = renderer.render(scene, size);
    const HeatMapLayout layout = heatMapLayout(size);

    for (const HeatMapMarker &m : scene.markers) {
        const QPoint px = pixelOf(layout, m.at);
        const int entry = viridisEntryOf(image.pixel(px));
        const QString where = QStringLiteral("channel %1 at %2,%3").arg(m.channel).arg(px.x()).arg(px.y());
        QVERIFY2(entry >= 0, qPrintable(where + QStringLiteral(": not a map colour (covered?)")));
        // The marker's own value, give or take the step to the pixel's centre.
        const int valueEntry = viridisIndex(scene.fraction(m.value));
        QVERIFY2(std::abs(entry - valueEntry) <= 2,
                 qPrintable(where + QStringLiteral(": %1 instead of %2").arg(entry).arg(valueEntry)));
        // And exactly the spline's value at that pixel's centre (float rounding: one entry).
        QVERIFY2(std::abs(entry - expectedEntry(scene, layout, px)) <= 1, qPrintable(where));
    }
}

void HeatMapRenderTest::surfaceOnlyOnTheWafer()
{
    const CfgInfo cfg = waferCfg();
    const HeatMapScene scene = buildHeatMapScene(cfg, plateValues(cfg), HeatMapScale{});
    HeatMapRenderer renderer;
    const QImage image = renderer.render(scene, QSize(400, 400));
    const HeatMapLayout l = heatMapLayout(image.size());
    const QRgb background = kHeatMapBackground.rgb();
    auto at = [&](double x, double y) { return image.pixel(pixelOf(l, QPointF(x, y))); };
    // Below the flat, beyond the rim, in the corners: no surface.
    QCOMPARE(at(0.0, -0.97), background);
    QCOMPARE(at(-0.8, 0.8), background);
    QCOMPARE(at(0.8, -0.8), background);
    QCOMPARE(image.pixel(0, 0), background);
    // Just inside the flat and the rim: surface.
    QVERIFY(viridisEntryOf(at(0.0, -0.88)) >= 0);
    QVERIFY(viridisEntryOf(at(-0.5, 0.8)) >= 0);
    // The colour bar runs from the coldest colour at its foot to the hottest at its head.
    const QPoint barFoot(int(l.bar.center().x()), int(l.bar.bottom()) - 3);
    const QPoint barHead(int(l.bar.center().x()), int(l.bar.top()) + 3);
    const int foot = viridisEntryOf(image.pixel(barFoot));
    const int head = viridisEntryOf(image.pixel(barHead));
    QVERIFY2(foot >= 0 && foot <= 6, qPrintable(QString::number(foot)));
    QVERIFY2(head >= kViridisSize - 7, qPrintable(QString::number(head)));
}

void HeatMapRenderTest::captionsKeepOffMarkersAndEachOther_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("places");
    QTest::addColumn<bool>("roomForAll"); // small pictures: captions may touch, markers stay clear
    QTest::addColumn<bool>("print");
    QTest::newRow("sixteen, 400 x 400") << QSize(400, 400) << test::kSixteenPlaces << true << false;
    QTest::newRow("sixteen, 300 x 280") << QSize(300, 280) << test::kSixteenPlaces << false << false;
    // The UNIFORMITÀ tab's own map at 800 x 600: values alone, no marker covered.
    QTest::newRow("sixteen, the tab's 304 x 262")
        << QSize(304, 262) << test::kSixteenPlaces << false << false;
    QTest::newRow("sixteen, 640 x 600") << QSize(640, 600) << test::kSixteenPlaces << true << false;
    // The report's map, read up close: every caption keeps its channel.
    QTest::newRow("sixteen, printed 400 x 300") << QSize(400, 300) << test::kSixteenPlaces << false << true;
    // The centre column and its neighbours, most crowded part of the map.
    QTest::newRow("crowded middle, 480 x 440")
        << QSize(480, 440) << QList<int>{1, 5, 8, 11, 14, 15, 18, 19, 21, 23, 24} << true << false;
}

void HeatMapRenderTest::captionsKeepOffMarkersAndEachOther()
{
    QFETCH(QSize, size);
    QFETCH(QList<int>, places);
    QFETCH(bool, roomForAll);
    QFETCH(bool, print);
    const HeatMapLayout l = heatMapLayout(size, print ? HeatMapReading::Print : HeatMapReading::Screen);
    // On screen readable from a metre away at every size: a small map drops
    // the channel numbers rather than shrink its type.
    QVERIFY(l.font.pixelSize() >= (print ? 10 : 13));
    QCOMPARE(l.valuesOnly, !print && std::min(size.width(), size.height()) < 440);
    const QFontMetricsF fm(l.font);
    std::vector<QPointF> centres;
    std::vector<QSizeF> sizes;
    for (int i = 0; i < places.size(); ++i) {
        centres.push_back(l.frame.toPixel(mapPlace(places[i])));
        // Captions as painted: three-digit values, two with the hottest/coldest sign.
        const double sign = i < 2 ? fm.height() * 0.8 : 0;
        const QString caption = l.valuesOnly ? heatMapNumber(151.2) : markerCaption(i + 1, 151.2);
        sizes.emplace_back(fm.horizontalAdvance(caption) + sign + 6, fm.height() + 2);
    }
    const QRectF bounds(0, 0, l.bar.left() - 4, l.legend.top());
    const std::vector<QRectF> boxes = placeCaptions(centres, sizes, kMarkerRadius, bounds);
    QCOMPARE(boxes.size(), centres.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QVERIFY(bounds.contains(boxes[i]));
        QCOMPARE(boxes[i].size(), sizes[i]);
        for (const QPointF &c : centres) {
            const QRectF ring(c.x() - kMarkerRadius, c.y() - kMarkerRadius, 2 * kMarkerRadius,
                              2 * kMarkerRadius);
            QVERIFY2(!boxes[i].intersects(ring),
                     qPrintable(QStringLiteral("caption %1 over a marker").arg(i)));
        }
        for (std::size_t j = 0; j < i && roomForAll; ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]),
                     qPrintable(QStringLiteral("captions %1 and %2").arg(j).arg(i)));
    }
}

void HeatMapRenderTest::scaleTicksAreRound_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("maxTicks");
    QTest::addColumn<QList<double>>("ticks");
    QTest::newRow("1 degree") << 149.5 << 150.5 << 6 << QList<double>{149.6, 149.8, 150.0, 150.2, 150.4};
    QTest::newRow("ends on steps") << 146.0 << 152.0 << 7 << QList<double>{146, 147, 148, 149, 150, 151, 152};
    QTest::newRow("few ticks") << 146.8 << 151.5 << 3 << QList<double>{148, 150};
    QTest::newRow("many ticks") << 146.8 << 151.5 << 8 << QList<double>{147, 148, 149, 150, 151};
    QTest::newRow("below zero") << -12.3 << 7.9 << 5 << QList<double>{-10, -5, 0, 5};
    QTest::newRow("wide fixed") << -270.0 << 1372.0 << 6 << QList<double>{0, 500, 1000};
    QTest::newRow("empty") << 5.0 << 5.0 << 6 << QList<double>{};
}

void HeatMapRenderTest::scaleTicksAreRound()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, maxTicks);
    QFETCH(QList<double>, ticks);
    const std::vector<double> got = scaleTicks(low, high, maxTicks);
    QCOMPARE(int(got.size()), ticks.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        QVERIFY2(std::abs(got[i] - ticks[int(i)]) < 1e-9, qPrintable(QString::number(got[i])));
}

void HeatMapRenderTest::automaticAndFixedScale_data()
{
    QTest::addColumn<double>("spread"); // °C between coldest and hottest channel
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("auto, the pass's range") << 6.0 << true << 0.0 << 0.0 << 100.0 << 106.0;
    QTest::newRow("auto, narrow widened to 1 about the middle") << 0.4 << true << 0.0 << 0.0 << 99.7 << 100.7;
    QTest::newRow("auto, flat") << 0.0 << true << 0.0 << 0.0 << 99.5 << 100.5;
    QTest::newRow("fixed") << 6.0 << false << 90.0 << 110.0 << 90.0 << 110.0;
    QTest::newRow("fixed, narrower than the data") << 6.0 << false << 101.0 << 102.0 << 101.0 << 102.0;
    QTest::newRow("fixed but empty: automatic") << 6.0 << false << 105.0 << 105.0 << 100.0 << 106.0;
}

void HeatMapRenderTest::automaticAndFixedScale()
{
    QFETCH(double, spread);
    QFETCH(bool, automatic);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, low);
    QFETCH(double, high);
    const CfgInfo cfg = waferCfg({1, 39, 40, 21});
    ChannelValues v;
    v[1] = 100.0 + spread;
    v[2] = 100.0;
    v[3] = 100.0 + spread / 2;
    v[4] = 100.0 + spread / 4;
    const HeatMapScene s = buildHeatMapScene(cfg, v, HeatMapScale{automatic, min, max});
    QVERIFY(s.drawable);
    QCOMPARE(s.automaticScale, automatic || max <= min);
    QVERIFY(std::abs(s.low - low) < 1e-9);
    QVERIFY(std::abs(s.high - high) < 1e-9);

    // Values beyond a fixed scale take its end colours.
    HeatMapRenderer renderer;
    const QImage image = renderer.render(s, QSize(400, 400));
    const HeatMapLayout l = heatMapLayout(image.size());
    const int hot = viridisEntryOf(image.pixel(pixelOf(l, mapPlace(1))));
    const int cold = viridisEntryOf(image.pixel(pixelOf(l, mapPlace(39))));
    QVERIFY(std::abs(hot - viridisIndex(s.fraction(100.0 + spread))) <= 1);
    QVERIFY(std::abs(cold - viridisIndex(s.fraction(100.0))) <= 1);
    if (s.fraction(100.0 + spread) > 1.01)
        QCOMPARE(hot, kViridisSize - 1);
}

void HeatMapRenderTest::hottestAndColdestWithTies()
{
    const CfgInfo cfg = waferCfg();
    ChannelValues v = plateValues(cfg);
    for (int ch : {3, 7, 12})
        v[ch] = 180.0; // three share the highest value
    for (int ch : {9, 5})
        v[ch] = 20.0; // two share the lowest
    const HeatMapScene s = buildHeatMapScene(cfg, v, HeatMapScale{});
    QCOMPARE(s.hottest, 3);
    QCOMPARE(s.hottestValue, 180.0);
    QCOMPARE(s.coldest, 5);
    QCOMPARE(s.coldestValue, 20.0);
    QCOMPARE(hottestNote(s), QStringLiteral("pi\u00F9 caldo: TC 3, 180,0 \u00B0C"));
    QCOMPARE(coldestNote(s), QStringLiteral("pi\u00F9 freddo: TC 5, 20,0 \u00B0C"));
}

void HeatMapRenderTest::channelsThatDoNotCount()
{
    CfgInfo cfg = waferCfg();
    ChannelValues v = plateValues(cfg);
    cfg.InUse[16] = false;           // a reading on a channel not in use: ignored
    cfg.MapPos[15] = 0;              // in use but not placed: not on the map
    v[14] = std::nullopt;            // an error this pass
    cfg.MapPos[13] = cfg.MapPos[12]; // two on one place: their mean is the node
    v[13] = *v[12] + 4.0;
    const HeatMapScene s = buildHeatMapScene(cfg, v, HeatMapScale{});
    QVERIFY(s.drawable);
    QList<int> channels;
    for (const HeatMapMarker &m : s.markers)
        channels << m.channel;
    QCOMPARE(channels, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    QCOMPARE(s.nodes.size(), std::size_t(12));
    const auto shared = std::find(s.nodePlaces.begin(), s.nodePlaces.end(), int(cfg.MapPos[12]));
    QVERIFY(shared != s.nodePlaces.end());
    QCOMPARE(s.nodeValues[std::size_t(shared - s.nodePlaces.begin())], *v[12] + 2.0);
    // The outcomes of a pass: fresh and held readings count, errors and OFF do not.
    PassRecord pass;
    for (int ch = 1; ch <= 16; ++ch) {
        pass.Outcomes[ch].Channel = ch;
        pass.Outcomes[ch].Kind = ChannelOutcome::State::Off;
    }
    pass.Outcomes[1] = {1, QStringLiteral("+0150.0"), 150.0, ChannelOutcome::State::Good};
    pass.Outcomes[2] = {2, QStringLiteral("+0149.5"), 149.5, ChannelOutcome::State::HeldLast};
    pass.Outcomes[3] = {3, QStringLiteral("COMMERR1"), std::nullopt, ChannelOutcome::State::Error};
    const ChannelValues fromPass = valuesOf(pass);
    QCOMPARE(fromPass[1], std::optional<double>(150.0));
    QCOMPARE(fromPass[2], std::optional<double>(149.5));
    QVERIFY(!fromPass[3]);
    QVERIFY(!fromPass[4]);
}

void HeatMapRenderTest::noSurfaceSaysWhy_data()
{
    QTest::addColumn<CfgInfo>("cfg");
    QTest::addColumn<ChannelValues>("values");
    QTest::addColumn<bool>("havePass");
    QTest::addColumn<QString>("reason");
    const CfgInfo cfg = waferCfg();
    const ChannelValues all = plateValues(cfg);
    ChannelValues two;
    two[1] = 150.0;
    two[7] = 151.0;
    ChannelValues column; // channels at places 1, 5, 8, 11 only: the centre column
    const CfgInfo columnCfg = waferCfg({1, 5, 8, 11});
    for (int ch = 1; ch <= 4; ++ch)
        column[ch] = 150.0 + ch;
    QTest::newRow("no configuration") << CfgInfo::nessuna() << all << true << noConfigurationReason();
    QTest::newRow("nothing read yet") << cfg << ChannelValues() << false << noPassReason();
    QTest::newRow("every channel in error") << cfg << ChannelValues() << true << tooFewChannelsReason(0);
    QTest::newRow("two valid") << cfg << two << true << tooFewChannelsReason(2);
    QTest::newRow("one column") << columnCfg << column << true << collinearReason();
}

void HeatMapRenderTest::noSurfaceSaysWhy()
{
    QFETCH(CfgInfo, cfg);
    QFETCH(ChannelValues, values);
    QFETCH(bool, havePass);
    QFETCH(QString, reason);
    const HeatMapScene s = buildHeatMapScene(cfg, values, HeatMapScale{}, havePass);
    QVERIFY(!s.drawable);
    QCOMPARE(s.reason, reason);
    QCOMPARE(heatMapAccessibleDescription(s), reason);
    HeatMapRenderer renderer;
    const QImage image = renderer.render(s, QSize(400, 400));
    QCOMPARE(renderer.weightComputations(), 0);
    // No surface colour anywhere on the wafer; the sentence is written over it (white text).
    const HeatMapLayout l = heatMapLayout(image.size());
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF w = l.frame.toWafer(x + 0.5, y + 0.5);
            if (std::hypot(w.x(), w.y()) < 0.3 && qGray(image.pixel(x, y)) > 200)
                ++white;
        }
    QVERIFY(white > 50);
    QVERIFY(viridisEntryOf(image.pixel(pixelOf(l, QPointF(0.0, 0.7)))) < 0);
}

void HeatMapRenderTest::reasonFitsWholeInSmallViews_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("captionSize"); // fits across the wafer at the caption size, as it always did
    // (the box grows in height to its lines: it used to let a third line out)
    // The longest reasons in both languages; the configuration editor's
    // preview is the smallest view.
    const QString italian = noConfigurationReason();
    const QString english = QStringLiteral(
        "No configuration: without the thermocouples' positions the heat map cannot be drawn.");
    const QString longWord = QStringLiteral("Nessuna configurazione: Termocoppiesenzaposizione.");
    for (const auto &[name, size] :
         {std::pair{"preview", QSize(190, 236)}, std::pair{"narrow", QSize(160, 300)},
          std::pair{"window", QSize(400, 400)}}) {
        const bool large = size.width() >= 400;
        QTest::addRow("%s, Italian", name) << size << italian << large;
        QTest::addRow("%s, English", name) << size << english << large;
        QTest::addRow("%s, long word", name) << size << longWord << false;
    }
}

void HeatMapRenderTest::reasonFitsWholeInSmallViews()
{
    QFETCH(QSize, size);
    QFETCH(QString, reason);
    QFETCH(bool, captionSize);
    const HeatMapLayout l = heatMapLayout(size);
    const WaferFrame &f = l.frame;
    const QRectF spot(f.centre.x() - f.radius * 0.72, f.centre.y() - f.radius * 0.28, f.radius * 1.44,
                      f.radius * 0.56);
    const HeatMapReasonFit fit = fitHeatMapReason(l, spot, reason);
    QVERIFY2(QRectF(QPointF(0, 0), QSizeF(size)).contains(fit.box), "the box leaves the image");
    const QRectF text = fit.box.adjusted(kReasonPadX, kReasonPadY, -kReasonPadX, -kReasonPadY);
    const QFontMetricsF fm(fit.font);
    for (const QString &word : reason.split(QLatin1Char(' ')))
        QVERIFY2(fm.horizontalAdvance(word) <= text.width(), qPrintable(word + QStringLiteral(" is cut")));
    const QRectF lines = fm.boundingRect(text, Qt::AlignCenter | Qt::TextWordWrap, reason);
    QVERIFY2(text.contains(lines), "lines above or below the box");
    QVERIFY(fit.font.pixelSize() >= 9);
    // Under the markers where it fits across the wafer as it always did; over them where it had to grow.
    QCOMPARE(fit.overMarkers, !captionSize);
    if (captionSize) {
        QCOMPARE(fit.box.width(), spot.width());
        QCOMPARE(fit.font.pixelSize(), int(l.font.pixelSize() * 1.2));
    }
}

void HeatMapRenderTest::dropOutAndReturn()
{
    const CfgInfo cfg = waferCfg();
    ChannelValues v = plateValues(cfg);
    v[10] = 170.0; // a hot spot on channel 10's place (8)
    HeatMapRenderer renderer;
    const QSize size(400, 400);
    const HeatMapLayout l = heatMapLayout(size);
    const QPoint spot = pixelOf(l, mapPlace(cfg.MapPos[10]));

    const HeatMapScene full = buildHeatMapScene(cfg, v, HeatMapScale{});
    const QImage first = renderer.render(full, size);
    QCOMPARE(renderer.weightComputations(), 1);

    // Another pass, the same valid channels: the weights stay.
    ChannelValues next = v;
    next[2] = *v[2] + 0.5;
    const QImage second = renderer.render(buildHeatMapScene(cfg, next, HeatMapScale{}), size);
    QCOMPARE(renderer.weightComputations(), 1);
    QVERIFY(second != first);

    // Channel 10 goes to an error: new weights, and its place shows what the others say.
    ChannelValues dropped = v;
    dropped[10] = std::nullopt;
    const HeatMapScene without = buildHeatMapScene(cfg, dropped, HeatMapScale{});
    QVERIFY(without.drawable);
    const QImage during = renderer.render(without, size);
    QCOMPARE(renderer.weightComputations(), 2);
    QCOMPARE(renderer.weightsInUse()->nodes().size(), std::size_t(15));
    const int entryDuring = viridisEntryOf(during.pixel(spot));
    QVERIFY(entryDuring >= 0);
    QVERIFY(std::abs(entryDuring - expectedEntry(without, l, spot)) <= 1);
    QVERIFY(std::abs(entryDuring - viridisIndex(without.fraction(170.0))) > 20);

    // Back again: the kept weights serve, and the picture is the first one again.
    const QImage after = renderer.render(buildHeatMapScene(cfg, v, HeatMapScale{}), size);
    QCOMPARE(renderer.weightComputations(), 2);
    QCOMPARE(after, first);

    // A new size needs weights of its own.
    renderer.render(full, QSize(300, 300));
    QCOMPARE(renderer.weightComputations(), 3);
}

void HeatMapRenderTest::italianNumbersAndDescription()
{
    QCOMPARE(heatMapNumber(151.2), QStringLiteral("151,2"));
    QCOMPARE(heatMapNumber(-5.0), QStringLiteral("-5,0"));
    QCOMPARE(heatMapNumber(1372.0), QStringLiteral("1372,0"));
    QCOMPARE(heatMapNumber(-0.04), QStringLiteral("0,0"));
    QCOMPARE(markerCaption(3, 151.2), QStringLiteral("3: 151,2"));
    const CfgInfo cfg = waferCfg({1, 39, 40});
    ChannelValues v;
    v[1] = 152.1;
    v[2] = 148.4;
    v[3] = 150.0;
    const HeatMapScene s = buildHeatMapScene(cfg, v, HeatMapScale{});
    QCOMPARE(heatMapAccessibleDescription(s),
             QStringLiteral("Scala automatica da 148,4 a 152,1 \u00B0C. Pi\u00F9 caldo: TC 1, 152,1 \u00B0C. "
                            "Pi\u00F9 freddo: TC 2, 148,4 \u00B0C. 3 termocoppie valide."));
    const HeatMapScene fixed = buildHeatMapScene(cfg, v, HeatMapScale{false, 100.0, 200.0});
    QVERIFY(heatMapAccessibleDescription(fixed).startsWith(
        QStringLiteral("Scala fissa da 100,0 a 200,0 \u00B0C.")));
}

QTEST_MAIN(HeatMapRenderTest)
#include "test_heatmap_render.moc"
