#include "app/ReadingTabs.h"

#include "recipe/RecipeEditor.h"
#include "replay/ReplayController.h"
#include "replay/view/ReplaySession.h"
#include "ui/Twips.h"
#include "uniformity/UniformityTab.h"
#include "views/GraphPanel.h"
#include "views/ReadingPage.h"
#include "views/TrendTab.h"
#include "views/graph/Graph.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace calorvue {

ReadingTabs::ReadingTabs(AppState &state, const ProgramFolder &folder, ReadingPage &page, QObject *parent)
    : QObject(parent), m_state(state), m_page(page)
{
    // UNIFORMITÀ fifth (TabUniformita), ANDAMENTO sixth; each lays itself out
    // to the tab's whole area.
    m_uniformity = new UniformityTab(folder);
    page.tabLeggiTC()->addTab(m_uniformity, QCoreApplication::translate("ReadingTabs", "UNIFORMIT\u00C0"));
    m_trend = new TrendTab;
    page.tabLeggiTC()->addTab(m_trend, QCoreApplication::translate("ReadingTabs", "ANDAMENTO"));

    // A session (or a recording) lays out the configuration in force then.
    m_uniformity->setSessionSetup([this] { m_uniformity->setConfiguration(m_state.Settings.Cfg); });
    m_trend->setSessionSetup([this] { setUpTrend(); });
    // A recipe saved on UNIFORMITÀ judges from now on: the band on ANDAMENTO too.
    connect(m_uniformity->recipeEditor(), &RecipeEditor::recipeSaved, m_trend,
            [this](const analysis::RecipeSettings &r) { m_trend->setRecipeBand(r.setpoint, r.band); });

    // A view chosen during a replay shows the current row at once, not at the next one.
    connect(page.tabLeggiTC(), &QTabWidget::currentChanged, this, [this] {
        if (m_replay)
            registerPage();
    });
}

ReadingTabs::~ReadingTabs() = default;

void ReadingTabs::setUpTrend()
{
    // ANDAMENTO draws in its own palette, readable by colour-blind readers;
    // GRAFICO keeps the colours set on its panel.
    m_trend->setConfiguration(m_state.Settings.Cfg);
    // The recipe UNIFORMITÀ judges with (read at start-up, or saved since).
    const analysis::RecipeSettings &recipe = m_uniformity->recipeEditor()->settings();
    m_trend->setRecipeBand(recipe.setpoint, recipe.band);
}

void ReadingTabs::registerLive(ReadingSource &cycle, std::initializer_list<ReadingSink *> strips)
{
    cycle.addSink(m_uniformity);
    cycle.addSink(&m_page);
    for (ReadingSink *strip : strips)
        cycle.addSink(strip);
    cycle.addSink(m_trend);
}

void ReadingTabs::registerPage()
{
    // TABELLA, MAPPA and SINGOLO show the last row; GRAFICO its last DivX + 1.
    const int history = qMax(1, m_page.Gr()->DivX() + 1);
    m_replay->addSink(&m_page, history);
}

void ReadingTabs::registerReplay(ReplaySession &session, qint64 periodMs)
{
    ReplayController *controller = session.controller();
    if (!controller)
        return;
    m_replay = controller;
    connect(&session, &ReplaySession::referenceShown, m_trend, &TrendTab::setReference);
    connect(&session, &ReplaySession::referenceCleared, m_trend, &TrendTab::clearReference);

    // Each tab starts the recording's session as a live one starts.
    m_page.sessionStarted(qint32(periodMs));
    m_uniformity->sessionStarted(qint32(periodMs));
    m_trend->sessionStarted(qint32(periodMs));

    TrendTab *trend = m_trend;
    controller->addSink(trend, ReplayController::kEveryRow, [trend] { trend->startSession(); });
    registerPage();
    UniformityTab *uniformity = m_uniformity;
    controller->addSink(uniformity, ReplayController::kEveryRow,
                        [uniformity, periodMs] { uniformity->startSession(periodMs); });
}

void ReadingTabs::replayEnded()
{
    m_replay = nullptr;
    m_trend->startSession();
}

} // namespace calorvue
