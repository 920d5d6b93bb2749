/*
 * Puts a CALIBRAZIONE button on the main command panel and answers the window's CALIBRAZIONE
 * signal from the reading panel in replay. Both paths end in run(), which builds a CalibrationPage
 * from UNIFORMITÀ's recipe and, in replay, from ANDAMENTO's two cursors turned from milliseconds
 * into seconds. The page is run by the page runner when one is set, else modally, and archive
 * failures reach the message bar.
 */
#include "app/MainWindowCalibration.h"

#include "app/CalibrationPage.h"
#include "app/MainWindowReplay.h"
#include "app/PanelParts.h"
#include "app/ReadingTabs.h"
#include "app/frmMain.h"
#include "recipe/RecipeEditor.h"
#include "replay/view/ReplaySession.h"
#include "trend/view/TrendChart.h"
#include "trend/view/TrendPanel.h"
#include "uniformity/UniformityTab.h"
#include "views/TrendTab.h"

#include <QPushButton>

namespace calorvue {

MainWindowCalibration::MainWindowCalibration(frmMain &window, MainWindowReplay &replay, ReadingTabs &tabs,
                                             QObject *parent)
    : QObject(parent), m_window(window), m_replay(replay), m_tabs(tabs)
{
    // Below ARCHIVIO, where the reading panel has its own CALIBRAZIONE.
    m_open = addFramedButton(window.commandPanel(frmMain::PanelMain), QStringLiteral("cmdCalibrazioneStasi"),
                             tr("CALIBRAZIONE"), 60, 4140, 0xE7BCA0);
    m_open->setAccessibleDescription(
        tr("Sceglie la registrazione di una stasi a temperatura nota e ne calcola i nuovi offset"));
    connect(m_open, &QPushButton::clicked, this, &MainWindowCalibration::calibrateChosen);
    connect(&window, &frmMain::calibrazioneClicked, this, &MainWindowCalibration::calibrateReplayed);
}

void MainWindowCalibration::calibrateChosen()
{
    const QString path = m_replay.choose(tr("CALIBRAZIONE: registrazione della stasi"));
    // An empty path means the chooser was cancelled. From the main panel there are no cursors, so
    // both times are 0 and cursors is false.
    if (!path.isEmpty())
        run(path, 0, 0, false);
}

void MainWindowCalibration::calibrateReplayed()
{
    const ReplaySession *replay = m_replay.replay();
    // Outside a replay there is no recording to calibrate, so the click does nothing.
    if (!replay)
        return;
    const TrendChart *chart = m_tabs.trend()->panel()->chart();
    // Both cursors must be set; one alone counts as none. Example: A at 12500 ms and B at 47000 ms
    // give 12.5 s to 47 s.
    const bool cursors = chart->cursorAMs() && chart->cursorBMs();
    run(replay->source().path(), cursors ? double(*chart->cursorAMs()) / 1000.0 : 0,
        cursors ? double(*chart->cursorBMs()) / 1000.0 : 0, cursors);
}

void MainWindowCalibration::run(const QString &recording, double cursorFromS, double cursorToS, bool cursors)
{
    CalibrationPage::Choices choices;
    // UNIFORMITÀ's recipe finds the stable part, as it does in the replay.
    const analysis::RecipeSettings &recipe = m_tabs.uniformity()->recipeEditor()->settings();
    // A recipe is passed only when both setpoint and band are set; a missing hold counts as 0.
    if (recipe.setpoint && recipe.band)
        choices.recipe = analysis::Recipe{*recipe.setpoint, *recipe.band, recipe.hold.value_or(0)};
    if (cursors) {
        choices.cursorFrom = cursorFromS;
        choices.cursorTo = cursorToS;
    }
    // Closed, it stays (hidden) until the archive has answered: a calibration
    // that could not be kept there is still said on the message bar.
    auto *page = new CalibrationPage(m_window.folder(), recording, choices, &m_window);
    connect(page, &CalibrationPage::archiveFailed, this,
            [this](const QString &note) { m_window.GUI_ShowMessage_Error(note); });
    // A runner set with setPageRunner takes the place of the modal exec().
    if (m_run)
        m_run(*page);
    else
        page->exec();
    // Reached whichever way the page ran, so the page is handed over for deletion after it has
    // been shown.
    page->deleteWhenAnswered();
}

} // namespace calorvue
