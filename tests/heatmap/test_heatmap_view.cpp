#include "HeatMapFixture.h"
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
};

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
    view.setScale(HeatMapScale{false, 140.0, 160.0});
    QVERIFY(view.accessibleDescription().startsWith(QStringLiteral("Scala fissa da 140,0 a 160,0 \u00B0C.")));

    v[3] = std::nullopt;
    view.setValues(v);
    QCOMPARE(view.accessibleDescription(), tooFewChannelsReason(2));
    view.clearPass();
    QCOMPARE(view.accessibleDescription(), noPassReason());
}

void HeatMapViewTest::paintsEachPassAndKeepsWeights()
{
    HeatMapView view;
    view.resize(420, 380);
    const CfgInfo cfg = waferCfg();
    view.setConfiguration(cfg);
    PassRecord pass;
    const ChannelValues values = plateValues(cfg);
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        ChannelOutcome &o = pass.Outcomes[ch];
        o.Channel = ch;
        o.Value = values[ch];
        o.Kind = values[ch] ? ChannelOutcome::State::Good : ChannelOutcome::State::Off;
    }
    view.setPass(pass);
    const QImage first = view.grab().toImage();
    QCOMPARE(view.picture().size(), QSize(420, 380));
    QCOMPARE(view.renderer().weightComputations(), 1);
    QVERIFY(view.scene().drawable);

    // A channel in error: the map is drawn again without it.
    pass.Outcomes[4].Value.reset();
    pass.Outcomes[4].Kind = ChannelOutcome::State::Error;
    view.setPass(pass);
    const QImage second = view.grab().toImage();
    QCOMPARE(view.renderer().weightComputations(), 2);
    QCOMPARE(view.scene().markers.size(), std::size_t(15));
    QVERIFY(second != first);

    // Painting again without a change reuses the picture.
    view.grab();
    QCOMPARE(view.renderer().weightComputations(), 2);
}

QTEST_MAIN(HeatMapViewTest)
#include "test_heatmap_view.moc"
