#include "uniformity/UniformityTab.h"

#include "heatmap/view/HeatMapView.h"
#include "recipe/RecipeEditor.h"
#include "uniformity/ChannelStatsTable.h"
#include "uniformity/MapScaleControls.h"
#include "uniformity/MapWindow.h"
#include "uniformity/PassFiguresPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace calorvue {

namespace {

// The map's values from the pass as the figures see it, so that the map and
// the figures always agree on which channels are valid.
ChannelValues mapValues(const analysis::AnalysisRow &row)
{
    ChannelValues v;
    for (int ch = 1; ch <= kChannelCount; ++ch)
        if (row.cells[ch].isValid())
            v[ch] = row.cells[ch].value();
    return v;
}

} // namespace

UniformityTab::UniformityTab(ProgramFolder folder, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UniformityTab"));
    // Plain text by default; the figures and the status choose their own weight.
    QFont plain = font();
    plain.setBold(false);
    setFont(plain);

    m_map = new HeatMapView(this);
    m_scale = new MapScaleControls(this);
    m_figures = new PassFiguresPanel(this);
    m_channels = new ChannelStatsTable;
    m_recipe = new RecipeEditor(std::move(folder));

    // The recipe's status is what the operator watches: a banner across the
    // top of the tab, in view whichever detail page is open. The window's
    // figures have a page of their own beside the recipe that defines it.
    StatusBanner *status = m_recipe->statusBanner();
    m_recipe->layout()->removeWidget(status);
    status->setParent(this);
    QLabel *summary = m_recipe->summaryLabel();
    m_recipe->layout()->removeWidget(summary);
    auto *windowPage = new QWidget;
    auto *windowLayout = new QVBoxLayout(windowPage);
    windowLayout->setContentsMargins(4, 4, 4, 4);
    windowLayout->addWidget(summary);
    windowLayout->addStretch(1);
    m_windowNote = new QLabel(
        QCoreApplication::translate("UniformityTab", "Nessuna finestra da giudicare finora."), windowPage);
    windowLayout->insertWidget(0, m_windowNote);

    m_openMap = new QPushButton(QCoreApplication::translate("UniformityTab", "MAPPA IN FINESTRA"), this);
    m_openMap->setAccessibleDescription(QCoreApplication::translate(
        "UniformityTab", "Apre la mappa in una finestra propria, ridimensionabile e a schermo intero"));
    m_scale->addCommand(m_openMap);
    connect(m_openMap, &QPushButton::clicked, this, &UniformityTab::openMapWindow);

    m_details = new QTabWidget(this);
    m_details->setObjectName(QStringLiteral("uniformityDetails"));
    m_details->setDocumentMode(true); // no frame of its own: the table needs the width
    m_details->addTab(m_channels, QCoreApplication::translate("UniformityTab", "CANALI"));
    m_details->addTab(m_recipe, QCoreApplication::translate("UniformityTab", "RICETTA"));
    m_details->addTab(windowPage, QCoreApplication::translate("UniformityTab", "FINESTRA"));
    m_details->setTabToolTip(
        0, QCoreApplication::translate("UniformityTab", "Minimo, massimo e media di ogni termocoppia"));
    m_details->setTabToolTip(
        1, QCoreApplication::translate("UniformityTab", "Setpoint, banda, mantenimento e limiti"));
    m_details->setTabToolTip(
        2, QCoreApplication::translate("UniformityTab", "Uniformità della finestra di analisi finora"));

    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    // When the pass was taken stands over the map that shows it, leaving the
    // figures' column to the figures.
    QLabel *passLine = m_figures->passLabel();
    m_figures->layout()->removeWidget(passLine);
    left->addWidget(passLine);
    left->addWidget(m_map, 1);
    left->addWidget(m_scale);

    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(m_figures);
    right->addWidget(m_details, 1);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(6);
    // The figures take a little more than half: two large ones a row.
    columns->addLayout(left, 45);
    columns->addLayout(right, 55);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(status);
    layout->addLayout(columns, 1);

    connect(m_scale, &MapScaleControls::scaleChanged, m_map, &HeatMapView::setScale);
    connect(m_recipe, &RecipeEditor::recipeSaved, this, &UniformityTab::recipeSaved);

    loadRecipe();
    reset();
}

UniformityTab::~UniformityTab() = default;

MapWindow *UniformityTab::mapWindow() const
{
    return m_mapWindow.data();
}

MapWindow *UniformityTab::openMapWindow()
{
    if (!m_mapWindow) {
        // A window of its own (no parent): the main window's commands stay
        // reachable beside it; it closes when the tab's map goes.
        m_mapWindow = new MapWindow(m_map);
    }
    m_mapWindow->show();
    m_mapWindow->raise();
    m_mapWindow->activateWindow();
    return m_mapWindow;
}

QString UniformityTab::loadRecipe()
{
    m_recipeNote = m_recipe->load();
    m_monitor.setSettings(m_recipe->settings());
    showStatus();
    if (!m_recipeNote.isEmpty())
        emit recipeNoteChanged(m_recipeNote);
    return m_recipeNote;
}

void UniformityTab::setConfiguration(const CfgInfo &cfg)
{
    m_map->setConfiguration(cfg);
    m_channels->setConfiguration(cfg);
    if (m_monitor.analysis().rows() > 0)
        m_channels->showChannels(m_monitor.analysis().result().channels);
}

void UniformityTab::startSession(qint64 periodMs)
{
    m_monitor.restart();
    m_firstMs = -1;
    m_lastFigures = {};
    m_figures->setPeriod(periodMs);
    m_figures->clear();
    m_channels->clear();
    m_map->clearPass();
    showStatus();
}

void UniformityTab::sessionStarted(qint32 periodMs)
{
    if (m_sessionSetup)
        m_sessionSetup();
    startSession(periodMs);
}

void UniformityTab::reset()
{
    startSession(0);
}

void UniformityTab::passEnded(const PassRecord &pass)
{
    // The figures follow the recording's rows: a pass abandoned for a repeat
    // or cut short by a board that fell silent is not one of them.
    if (!pass.Complete || pass.Board1Failed || pass.Board2Failed)
        return;
    // Times count from the session's first pass, as a recording's count from
    // its first row: a recording of the whole session gives the same figures.
    if (m_firstMs < 0)
        m_firstMs = pass.DueOffsetMs;
    analysis::AnalysisRow row = analysis::rowFromPass(pass);
    row.t = double(pass.DueOffsetMs - m_firstMs) / 1000.0;
    m_lastFigures = m_monitor.add(row);
    m_figures->showPass(row.t, m_lastFigures);
    m_channels->showChannels(m_monitor.analysis().result().channels);
    m_map->setValues(mapValues(row));
    const HeatMapScene &scene = m_map->scene();
    if (!scene.markers.empty())
        m_scale->setShownRange(scene.low, scene.high);
    showStatus();
}

void UniformityTab::recipeSaved(const analysis::RecipeSettings &settings)
{
    // The session so far is judged again by the new recipe, as the recording
    // will be.
    m_monitor.setSettings(settings);
    showStatus();
}

void UniformityTab::showStatus()
{
    m_recipe->setStatus(m_monitor.status());
    m_windowNote->setVisible(m_monitor.status().summary.isEmpty());
}

} // namespace calorvue
