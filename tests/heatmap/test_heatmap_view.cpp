/*
 * Drives HeatMapView through its public setters and checks its accessible description, its grabbed
 * picture and the renderer's count of weight computations. A configuration comes first; the
 * description then moves from the no-configuration reason to the no-pass reason and on to a scale
 * summary once values arrive. Alarms change both the rings painted around markers and the start of
 * the description. Clearing them restores the earlier picture pixel for pixel.
 */
#include "HeatMapFixture.h"
#include "heatmap/HeatMapPainting.h"
#include "heatmap/HeatMapRenderer.h"
#include "heatmap/HeatMapText.h"
#include "heatmap/view/HeatMapView.h"

#include <QtTest>

using namespace calorvue;
using calorvue::test::plateValues;
using calorvue::test::waferCfg;

// The widget: what it tells assistive technology and what it paints as the
// configuration, the passes and the scale change.
class HeatMapViewTest : public QObject
{
    Q_OBJECT
private slots:
    void describesWhatItShows();
    void paintsEachPassAndKeepsWeights();
    void ringsTheChannelsInAlarm();
};

// Numbers use the decimal comma, and the automatic scale spans exactly the lowest and highest
// valid value, 148,4 to 152,1.
void HeatMapViewTest::describesWhatItShows()
{
    HeatMapView view;
    QCOMPARE(view.accessibleName(), QStringLiteral("Mappa termica del wafer"));
    QCOMPARE(view.accessibleDescription(), noConfigurationReason());

    const CfgInfo cfg = waferCfg({1, 39, 40});
    view.setConfiguration(cfg);
    QCOMPARE(view.accessibleDescription(), noPassReason());

    ChannelValues v;
    v[1] = 152.1;
    v[2] = 148.4;
    v[3] = 150.0;
    view.setValues(v);
    QCOMPARE(view.accessibleDescription(),
             QStringLiteral("Scala automatica da 148,4 a 152,1 \u00B0C. Pi\u00F9 caldo: TC 1, 152,1 \u00B0C. "
                            "Pi\u00F9 freddo: TC 2, 148,4 \u00B0C. 3 termocoppie valide."));
    // A fixed scale replaces the automatic range at the start of the text.
    view.setScale(HeatMapScale{false, 140.0, 160.0});
    QVERIFY(view.accessibleDescription().startsWith(QStringLiteral("Scala fissa da 140,0 a 160,0 \u00B0C.")));

    // Three valid channels were enough above; with channel 3 emptied, two are not.
    v[3] = std::nullopt;
    view.setValues(v);
    QCOMPARE(view.accessibleDescription(), tooFewChannelsReason(2));
    // clearPass drops the values but keeps the configuration, so the reason returns to no pass,
    // not no configuration.
    view.clearPass();
    QCOMPARE(view.accessibleDescription(), noPassReason());
}

// A changed pass must recompute the spline weights once and repaint, while a repaint with nothing
// changed must keep the count.
void HeatMapViewTest::paintsEachPassAndKeepsWeights()
{
    HeatMapView view;
    view.resize(420, 380);
    const CfgInfo cfg = waferCfg();
    view.setConfiguration(cfg);
    PassRecord pass;
    const ChannelValues values = plateValues(cfg);
    // Channels without a plate value are marked Off, the rest Good, so the first pass carries
    // every value plateValues gives.
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        ChannelOutcome &o = pass.Outcomes[ch];
        o.Channel = ch;
        o.Value = values[ch];
        o.Kind = values[ch] ? ChannelOutcome::State::Good : ChannelOutcome::State::Off;
    }
    view.setPass(pass);
    const QImage first = view.grab().toImage();
    QCOMPARE(view.picture().size(), QSize(420, 380));
    // The first grab computed the weights exactly once for this size and node set.
    QCOMPARE(view.renderer().weightComputations(), 1);
    QVERIFY(view.scene().drawable);

    // A channel in error: the map is drawn again without it.
    pass.Outcomes[4].Value.reset();
    pass.Outcomes[4].Kind = ChannelOutcome::State::Error;
    view.setPass(pass);
    const QImage second = view.grab().toImage();
    // Emptying channel 4 changes the node set, so the weights are computed a second time and the
    // scene holds 15 markers.
    QCOMPARE(view.renderer().weightComputations(), 2);
    QCOMPARE(view.scene().markers.size(), std::size_t(15));
    QVERIFY(second != first);

    // Painting again without a change reuses the picture.
    view.grab();
    // A grab with the same pass must not rebuild the weights.
    QCOMPARE(view.renderer().weightComputations(), 2);
}

namespace {
// Pixels of the colour within a tolerance, in a square around a point.
int pixelsNear(const QImage &image, QPointF at, int reach, const QColor &colour)
{
    int n = 0;
    for (int y = int(at.y()) - reach; y <= int(at.y()) + reach; ++y) {
        for (int x = int(at.x()) - reach; x <= int(at.x()) + reach; ++x) {
            // Pixels of the square that fall off the image are skipped, so a marker near the edge
            // is only partly counted.
            if (!image.rect().contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            // A pixel matches when its red, green and blue differences add up to under 40, so
            // slightly blended ring pixels still count.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                40)
                ++n;
        }
    }
    return n;
}
} // namespace

// Channel 3 waiting and channel 5 acknowledged: a red and an amber ring
// around their markers (and nowhere else), said first in the description;
// the surface within the marker's hole stays as measured.
void HeatMapViewTest::ringsTheChannelsInAlarm()
{
    const QColor red(200, 30, 30);
    const QColor amber(235, 160, 20);
    HeatMapView view;
    view.resize(420, 380);
    const CfgInfo cfg = waferCfg();
    view.setConfiguration(cfg);
    view.setValues(plateValues(cfg));
    const QString plain = view.accessibleDescription();
    const QImage before = view.grab().toImage();
    const HeatMapLayout layout = heatMapLayout(view.size());
    // Finds a channel's marker in the current scene and maps it to widget pixels; an unknown
    // channel gives a point off the image, which counts nothing.
    auto centreOf = [&](int channel) {
        for (const HeatMapMarker &m : view.scene().markers) {
            if (m.channel == channel)
                return layout.frame.toPixel(m.at);
        }
        return QPointF(-100, -100);
    };
    // The search square reaches 6 pixels past the marker radius on each side.
    const int reach = int(kMarkerRadius) + 6;
    // Before any alarm neither colour appears near the markers, so later counts come only from the
    // rings.
    QCOMPARE(pixelsNear(before, centreOf(3), reach, red), 0);
    QCOMPARE(pixelsNear(before, centreOf(5), reach, amber), 0);

    ChannelAlarms alarms{};
    alarms[3] = ChannelAlarm::Waiting;
    alarms[5] = ChannelAlarm::Acknowledged;
    view.setAlarms(alarms);
    QCOMPARE(view.scene().alarms[3], ChannelAlarm::Waiting);
    // Alarmed channels lead the description, the acknowledged one marked as such, followed by the
    // plain text unchanged.
    QCOMPARE(view.accessibleDescription(), QStringLiteral("In allarme: TC 3, TC 5 (tacitato). ") + plain);
    const QImage ringed = view.grab().toImage();
    QVERIFY2(pixelsNear(ringed, centreOf(3), reach, red) > 20,
             qPrintable(QString::number(pixelsNear(ringed, centreOf(3), reach, red))));
    QVERIFY(pixelsNear(ringed, centreOf(5), reach, amber) > 20);
    QCOMPARE(pixelsNear(ringed, centreOf(1), reach, red), 0);
    QCOMPARE(pixelsNear(ringed, centreOf(1), reach, amber), 0);
    const QPointF c3 = centreOf(3);
    QCOMPARE(ringed.pixelColor(c3.toPoint()), before.pixelColor(c3.toPoint()));

    // A map in a window of its own shows the same marks.
    HeatMapView other;
    // The copied scene carries the same alarm array.
    other.showSameAs(view);
    QCOMPARE(other.scene().alarms, alarms);

    view.setAlarms(ChannelAlarms{});
    QCOMPARE(view.accessibleDescription(), plain);
    // Clearing alarms must give back the earlier image exactly, so the rings leave nothing behind.
    QCOMPARE(view.grab().toImage(), before);
}

// Runs the tests under an application object, which the widgets need.
QTEST_MAIN(HeatMapViewTest)
#include "test_heatmap_view.moc"
