// The one wiring of the reading page's tabs to the live cycle: every tab is a
// sink of its own, UNIFORMITÀ and ANDAMENTO take every pass whatever view is
// on show, and a pass reaches the tabs and the strips in a fixed order.
#include "../views/ViewsFixture.h"
#include "app/ReadingTabs.h"
#include "heatmap/view/HeatMapView.h"
#include "trend/view/TrendPanel.h"
#include "uniformity/PassFiguresPanel.h"
#include "uniformity/UniformityTab.h"
#include "views/ReadingPage.h"
#include "views/TrendTab.h"

#include <QLabel>
#include <QTabWidget>
#include <QtTest>

using namespace calorvue;
using calorvue::test::ViewsFixture;

namespace {

// Hands passes out as the acquisition cycle does.
class LiveSource final : public ReadingSource
{
public:
    void start(qint32 periodMs) const { emitSessionStarted(periodMs); }
    void pass(const PassRecord &p) const { emitPass(p); }
};

// A pass of the cycle: the given channels read these values, the rest OFF.
PassRecord passOf(qint64 dueMs, const QList<double> &values)
{
    PassRecord p;
    p.DueOffsetMs = dueMs;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        ChannelOutcome &o = p.Outcomes[ch];
        o.Channel = ch;
        if (ch <= values.size()) {
            o.Kind = ChannelOutcome::State::Good;
            o.Value = values[ch - 1];
            o.Text = QString::asprintf("%+07.1f", values[ch - 1]);
        } else {
            o.Text = QStringLiteral("OFF");
        }
    }
    return p;
}

// A strip beside the tabs: at each pass, what the tabs before and after it
// have taken by then.
struct StripProbe final : ReadingSink
{
    UniformityTab *uniformity = nullptr;
    TrendTab *trend = nullptr;
    QList<QPair<qint64, int>> seen; // per pass: UNIFORMITÀ's rows, ANDAMENTO's points
    void passEnded(const PassRecord &) override
    {
        seen.append({uniformity->monitor().analysis().rows(), int(trend->panel()->series().size())});
    }
};

// The page, its tabs wired to a live source as the window wires them.
struct LiveTabs
{
    ViewsFixture f;
    ReadingTabs tabs;
    LiveSource source;
    StripProbe strip;

    explicit LiveTabs(const CfgInfo &cfg) : f(cfg), tabs(f.state, f.folder.folder, *f.page)
    {
        strip.uniformity = tabs.uniformity();
        strip.trend = tabs.trend();
        tabs.registerLive(source, {&strip});
        source.start(f.state.Session.SamplingPeriodMs);
    }
};

} // namespace

class ReadingTabsTest : public QObject
{
    Q_OBJECT
private slots:
    void tabChangeSetsActiveViewTab();
    void uniformityTabFollowsTheSession();
    void passReachesTabsInOrder();
};

// The page's four views and the two tabs wired beside them, in their order;
// the page knows which of its views is on show (none for ANDAMENTO).
void ReadingTabsTest::tabChangeSetsActiveViewTab()
{
    LiveTabs t(test::cfgWith(12));
    ViewsFixture &f = t.f;
    QTabWidget *tabs = f.page->tabLeggiTC();
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->tabText(5), QStringLiteral("ANDAMENTO"));
    tabs->setCurrentIndex(5);
    QCOMPARE(f.page->activeViewTab(), qint32(TabNone));
    const QStringList captions{"TABELLA", "MAPPA", "SINGOLO", "GRAFICO", "UNIFORMIT\u00C0"};
    for (int i = 4; i >= 0; --i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
        tabs->setCurrentIndex(i);
        QCOMPARE(f.page->activeViewTab(), i);
    }
    tabs->setCurrentIndex(3);
    f.page->selectFirstTab();
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(f.page->activeViewTab(), 0);
}

// The fifth tab takes every pass of the session whatever view is on show,
// starts again with each session (its configuration and period), and leaves
// out the passes the recording leaves out: one abandoned for a repeat and one
// cut short by a board that fell silent.
void ReadingTabsTest::uniformityTabFollowsTheSession()
{
    LiveTabs t(test::cfgWith(4, {21, 8, 14, 15}));
    ViewsFixture &f = t.f;
    QTabWidget *tabs = f.page->tabLeggiTC();
    UniformityTab *u = t.tabs.uniformity();
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->tabText(TabUniformita), QStringLiteral("UNIFORMIT\u00C0"));
    QCOMPARE(tabs->widget(TabUniformita), u);
    QCOMPARE(tabs->tabText(TabUniformita + 1), QStringLiteral("ANDAMENTO"));
    QCOMPARE(tabs->widget(TabUniformita + 1), t.tabs.trend());
    PassFiguresPanel *figures = u->figures();

    t.source.pass(passOf(0, {100.0, 101.0, 102.0, 103.0})); // TABELLA on show
    QCOMPARE(u->monitor().analysis().rows(), 1);
    QCOMPARE(figures->valueLabel(PassFiguresPanel::Mean)->text(), QStringLiteral("101,50"));
    QCOMPARE(figures->passLabel()->text(),
             QStringLiteral("Ultimo passaggio 00:00 \u00B7 4 TC validi \u00B7 ogni 1 s"));
    QCOMPARE(u->heatMap()->scene().markers.size(), size_t(4));

    PassRecord abandoned = passOf(1000, {300.0, 300.0});
    abandoned.Complete = false;
    t.source.pass(abandoned);
    PassRecord boardSilent = passOf(1000, {300.0, 300.0, 300.0, 300.0});
    boardSilent.Board2Failed = true;
    t.source.pass(boardSilent);
    QCOMPARE(u->monitor().analysis().rows(), 1);
    QCOMPARE(figures->valueLabel(PassFiguresPanel::Max)->text(), QStringLiteral("103,0"));

    tabs->setCurrentIndex(TabUniformita);
    QCOMPARE(f.page->activeViewTab(), qint32(TabUniformita));
    t.source.pass(passOf(1000, {110.0, 100.0, 100.0, 100.0}));
    QCOMPARE(u->monitor().analysis().rows(), 2);
    QCOMPARE(figures->valueLabel(PassFiguresPanel::Max)->text(), QStringLiteral("110,0"));
    QCOMPARE(figures->channelLabel(PassFiguresPanel::Max)->text(), QStringLiteral("TC 01"));

    // The next session: another configuration and period, nothing kept.
    f.state.Settings.Cfg = test::cfgWith(2, {21, 8});
    t.source.start(500);
    QCOMPARE(u->monitor().analysis().rows(), 0);
    QCOMPARE(figures->passLabel()->text(), QStringLiteral("In attesa della prima lettura."));
    // Its times count from its first pass, as the recording's from its first row.
    t.source.pass(passOf(500, {50.0, 60.0}));
    QCOMPARE(figures->passLabel()->text(),
             QStringLiteral("Ultimo passaggio 00:00 \u00B7 2 TC validi \u00B7 ogni 0,5 s"));
    t.source.pass(passOf(2000, {50.0, 60.0}));
    QCOMPARE(figures->passLabel()->text(),
             QStringLiteral("Ultimo passaggio 00:01 \u00B7 2 TC validi \u00B7 ogni 0,5 s"));
    QCOMPARE(u->monitor().analysis().result().durationS, std::optional<double>(1.5));
    QVERIFY(!u->heatMap()->scene().drawable); // two channels: the map says why
}

// A pass reaches UNIFORMITÀ and the page's views before the strips beside the
// tabs, and ANDAMENTO after them; ANDAMENTO takes every pass whatever view is
// on show and empties at the next session.
void ReadingTabsTest::passReachesTabsInOrder()
{
    LiveTabs t(test::cfgWith(4));
    t.source.pass(passOf(0, {20.0, 21.0, 22.0, 23.0}));
    t.f.page->tabLeggiTC()->setCurrentIndex(TabMappa);
    t.source.pass(passOf(1000, {20.0, 21.0, 22.0, 23.0}));
    const QList<QPair<qint64, int>> expected{{1, 0}, {2, 1}};
    QCOMPARE(t.strip.seen, expected);
    QCOMPARE(t.tabs.trend()->panel()->series().size(), 2);

    t.source.start(1000);
    QCOMPARE(t.tabs.trend()->panel()->series().size(), 0);
    t.source.pass(passOf(0, {20.0}));
    QCOMPARE(t.tabs.trend()->panel()->series().size(), 1);
}

QTEST_MAIN(ReadingTabsTest)
#include "test_reading_tabs.moc"
