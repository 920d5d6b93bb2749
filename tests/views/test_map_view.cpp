/*
 * Qt Test cases for the MAPPA view. Fixtures fed with per-channel readings check each label's
 * caption, visibility and size. A table-driven case calls MapRefreshStep directly and records the
 * state and refresh flag after each step. A cycle test checks that the page's map view state
 * returns to 0 when board 2 is unused. The last case ties the label positions to mapLabelCorner
 * and mapPlace.
 */
#include "ViewsFixture.h"
#include "core/TextHelpers.h"
#include "heatmap/WaferPlaces.h"
#include "ui/Twips.h"
#include "views/MapPanel.h"
#include "views/MapRefresh.h"
#include "views/ReadingDisplayText.h"

#include <QLabel>
#include <QtTest>

using namespace calorvue;
using calorvue::test::cfgWith;
using calorvue::test::ViewsFixture;

// The MAPPA view: captions per reading and the refresh sequence.
class MapViewTest : public QObject
{
    Q_OBJECT
private slots:
    void mapCaptionsPerReading_data();
    void mapCaptionsPerReading();
    void mapLabelsStayShown();
    void mapRefreshStep_data();
    void mapRefreshStep();
    void mapRefreshAcrossCyclesWithBoardTwoUnused();
    void mapNothingForBoardNotInUse();
    void labelsStandWhereTheHeatMapPutsThePlaces_data();
    void labelsStandWhereTheHeatMapPutsThePlaces();
};

void MapViewTest::mapCaptionsPerReading_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("caption");
    // A caption is the two-digit channel, a colon, then the reading's display form. The display
    // form drops leading zeros (+0023.4 becomes +23.4) and keeps a dot decimal point; codes such
    // as COMMERR1 pass through unchanged.
    QTest::newRow("channel 3") << 3 << "+0023.4"
                               << "03:+23.4";
    QTest::newRow("channel 5 negative") << 5 << "-0005.0"
                                        << "05:-5.0";
    QTest::newRow("zero") << 11 << "+0000.0"
                          << "11:+0.0";
    QTest::newRow("error code") << 3 << "COMMERR1"
                                << "03:COMMERR1";
}

void MapViewTest::mapCaptionsPerReading()
{
    QFETCH(int, channel);
    QFETCH(QString, reading);
    QFETCH(QString, caption);
    // Twelve channels placed on positions 40 down to 29.
    QList<int> pos;
    // Channel ch sits at position 41 - ch, so channel 3 is at position 38; its label index 40 - 3
    // = 37 is the zero-based index of position 38.
    for (int ch = 1; ch <= 12; ++ch)
        pos << 41 - ch;
    ViewsFixture f(cfgWith(12, pos));
    f.setTab(TabMappa);
    // Sets the start state before feeding, so the refresh sequence begins from 0.
    f.page->setMapViewState(0);
    // Every other channel gets +0001.0, so a full round of 16 readings is fed.
    for (int ch = 1; ch <= 16; ++ch)
        f.feed(ch, ch == channel ? reading : QStringLiteral("+0001.0"));
    QLabel *label = f.page->picPanelMappa()->lblTCMappa(40 - channel);
    QCOMPARE(label->text(), caption);
    QVERIFY(!label->isHidden());
    // Nothing at positions no channel uses.
    QVERIFY(f.page->picPanelMappa()->lblTCMappa(0)->isHidden());
    // Sized to its text.
    QCOMPARE(label->size(), label->sizeHint());
}

void MapViewTest::mapLabelsStayShown()
{
    ViewsFixture f(cfgWith(16));
    f.setTab(TabMappa);
    for (int ch = 1; ch <= 16; ++ch)
        f.feed(ch, "+0100.0");
    QLabel *label16 = f.page->picPanelMappa()->lblTCMappa(15);
    QCOMPARE(label16->text(), QStringLiteral("16:+100.0"));
    // The next session uses eight channels: label 16 keeps its last text.
    f.state.Settings.Cfg = cfgWith(8);
    f.page->setMapViewState(0);
    // Channels 9 to 16 send OFF, as an unused board does.
    for (int ch = 1; ch <= 16; ++ch)
        f.feed(ch, ch <= 8 ? QStringLiteral("+0200.0") : QStringLiteral("OFF"));
    QVERIFY(!label16->isHidden());
    QCOMPARE(label16->text(), QStringLiteral("16:+100.0"));
    QCOMPARE(f.page->picPanelMappa()->lblTCMappa(0)->text(), QStringLiteral("01:+200.0"));
}

void MapViewTest::mapRefreshStep_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<bool>("otherInUse");
    QTest::addColumn<int>("startState");
    QTest::addColumn<QString>("states");    // S after k = 1..8
    QTest::addColumn<QString>("refreshed"); // R for a refresh, . for none
    // Only the periods in these rows, 500, 1000 and 600000 ms, refresh; at 700 ms S still moves
    // but no step refreshes. When the other board is unused, the eighth step sets S back to 0
    // instead of passing on to the other board's state.
    QTest::newRow("0.5 s board 1") << 1 << 500 << true << 0 << "11122223"
                                   << "RRRRRRRR";
    QTest::newRow("0.5 s board 2") << 2 << 500 << true << 3 << "33344441"
                                   << "RRRRRRRR";
    QTest::newRow("1 s board 1") << 1 << 1000 << true << 0 << "22222224"
                                 << "RRRRRRRR";
    QTest::newRow("1 s board 2") << 2 << 1000 << true << 4 << "44444442"
                                 << "RRRRRRRR";
    QTest::newRow("10 min board 1") << 1 << 600000 << true << 2 << "22222224"
                                    << "RRRRRRRR";
    QTest::newRow("0.5 s board 1, board 2 unused") << 1 << 500 << false << 0 << "11122220"
                                                   << "RRRRRRRR";
    QTest::newRow("1 s board 1, board 2 unused") << 1 << 1000 << false << 0 << "22222220"
                                                 << "RRRRRRRR";
    QTest::newRow("1 s board 2, board 1 unused") << 2 << 1000 << false << 0 << "44444440"
                                                 << "RRRRRRRR";
    // A pass cut short after board 1's first half: only the second half matches.
    QTest::newRow("0.5 s resumed at state 2") << 1 << 500 << true << 2 << "22222223"
                                              << "....RRRR";
    QTest::newRow("other period never refreshes") << 1 << 700 << true << 0 << "00022223"
                                                  << "........";
}

void MapViewTest::mapRefreshStep()
{
    QFETCH(int, board);
    QFETCH(int, periodMs);
    QFETCH(bool, otherInUse);
    QFETCH(int, startState);
    QFETCH(QString, states);
    QFETCH(QString, refreshed);
    qint16 S = qint16(startState);
    QString gotStates, gotRefreshed;
    for (int k = 1; k <= 8; ++k) {
        // S is passed by reference and updated in place by each call; k runs 1 to 8, once for each
        // channel of a board.
        const bool r = MapRefreshStep(S, board, k, periodMs, otherInUse);
        gotStates += QString::number(S);
        gotRefreshed += r ? QLatin1Char('R') : QLatin1Char('.');
    }
    QCOMPARE(gotStates, states);
    QCOMPARE(gotRefreshed, refreshed);
}

void MapViewTest::mapRefreshAcrossCyclesWithBoardTwoUnused()
{
    // Eight thermocouples: board 2 is not in use and is handed "OFF".
    ViewsFixture f(cfgWith(8));
    f.setTab(TabMappa);
    for (int cycle = 1; cycle <= 3; ++cycle) {
        // The reading is cycle × 10 padded to four digits, for example "+0020.0" in cycle 2.
        const QString reading = QStringLiteral("+%1.0").arg(cycle * 10, 4, 10, QLatin1Char('0'));
        for (int ch = 1; ch <= 16; ++ch)
            f.feed(ch, ch <= 8 ? reading : QStringLiteral("OFF"));
        // S must be back to 0 after every cycle, so each new cycle refreshes again and every label
        // shows the new reading.
        QCOMPARE(f.page->mapViewState(), qint16(0));
        for (int ch = 1; ch <= 8; ++ch)
            QCOMPARE(f.page->picPanelMappa()->lblTCMappa(ch - 1)->text(),
                     ZeroPad(ch, 2) + ":" + calorvue::displayForm(reading));
    }
}

void MapViewTest::mapNothingForBoardNotInUse()
{
    ViewsFixture f(cfgWith(8));
    f.setTab(TabMappa);
    // Starts from state 3, partway through a pass.
    f.page->setMapViewState(3);
    f.feed(9, "OFF");
    QCOMPARE(f.page->mapViewState(), qint16(3)); // board 2 steps nothing
    f.setTab(TabSingolo);
    f.feed(9, "OFF");
    QCOMPARE(f.page->mapViewState(), qint16(0)); // any other view resets it
}

void MapViewTest::labelsStandWhereTheHeatMapPutsThePlaces_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QPoint>("cornerTwips");
    QTest::newRow("top") << 1 << QPoint(4065, 240);
    QTest::newRow("centre") << 21 << QPoint(4020, 2775);
    QTest::newRow("left column") << 26 << QPoint(1740, 3480);
    QTest::newRow("bottom right") << 40 << QPoint(4980, 4980);
}

// The MAPPA labels and the UNIFORMITÀ heat map's markers come from one table of
// places: a label stands at its place's corner, and the middle place is the
// wafer's centre on the heat map.
void MapViewTest::labelsStandWhereTheHeatMapPutsThePlaces()
{
    QFETCH(int, pos);
    QFETCH(QPoint, cornerTwips);
    // A bare MapPanel, built without a fixture, already places its labels. The label index is pos
    // - 1, and its pixel position is the twips corner converted by twips().
    MapPanel panel;
    QCOMPARE(mapLabelCorner(pos), cornerTwips);
    QCOMPARE(panel.lblTCMappa(pos - 1)->pos(), QPoint(twips(cornerTwips.x()), twips(cornerTwips.y())));
    // Only for the centre place: the heat-map coordinates lie within 0.03 of the origin on both
    // axes.
    if (pos == 21) {
        QVERIFY(qAbs(mapPlace(pos).x()) < 0.03);
        QVERIFY(qAbs(mapPlace(pos).y()) < 0.03);
    }
    // Positions outside 1..kMapPlaces, here 0 and one past the end, give a null QPoint.
    QCOMPARE(mapLabelCorner(0), QPoint());
    QCOMPARE(mapLabelCorner(kMapPlaces + 1), QPoint());
}

QTEST_MAIN(MapViewTest)
#include "test_map_view.moc"
