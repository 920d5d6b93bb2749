/*
 * Exercises the reading page's views under Qt Test: the TABELLA grids, the SINGOLO buttons and
 * display, the MAPPA places, the chart, the recording line and the lost-link veil. Most tests
 * build a ViewsFixture, pick a tab with setTab and push channel readings through feed. They then
 * read back widget texts, colours, border types and accessible names. A few tests build
 * ReadingPage on an AppState and a pump of their own, or drive it as a sink of a CycleRig
 * acquisition cycle. The text helpers displayForm and recordingLineText are checked row by row
 * from _data tables. Every expected number text assumes the Italian locale set once in
 * initTestCase.
 */
#include "CycleRig.h"
#include "ViewsFixture.h"
#include "core/TextHelpers.h"
#include "ui/Frame3D.h"
#include "ui/Twips.h"
#include "views/GraphPanel.h"
#include "views/MapPanel.h"
#include "views/ReadingDisplayText.h"
#include "views/RecordingLine.h"
#include "views/SinglePanel.h"
#include "views/TablePanel.h"
#include "views/graph/Graph.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using namespace calorvue;
using calorvue::test::cfgWith;
using calorvue::test::ViewsFixture;

// Qt Test runs each private slot as a test case, and a slot ending in _data supplies the rows for
// the slot of the same name.
class ReadingViewsTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. The Italian locale gives a comma for decimals and a dot for
    // thousands, as in "1.372,0 °" and "7.322 righe".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void tablesLaidOutAtStartUp();
    void sessionStartEmptiesValueCells();
    void tableShowsTextWithTrailingBlank_data();
    void tableShowsTextWithTrailingBlank();
    void displayForm_data();
    void displayForm();
    void singleViewShowsSelectedChannel_data();
    void singleViewShowsSelectedChannel();
    void singleViewSkipsChannelNotInUse();
    void chartFedWhateverView_data();
    void chartFedWhateverView();
    void chartPointsShiftLeft();
    void chartLineFollowsCheckBox();
    void chartLineOffForChannelNotInUse();
    void chartMovesOnAtEachPassEnd_data();
    void chartMovesOnAtEachPassEnd();
    void chartStaysWhenAFailedPassEndsTheSession();
    void prepareSingleViewLooks();
    void channelButtonSelects();
    void channelNotInUseStaysUnselectable();
    void alarmedChannelsMarkedInEveryView();
    void mapTabCanBeMadeUnavailable();
    void accessibleTexts();
    void recordingLineText_data();
    void recordingLineText();
    void recordingLineFollowsTheRecording();
    void lostLinkVeilsTheValues();
};

void ReadingViewsTest::tablesLaidOutAtStartUp()
{
    AppState state;
    test::CountingPump pump;
    // Built straight on an AppState and a counting pump, not through ViewsFixture, so the grids
    // are seen as GUI_PrepareTables leaves them. Here the value cells hold the placeholder
    // "+0000.0 ", which the fixture's pages do not show.
    ReadingPage page(state, pump);
    page.GUI_PrepareTables(true, false);
    TablePanel *t = page.picPanelTabella();
    // Grid 0 carries channels 1-8 and grid 1 carries channels 9-16; row 0 of each is the heading.
    for (int g = 0; g < 2; ++g) {
        QTableWidget *grid = t->flexTabellaLeggiTC(g);
        QCOMPARE(grid->rowCount(), 9);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("TC"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("TEMP °C "));
        for (int r = 1; r <= 8; ++r) {
            // Row r of grid 1 is channel r + 8, zero padded to two digits, so row 3 there reads
            // "11".
            QCOMPARE(grid->item(r, 0)->text(), ZeroPad(g == 0 ? r : r + 8, 2));
            QCOMPARE(grid->item(r, 1)->text(), QStringLiteral("+0000.0 "));
            QCOMPARE(grid->item(r, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
            QCOMPARE(grid->item(r, 0)->background().color(), QColor(255, 255, 192));
            QCOMPARE(grid->item(r, 1)->foreground().color(), QColor(19, 119, 185));
        }
        // The grid is exactly as wide as its two columns, leaving no spare margin.
        QCOMPARE(grid->width(), twips(800) + twips(1800));
        QCOMPARE(grid->columnWidth(0), twips(800));
        QCOMPARE(grid->columnWidth(1), twips(1800));
        // Channel numbers centred, temperatures right-aligned: the heading
        // cell of each column is aligned like its data cells.
        for (int r = 0; r <= 8; ++r) {
            QCOMPARE(grid->item(r, 0)->textAlignment(), int(Qt::AlignCenter));
            QCOMPARE(grid->item(r, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        }
        QCOMPARE(grid->item(1, 0)->foreground().color(), QColor(0, 0, 0));
        QCOMPARE(grid->item(1, 1)->background().color(), QColor(255, 255, 255));
        // The frame stands 60 twips (4 pixels) round the grid.
        QCOMPARE(t->fra3DTabellaLeggiTC(g)->geometry().adjusted(4, 4, -4, -4).topLeft(), grid->pos());
        // Centred vertically; every row shown whole.
        QVERIFY(qAbs(grid->y() * 2 + grid->height() - t->height()) <= 2);
        int rows = 0;
        for (int r = 0; r < 9; ++r)
            rows += grid->rowHeight(r);
        // A height equal to the sum of the nine row heights means no row is clipped and no blank
        // strip is left below the last one.
        QCOMPARE(grid->height(), rows);
    }
    // gap = (9420 - 2 x 2600) / 4 = 1055: grids at 1055 and 5765 twips.
    QCOMPARE(t->flexTabellaLeggiTC(0)->x(), twips(1055));
    QCOMPARE(t->flexTabellaLeggiTC(1)->x(), twips(5765));
}

void ReadingViewsTest::sessionStartEmptiesValueCells()
{
    // Once the fixture has started a session, every value cell is empty while the channel numbers
    // in column 0 stay.
    ViewsFixture f;
    for (int g = 0; g < 2; ++g)
        for (int r = 1; r <= 8; ++r) {
            QCOMPARE(f.page->picPanelTabella()->flexTabellaLeggiTC(g)->item(r, 1)->text(), QString());
            QCOMPARE(f.page->picPanelTabella()->flexTabellaLeggiTC(g)->item(r, 0)->text(),
                     ZeroPad(g == 0 ? r : r + 8, 2));
        }
}

void ReadingViewsTest::tableShowsTextWithTrailingBlank_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("reading");
    QTest::newRow("board 1 value") << 3 << "+0023.4";
    QTest::newRow("board 2 negative") << 12 << "-0005.0";
    QTest::newRow("not in use") << 16 << "OFF";
    QTest::newRow("error code") << 9 << "COMMERR1";
}

void ReadingViewsTest::tableShowsTextWithTrailingBlank()
{
    QFETCH(int, channel);
    QFETCH(QString, reading);
    ViewsFixture f;
    // A non-zero map view state is planted first, so that the feed can be seen to reset it to 0.
    f.page->setMapViewState(3);
    f.feed(channel, reading);
    // Channel 12 maps to grid 1, row 4; channel 3 maps to grid 0, row 3.
    const int grid = channel <= 8 ? 0 : 1;
    const int row = channel <= 8 ? channel : channel - 8;
    // The cell shows the fed text unchanged, for numbers and for codes such as OFF or COMMERR1
    // alike, with one blank appended.
    QCOMPARE(f.page->picPanelTabella()->flexTabellaLeggiTC(grid)->item(row, 1)->text(), reading + " ");
    QCOMPARE(f.page->mapViewState(), qint16(0));
    // The other grid's row is left alone.
    QCOMPARE(f.page->picPanelTabella()->flexTabellaLeggiTC(1 - grid)->item(row, 1)->text(), QString());
}

void ReadingViewsTest::displayForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("form");
    // displayForm drops the zero padding of the integer part but keeps the sign and the tenth, so
    // "-0005.0" becomes "-5.0".
    QTest::newRow("positive") << "+0023.4"
                              << "+23.4";
    QTest::newRow("negative") << "-0005.0"
                              << "-5.0";
    QTest::newRow("zero") << "+0000.0"
                          << "+0.0";
    // A minus on a zero value is not kept.
    QTest::newRow("negative zero") << "-0000.0"
                                   << "+0.0";
    QTest::newRow("top of range") << "+1372.0"
                                  << "+1372.0";
    // Text that is not a reading passes through as it is.
    QTest::newRow("error code plain") << "COMMERR2"
                                      << "COMMERR2";
}

void ReadingViewsTest::displayForm()
{
    QFETCH(QString, text);
    QFETCH(QString, form);
    QCOMPARE(calorvue::displayForm(text), form);
}

void ReadingViewsTest::singleViewShowsSelectedChannel_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("digits");
    // Sign and digits go to separate frames. An error code has no sign, so the sign frame stays
    // empty and the whole code goes to the digits frame.
    QTest::newRow("positive") << "+0023.4"
                              << "+"
                              << "23.4";
    QTest::newRow("negative") << "-0005.0"
                              << "-"
                              << "5.0";
    QTest::newRow("zero") << "+0000.0"
                          << "+"
                          << "0.0";
    QTest::newRow("error code, no sign") << "COMMERR1"
                                         << ""
                                         << "COMMERR1";
}

void ReadingViewsTest::singleViewShowsSelectedChannel()
{
    QFETCH(QString, reading);
    QFETCH(QString, sign);
    QFETCH(QString, digits);
    ViewsFixture f;
    f.setTab(TabSingolo);
    f.page->picPanelSingolo()->fra3DTCSingolaID(4)->press(); // channel 5
    // Button index i stands for channel i + 1.
    QCOMPARE(f.page->singleViewChannel(), qint16(5));
    // A reading for a channel that is not selected must leave the display blank.
    f.feed(4, "+0999.0");
    QCOMPARE(f.page->picPanelSingolo()->fra3DTCSingolaTemp(0)->caption(), QString());
    f.feed(5, reading);
    // Frame 1 holds the sign and frame 0 holds the digits.
    QCOMPARE(f.page->picPanelSingolo()->fra3DTCSingolaTemp(1)->caption(), sign);
    QCOMPARE(f.page->picPanelSingolo()->fra3DTCSingolaTemp(0)->caption(), digits);
    // The whole text fits beside the sign.
    Frame3D *digitsFrame = f.page->picPanelSingolo()->fra3DTCSingolaTemp(0);
    // The digits' advance in the frame's own font must stay below the frame width less the sign
    // frame's right edge, so the text is not cut.
    QVERIFY(QFontMetrics(digitsFrame->font()).horizontalAdvance(digits) <
            digitsFrame->width() - f.page->picPanelSingolo()->fra3DTCSingolaTemp(1)->geometry().right());
}

void ReadingViewsTest::singleViewSkipsChannelNotInUse()
{
    ViewsFixture f(cfgWith(5));
    f.setTab(TabSingolo);
    // Channel 1 is selected at the start; with it in use its reading shows.
    f.feed(1, "+0010.0");
    QCOMPARE(f.page->picPanelSingolo()->fra3DTCSingolaTemp(0)->caption(), QStringLiteral("10.0"));
    f.page->setSingleViewChannel(7); // not in use
    // The display is blanked by hand, so any text after the OFF feed could only come from that
    // reading.
    f.page->picPanelSingolo()->setTemperature(QString(), QString());
    f.feed(7, "OFF");
    // OFF for a channel not in use writes neither sign nor digits.
    QCOMPARE(f.page->picPanelSingolo()->fra3DTCSingolaTemp(0)->caption(), QString());
    QCOMPARE(f.page->picPanelSingolo()->fra3DTCSingolaTemp(1)->caption(), QString());
}

void ReadingViewsTest::chartFedWhateverView_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("cur");
    QTest::addColumn<QString>("last");
    QTest::addColumn<double>("beforeLast");
    QTest::addColumn<double>("newest");
    // cur is the new reading and last the one before it; beforeLast and newest are the values
    // expected at chart points 11 and 12. The map row shows the rule: COMMERR1 plots 0.0 as newest
    // while the earlier "+0150.5" stays at 150.5.
    QTest::newRow("table, good reading") << int(TabTabella) << "+0023.4"
                                         << "+0023.4" << 23.4 << 23.4;
    QTest::newRow("map, error code") << int(TabMappa) << "COMMERR1"
                                     << "+0150.5" << 150.5 << 0.0;
    QTest::newRow("single, not in use") << int(TabSingolo) << "OFF"
                                        << "OFF" << 0.0 << 0.0;
    QTest::newRow("chart, negative") << int(TabGrafico) << "-0005.0"
                                     << "-0005.0" << -5.0 << -5.0;
    QTest::newRow("no view, first bad reading") << int(TabNone) << "COMMERR2"
                                                << "+0000.0" << 0.0 << 0.0;
}

void ReadingViewsTest::chartFedWhateverView()
{
    QFETCH(int, tab);
    QFETCH(QString, cur);
    QFETCH(QString, last);
    QFETCH(double, beforeLast);
    QFETCH(double, newest);
    ViewsFixture f(cfgWith(16));
    f.setTab(tab);
    f.feed(10, cur, last);
    Graph *gr = f.page->Gr();
    // Twelve divisions give points 0 to 12, so the newest value sits at 12 and the one before it
    // at 11.
    QCOMPARE(gr->DivX(), 12);
    QCOMPARE(gr->Point(10, 11), beforeLast);
    QCOMPARE(gr->Point(10, 12), newest);
    // Channel 9, fed nothing, stays at 0.0, so a feed touches only its own channel's points.
    QCOMPARE(gr->Point(9, 12), 0.0);
}

void ReadingViewsTest::chartPointsShiftLeft()
{
    ViewsFixture f;
    f.setTab(TabTabella);
    for (int i = 1; i <= 14; ++i) {
        // Builds "+0001.0" through "+0014.0", with arg padding i to four digits with zeros.
        const QString t = QStringLiteral("+%1.0").arg(i, 4, 10, QLatin1Char('0'));
        f.feed(2, t);
    }
    Graph *gr = f.page->Gr();
    // Each reading puts its value at N - 1 and N; the older ones move left.
    for (int p = 0; p <= 11; ++p)
        QCOMPARE(gr->Point(2, p), double(p + 3));
    // Traced: after reading 14, points 11 and 12 hold 14 and point 10 holds 13, down to point 0
    // holding 3. Readings 1 and 2 have been shifted out.
    QCOMPARE(gr->Point(2, 12), 14.0);
}

void ReadingViewsTest::chartLineFollowsCheckBox()
{
    ViewsFixture f(cfgWith(16));
    f.setTab(TabGrafico);
    f.feed(1, "+0100.0");
    Graph *gr = f.page->Gr();
    // After the first reading of channel 1 with GRAFICO on show, its line is on and its colour is
    // set.
    QVERIFY(gr->GetLineEnabled(1));
    QCOMPARE(gr->GetLineColor(1), 65535u);
    f.feed(8, "+0100.0");
    QCOMPARE(gr->GetLineColor(8), 0x80000005u); // the window background colour
    f.page->Picture1()->chkGrLine(1)->setChecked(false);
    QVERIFY(gr->GetLineEnabled(1)); // only at the channel's next reading
    // The unchecked box takes effect here, at channel 1's next reading.
    f.feed(1, "+0101.0");
    QVERIFY(!gr->GetLineEnabled(1));
    f.page->Picture1()->chkGrLine(1)->setChecked(true);
    f.feed(1, "+0102.0");
    QVERIFY(gr->GetLineEnabled(1));
    // Traced: 100 was written to points 11 and 12, the 101 reading shifted it to 10 and the 102
    // reading to 9. Turning the line off and on therefore lost no points.
    QCOMPARE(gr->Point(1, 9), 100.0); // the history is kept
}

void ReadingViewsTest::chartLineOffForChannelNotInUse()
{
    ViewsFixture f(cfgWith(5));
    Graph *gr = f.page->Gr();
    // The line is forced on beforehand, so that any switching off can be seen to come from the
    // feeds.
    gr->LineEnabled(9, true);
    f.setTab(TabTabella);
    f.feed(9, "OFF");
    QVERIFY(gr->GetLineEnabled(9)); // other views leave the line settings alone
    f.setTab(TabGrafico);
    f.feed(9, "OFF");
    // Only with GRAFICO on show does a reading of a channel not in use turn its line off.
    QVERIFY(!gr->GetLineEnabled(9));
}

void ReadingViewsTest::chartMovesOnAtEachPassEnd_data()
{
    QTest::addColumn<int>("tab");
    // repaints counts the pass ends at which the chart moves on. With another tab on show the page
    // still receives every pass end but leaves the chart alone.
    QTest::addColumn<int>("repaints");
    QTest::newRow("GRAFICO") << int(TabGrafico) << 3; // two cycles + one abandoned pass
    QTest::newRow("TABELLA") << int(TabTabella) << 0;
    QTest::newRow("MAPPA") << int(TabMappa) << 0;
}

// The page as the cycle's sink: with GRAFICO on show the chart is repainted
// and its time axis moves on by one period at the end of every pass.
void ReadingViewsTest::chartMovesOnAtEachPassEnd()
{
    QFETCH(int, tab);
    QFETCH(int, repaints);
    test::CycleRig rig(4); // 5 s: a bad field abandons the pass
    // The page is built on the rig's state and pump and laid out as at start-up, with the first
    // tab chosen, before the tab under test is put on show.
    ReadingPage page(rig.state, rig.pump);
    page.GUI_PrepareTables(true, false);
    page.GUI_PrepareGraph();
    page.selectFirstTab();
    page.tabLeggiTC()->setCurrentIndex(tab);
    QCOMPARE(page.activeViewTab(), tab);
    // A copy of the chart surface before the run; a repaint shows as a difference from it.
    const QImage clean = page.Gr()->surface();
    rig.cycle.addSink(&page);
    // The reply queued for the "#02\r" query carries eight copies of "+00x0.0", a field that is
    // not a reading.
    rig.link.queueReply("#02\r",
                        {{test::CycleRig::kAnswerMs, test::boardAnswer(test::eightFields("+00x0.0"))}});
    rig.stopAfterCycles(2);
    rig.cycle.RunAcquisition();

    QCOMPARE(rig.display.calls.count("end"), 3);
    // The first X-scale label moves by 5 s per repaint: three repaints give "15,00 s" in the
    // Italian locale, and none leaves "0,00 s".
    const QString after = QLocale().toString(5.0 * repaints, 'f', 2) + QStringLiteral(" s");
    QCOMPARE(page.Picture1()->lblScaleX(0)->text(), after);
    // The surface must differ from the copy exactly when the chart was repainted.
    QCOMPARE(page.Gr()->surface() != clean, repaints > 0);
}

// A complete pass with a failed board ends the session: the chart is not moved on.
void ReadingViewsTest::chartStaysWhenAFailedPassEndsTheSession()
{
    ViewsFixture f(cfgWith(16), 4);
    f.page->tabLeggiTC()->setCurrentIndex(TabGrafico);
    // The second X label is kept, to see whether passEnded moved the axis.
    const QString before = f.page->Picture1()->lblScaleX(1)->text();
    PassRecord failed;
    failed.Board2Failed = true;
    // Only Board2Failed is set here; Complete keeps its default.
    f.page->passEnded(failed);
    QCOMPARE(f.page->Picture1()->lblScaleX(1)->text(), before);
    failed.Complete = false; // abandoned for a repeat: the session goes on
    f.page->passEnded(failed);
    // The same failure in a pass marked incomplete moves the axis on like any other pass end.
    QVERIFY(f.page->Picture1()->lblScaleX(1)->text() != before);
}

void ReadingViewsTest::prepareSingleViewLooks()
{
    // Channel 1 not in use: selected all the same, and clickable.
    CfgInfo cfg = cfgWith(6);
    // Channel 1 is taken out of use although it is the channel selected at start-up.
    cfg.InUse[1] = false;
    ViewsFixture f(cfg);
    SinglePanel *s = f.page->picPanelSingolo();
    QCOMPARE(f.page->singleViewChannel(), qint16(1));
    Frame3D *b1 = s->fra3DTCSingolaID(0);
    // Border type 11 marks the selected button, 7 a button at rest and 9 a disabled one, as the
    // other button tests also expect.
    QVERIFY(b1->isEnabled());
    QCOMPARE(b1->backcolor(), 10534119u);
    QCOMPARE(b1->bordertype(), 11);
    Frame3D *b2 = s->fra3DTCSingolaID(1);
    QVERIFY(b2->isEnabled());
    QCOMPARE(b2->forecolor(), 12154643u);
    QCOMPARE(b2->backcolor(), 11974326u);
    QCOMPARE(b2->bordertype(), 7);
    Frame3D *b7 = s->fra3DTCSingolaID(6);
    // Button index 6 (channel 7) is disabled, drawn with equal fore and back colours.
    QVERIFY(!b7->isEnabled());
    QCOMPARE(b7->forecolor(), 12632256u);
    QCOMPARE(b7->backcolor(), 12632256u);
    QCOMPARE(b7->bordertype(), 9);
    // No reading has come yet, so sign and digits are both empty.
    QCOMPARE(s->fra3DTCSingolaTemp(0)->caption(), QString());
    QCOMPARE(s->fra3DTCSingolaTemp(1)->caption(), QString());
}

void ReadingViewsTest::channelButtonSelects()
{
    ViewsFixture f(cfgWith(12));
    f.setTab(TabSingolo);
    SinglePanel *s = f.page->picPanelSingolo();
    // Index 2 selects channel 3, whose reading then fills the digits frame without its sign.
    s->fra3DTCSingolaID(2)->press();
    f.feed(3, "+0042.0");
    QCOMPARE(s->fra3DTCSingolaTemp(0)->caption(), QStringLiteral("42.0"));
    // Clicking the selected channel again keeps it and blanks the display.
    s->fra3DTCSingolaID(2)->press();
    QCOMPARE(f.page->singleViewChannel(), qint16(3));
    QCOMPARE(s->fra3DTCSingolaID(2)->bordertype(), 11);
    QCOMPARE(s->fra3DTCSingolaTemp(0)->caption(), QString());
    QCOMPARE(s->fra3DTCSingolaTemp(1)->caption(), QString());
    // Another channel: the old one rests, the new one is selected.
    s->fra3DTCSingolaID(11)->press();
    QCOMPARE(f.page->singleViewChannel(), qint16(12));
    QCOMPARE(s->fra3DTCSingolaID(2)->bordertype(), 7);
    QCOMPARE(s->fra3DTCSingolaID(11)->bordertype(), 11);
    // A disabled button takes no clicks.
    s->fra3DTCSingolaID(14)->press();
    QCOMPARE(f.page->singleViewChannel(), qint16(12));
}

void ReadingViewsTest::channelNotInUseStaysUnselectable()
{
    CfgInfo cfg = cfgWith(6);
    cfg.InUse[1] = false;
    ViewsFixture f(cfg);
    SinglePanel *s = f.page->picPanelSingolo();
    // Moving the selection to channel 4 makes channel 1, which is not in use, lose the enabled
    // state it had only while selected.
    s->fra3DTCSingolaID(3)->press();
    QCOMPARE(f.page->singleViewChannel(), qint16(4));
    QVERIFY(!s->fra3DTCSingolaID(0)->isEnabled());
    QCOMPARE(s->fra3DTCSingolaID(0)->bordertype(), 9);
    // Once disabled it takes no press, so the selection stays on channel 4.
    s->fra3DTCSingolaID(0)->press();
    QCOMPARE(f.page->singleViewChannel(), qint16(4));
}

void ReadingViewsTest::mapTabCanBeMadeUnavailable()
{
    ViewsFixture f;
    // Index 1 of tabLeggiTC is the MAPPA tab, which is disabled while unavailable.
    f.page->setMapTabAvailable(false);
    QVERIFY(!f.page->mapTabAvailable());
    QVERIFY(!f.page->tabLeggiTC()->isTabEnabled(1));
    // Shown so that the tab bar has real geometry for the mouse clicks.
    f.page->show();
    QTabBar *bar = f.page->tabLeggiTC()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center()); // a greyed tab cannot be chosen
    QCOMPARE(f.page->activeViewTab(), 0);
    // Once re-enabled, the same click switches to the tab.
    f.page->setMapTabAvailable(true);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(f.page->activeViewTab(), 1);
}

void ReadingViewsTest::accessibleTexts()
{
    ViewsFixture f(cfgWith(12));
    f.page->show();
    f.setTab(TabMappa);
    f.feed(3, "+0023.4");
    auto nameOf = [](QObject *o) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
        return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    // A map place is named by the two-digit channel, a colon and the display form, so channel 3 at
    // "+0023.4" reads "03:+23.4".
    QCOMPARE(nameOf(f.page->picPanelMappa()->lblTCMappa(2)), QStringLiteral("03:+23.4"));
    f.setTab(TabSingolo);
    f.page->picPanelSingolo()->fra3DTCSingolaID(2)->press();
    f.feed(3, "-0005.0");
    QCOMPARE(nameOf(f.page->picPanelSingolo()->fra3DTCSingolaTemp(1)), QStringLiteral("-"));
    QCOMPARE(nameOf(f.page->picPanelSingolo()->fra3DTCSingolaTemp(0)), QStringLiteral("5.0"));
    // Scale labels follow the Italian locale, with a dot for thousands and a comma for decimals.
    QCOMPARE(nameOf(f.page->Picture1()->lblScaleY(4)), QStringLiteral("1.372,0 °"));
    QCOMPARE(nameOf(f.page->Picture1()->lblScaleX(0)), QStringLiteral("0,00 s"));

    // The channel buttons offer a press action that selects the channel.
    QAccessibleInterface *button =
        QAccessible::queryAccessibleInterface(f.page->picPanelSingolo()->fra3DTCSingolaID(7));
    QVERIFY(button && button->actionInterface());
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("08"));
    // The press action must act like a click and select channel 8.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.page->singleViewChannel(), qint16(8));

    // Table cells expose their texts.
    f.setTab(TabTabella);
    f.feed(9, "+0077.7");
    QAccessibleInterface *grid =
        QAccessible::queryAccessibleInterface(f.page->picPanelTabella()->flexTabellaLeggiTC(1));
    QVERIFY(grid && grid->tableInterface());
    // cellAt(1, 1) is row 1 of the second grid's value column, where channel 9's reading lands
    // with its trailing blank.
    QAccessibleInterface *cell = grid->tableInterface()->cellAt(1, 1);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("+0077.7 "));
}

void ReadingViewsTest::recordingLineText_data()
{
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("text");
    // Every expected text starts with the file name and a middle-dot separator.
    const QString f = QStringLiteral("SY_261213_051600.csv \u00B7 ");
    QTest::newRow("just opened") << qint64(0) << qint64(0) << f + QStringLiteral("0 righe \u00B7 00:00");
    // One row takes the singular "riga"; zero rows and more than one take "righe".
    QTest::newRow("one row") << qint64(1) << qint64(0) << f + QStringLiteral("1 riga \u00B7 00:00");
    // 59500 ms reads 00:59, because the seconds are truncated rather than rounded up to a minute.
    QTest::newRow("seconds cut, not rounded")
        << qint64(120) << qint64(59500) << f + QStringLiteral("120 righe \u00B7 00:59");
    // Row counts use the locale's grouping, as in 7.199, and the time stays mm:ss up to 59:59.
    QTest::newRow("last minute of an hour")
        << qint64(7199) << qint64(3599500) << f + QStringLiteral("7.199 righe \u00B7 59:59");
    // From one hour on the form is h:mm:ss, so 3661000 ms is 1 h, 1 min and 1 s.
    QTest::newRow("hours") << qint64(7322) << qint64(3661000)
                           << f + QStringLiteral("7.322 righe \u00B7 1:01:01");
    // Hours do not wrap at a day: 86400000 ms gives 24:00:00.
    QTest::newRow("a day") << qint64(172800) << qint64(86400000)
                           << f + QStringLiteral("172.800 righe \u00B7 24:00:00");
}

void ReadingViewsTest::recordingLineText()
{
    QFETCH(qint64, rows);
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, text);
    QCOMPARE(calorvue::recordingLineText({true, QStringLiteral("SY_261213_051600.csv"), rows, elapsedMs}),
             text);
}

// The line is in view, with the recording's progress, whatever tab is on
// show; the window places it (its place is checked with the window).
void ReadingViewsTest::recordingLineFollowsTheRecording()
{
    ViewsFixture f(test::cfgWith(12));
    ReadingPage *page = f.page.get();
    // Sized like its place in the window and shown, so that the visibility checks reflect an
    // exposed widget.
    page->resize(ReadingPage::placeInPage().size());
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    RecordingLine *line = page->lblRegistrazione();
    // With no recording the line is hidden.
    QVERIFY(!line->isVisible());

    page->showRecording({true, QStringLiteral("SY_261213_051600.csv"), 7322, 3661000});
    QTabWidget *tabs = page->tabLeggiTC();
    // Each tab from TabTabella to TabUniformita is tried in turn. QTRY_VERIFY retries until the
    // line is visible, in case it appears only after the tab change.
    for (int tab = TabTabella; tab <= TabUniformita; ++tab) {
        tabs->setCurrentIndex(tab);
        QTRY_VERIFY(line->isVisible());
        QCOMPARE(line->text(), QStringLiteral("SY_261213_051600.csv \u00B7 7.322 righe \u00B7 1:01:01"));
    }
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(line);
    QVERIFY(a);
    // Assistive technology hears the same text as is shown, plus a non-empty description.
    QCOMPARE(a->text(QAccessible::Name), line->text());
    QVERIFY(!a->text(QAccessible::Description).isEmpty());

    // An empty record hides the line and clears its text.
    page->showRecording({});
    QVERIFY(!line->isVisible());
    QVERIFY(line->text().isEmpty());
}

// While the link is lost the tabs keep their last values under a veil that
// says they are stale (named for screen readers too); it goes when the link
// is back, and the tabs stay usable meanwhile.
void ReadingViewsTest::lostLinkVeilsTheValues()
{
    ViewsFixture f;
    f.page->resize(800, 500);
    f.page->show();
    QVERIFY(!f.page->showsStaleValues());
    // linkChanged(true) reports the link lost, and showsStaleValues follows it.
    f.page->linkChanged(true);
    QVERIFY(f.page->showsStaleValues());
    // The veil is found by its object name among the tab widget's children.
    auto *veil = f.page->tabLeggiTC()->findChild<QLabel *>(QStringLiteral("lblValoriNonAggiornati"));
    QVERIFY(veil);
    QVERIFY(veil->isVisible());
    QCOMPARE(veil->accessibleName(), QStringLiteral("Collegamento perso: valori non aggiornati"));
    // The tab widget's description repeats the veil's name, so screen readers hear it on the tabs
    // themselves.
    QCOMPARE(f.page->tabLeggiTC()->accessibleDescription(), veil->accessibleName());
    // It covers the pages, not the tab bar.
    QVERIFY(veil->geometry().top() >= f.page->tabLeggiTC()->tabBar()->geometry().bottom());
    // A point just inside the TABELLA panel, mapped into the tab widget, must fall under the veil.
    QVERIFY(veil->geometry().contains(f.page->picPanelTabella()->mapTo(f.page->tabLeggiTC(), QPoint(1, 1))));
    // Mouse events pass through the veil, so the tabs stay usable while it shows.
    QVERIFY(veil->testAttribute(Qt::WA_TransparentForMouseEvents));
    // With the link back, the veil hides, the flag clears and the description empties.
    f.page->linkChanged(false);
    QVERIFY(!veil->isVisible());
    QVERIFY(!f.page->showsStaleValues());
    QCOMPARE(f.page->tabLeggiTC()->accessibleDescription(), QString());
}

// Channel 1 waiting, channel 2 acknowledged, channel 3 waiting at channel
// 2's place, channel 5 (not in use) waiting: TABELLA's TC cells, MAPPA's
// places and SINGOLO's buttons and display in the alarm's colour and said so;
// a new layout of the tables keeps the marks; no alarm takes every mark away.
void ReadingViewsTest::alarmedChannelsMarkedInEveryView()
{
    // The alarm colours: red for a waiting alarm, amber for an acknowledged one.
    const QColor red(200, 30, 30);
    const QColor amber(235, 160, 20);
    // The map checks below tie channel 1 to place 21, channels 2 and 3 to place 8, and channel 4
    // to place 5.
    ViewsFixture f(cfgWith(4, {21, 8, 8, 5}));
    // Starts from a value-initialised set and marks channels 1, 2, 3 and 5.
    ChannelAlarms alarms{};
    alarms[1] = ChannelAlarm::Waiting;
    alarms[2] = ChannelAlarm::Acknowledged;
    alarms[3] = ChannelAlarm::Waiting;
    alarms[5] = ChannelAlarm::Waiting;
    TablePanel *t = f.page->picPanelTabella();
    // The unmarked looks are read before any alarm, so they can be compared again after clearing.
    const QColor tableNormal = t->flexTabellaLeggiTC(0)->item(1, 0)->background().color();
    MapPanel *m = f.page->picPanelMappa();
    SinglePanel *s = f.page->picPanelSingolo();
    const quint32 buttonNormal = s->fra3DTCSingolaID(3)->backcolor();
    const quint32 buttonOff = s->fra3DTCSingolaID(4)->backcolor();
    const quint32 digitsNormal = s->fra3DTCSingolaTemp(0)->forecolor();
    f.page->setChannelAlarms(alarms);

    // The same colours as the ALLARMI strip; the cell's name stays its number.
    f.page->GUI_PrepareTables(true, false); // a later layout keeps them
    struct Cell
    {
        int ch;
        QColor back;
        QString said;
    };
    // Channel 5, though not in use, is still marked in the table; channel 4, with no alarm, keeps
    // the normal colour and an empty description.
    for (const Cell &c : {Cell{1, red, "in allarme"}, Cell{2, amber, "in allarme, tacitato"},
                          Cell{4, tableNormal, ""}, Cell{5, red, "in allarme"}}) {
        QTableWidgetItem *num = t->flexTabellaLeggiTC(0)->item(c.ch, 0);
        QCOMPARE(num->background().color(), c.back);
        QCOMPARE(num->text(), QStringLiteral("%1").arg(c.ch, 2, 10, QLatin1Char('0')));
        // The alarm is told through the accessible description of both cells of the row.
        QCOMPARE(num->data(Qt::AccessibleDescriptionRole).toString(), c.said);
        QCOMPARE(t->flexTabellaLeggiTC(0)->item(c.ch, 1)->data(Qt::AccessibleDescriptionRole).toString(),
                 c.said);
    }

    // MAPPA: by place; two channels at one place show the one that waits;
    // a channel not in use marks no place.
    QCOMPARE(m->alarmAt(21), ChannelAlarm::Waiting);
    QCOMPARE(m->alarmAt(8), ChannelAlarm::Waiting);
    // Place 5 belongs to channel 4, which has no alarm.
    QCOMPARE(m->alarmAt(5), ChannelAlarm::None);
    QLabel *place21 = m->lblTCMappa(20);
    // A marked place fills its background with the alarm colour taken from its palette; an
    // unmarked place does not fill.
    QVERIFY(place21->autoFillBackground());
    QCOMPARE(place21->palette().color(QPalette::Window), red);
    QCOMPARE(place21->accessibleDescription(), QStringLiteral("in allarme"));
    QVERIFY(!m->lblTCMappa(4)->autoFillBackground());
    m->showAt(21, QStringLiteral("01:+0123.4"));
    // The label still reads its number to assistive technology.
    QVERIFY2(QAccessible::queryAccessibleInterface(place21)->text(QAccessible::Name).contains("123.4"),
             qPrintable(QAccessible::queryAccessibleInterface(place21)->text(QAccessible::Name)));

    // SINGOLO: the buttons of the channels in use; channel 1, selected, in red digits.
    QCOMPARE(storedColor(s->fra3DTCSingolaID(0)->backcolor()), red);
    QCOMPARE(storedColor(s->fra3DTCSingolaID(1)->backcolor()), amber);
    // Channel 4 has no alarm and keeps the normal button colour.
    QCOMPARE(s->fra3DTCSingolaID(3)->backcolor(), buttonNormal);
    QCOMPARE(s->fra3DTCSingolaID(4)->backcolor(), buttonOff); // not in use: it cannot be chosen
    QCOMPARE(s->fra3DTCSingolaID(1)->accessibleDescription(), QStringLiteral("TC02 in allarme, tacitato"));
    // Channel 1 is the channel selected at start-up, so the digits already take its red.
    QCOMPARE(storedColor(s->fra3DTCSingolaTemp(0)->forecolor()), red);
    QVERIFY2(s->fra3DTCSingolaTemp(0)->accessibleDescription().contains(QStringLiteral("TC01 in allarme")),
             qPrintable(s->fra3DTCSingolaTemp(0)->accessibleDescription()));
    f.setTab(TabSingolo);
    s->fra3DTCSingolaID(1)->press(); // channel 2, acknowledged
    QCOMPARE(storedColor(s->fra3DTCSingolaTemp(0)->forecolor()), amber);
    QCOMPARE(storedColor(s->fra3DTCSingolaID(1)->backcolor()), amber); // selected, still marked
    QCOMPARE(s->fra3DTCSingolaID(1)->bordertype(), 11);
    QCOMPARE(storedColor(s->fra3DTCSingolaID(0)->backcolor()), red); // deselected, still marked
    s->fra3DTCSingolaID(3)->press();                                 // channel 4: no alarm
    // Selecting a channel without an alarm brings the digits back to the colour read at the start.
    QCOMPARE(s->fra3DTCSingolaTemp(0)->forecolor(), digitsNormal);

    // An empty alarm set removes every mark: the table colour and description, the map fill and
    // description, and the button colour and description.
    f.page->setChannelAlarms(ChannelAlarms{});
    QCOMPARE(t->flexTabellaLeggiTC(0)->item(1, 0)->background().color(), tableNormal);
    QCOMPARE(t->flexTabellaLeggiTC(0)->item(1, 0)->data(Qt::AccessibleDescriptionRole).toString(), QString());
    QCOMPARE(m->alarmAt(21), ChannelAlarm::None);
    QVERIFY(!place21->autoFillBackground());
    QCOMPARE(place21->accessibleDescription(), QString());
    QCOMPARE(s->fra3DTCSingolaID(0)->backcolor(), buttonNormal);
    QCOMPARE(s->fra3DTCSingolaID(1)->accessibleDescription(), QString());
}

// QTEST_MAIN creates the application object and runs every test slot; the .moc include supplies
// the meta-object code for the class declared in this .cpp.
QTEST_MAIN(ReadingViewsTest)
#include "test_reading_views.moc"
