#include "app/MainWindowReplay.h"

#include "app/ReadingTabs.h"
#include "app/RecordingFileDialog.h"
#include "app/ReplayReport.h"
#include "app/StatusInfoBar.h"
#include "app/frmMain.h"
#include "core/AppVersion.h"
#include "files/CfgFile.h"
#include "recipe/RecipeEditor.h"
#include "replay/ReplayText.h"
#include "replay/view/ComparePanel.h"
#include "replay/view/ReplayBar.h"
#include "replay/view/ReplaySession.h"
#include "report/ReportRun.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"
#include "uniformity/UniformityTab.h"
#include "views/ReadingPage.h"
#include "views/TrendTab.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

namespace calorvue {

namespace {
analysis::AnalysisOptions optionsOf(const analysis::RecipeSettings &r)
{
    analysis::AnalysisOptions options;
    if (r.setpoint && r.band)
        options.recipe = analysis::Recipe{*r.setpoint, *r.band, r.hold.value_or(0)};
    options.maxRange = r.maxRange;
    options.max3Sigma = r.max3Sigma;
    return options;
}
} // namespace

MainWindowReplay::MainWindowReplay(frmMain &window, ReadingPage &page, ReadingTabs &tabs, QObject *parent)
    : QObject(parent), m_window(window), m_page(page), m_tabs(tabs)
{
    TrendTab *trend = tabs.trend();
    trend->setExportPlace(window.folder().logfiles(), QStringLiteral("andamento"));
    connect(trend, &TrendTab::exportFailed, this,
            [this](const QString &m) { m_window.GUI_ShowMsgBoxError(m); });

    // In replay the bar stands where the page's "LEGGI TC" header does.
    QWidget *pageLeggiTC = window.picPanelLeggiTC();
    m_bar = new ReplayBar(pageLeggiTC);
    m_bar->setAutoFillBackground(true);
    m_bar->setGeometry(0, 0, pageLeggiTC->width(), twips(555));
    m_bar->hide();
    connect(&window, &frmMain::confrontaClicked, this, &MainWindowReplay::compareWithReference);
    connect(&window, &frmMain::rapportoClicked, this, &MainWindowReplay::writeReport);

    m_compareWindow = new QDialog(&window);
    m_compareWindow->setObjectName(QStringLiteral("frmConfronta"));
    m_compareWindow->setWindowTitle(tr("CONFRONTA"));
    m_compare = new ComparePanel(m_compareWindow);
    auto *layout = new QVBoxLayout(m_compareWindow);
    layout->addWidget(m_compare);

    // A recipe saved on UNIFORMITÀ judges from now on: in a replay the
    // comparison's alignment and the report too.
    connect(tabs.uniformity()->recipeEditor(), &RecipeEditor::recipeSaved, this,
            &MainWindowReplay::recipeChanged);
}

MainWindowReplay::~MainWindowReplay() = default;

TrendTab *MainWindowReplay::trendTab() const
{
    return m_tabs.trend();
}

QString MainWindowReplay::choose(const QString &title)
{
    const QString folder = m_window.folder().logfiles();
    if (m_choose)
        return m_choose(folder, title);
    return chooseRecordingFile(&m_window, title, folder);
}

QString MainWindowReplay::chooseSave(const QString &suggested, const QString &title)
{
    if (m_chooseSave)
        return m_chooseSave(suggested, title);
    // Both files are checked together below, so the dialog does not ask about the PDF alone.
    return QFileDialog::getSaveFileName(&m_window, title, suggested, QStringLiteral("PDF (*.pdf)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool MainWindowReplay::confirm(const QString &question)
{
    if (m_confirm)
        return m_confirm(question);
    QMessageBox box(QMessageBox::Question, AppTitle(), question, QMessageBox::Yes | QMessageBox::No,
                    &m_window);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MainWindowReplay::recipeChanged(const analysis::RecipeSettings &recipe)
{
    if (!m_replay)
        return;
    m_replay->setAnalysisOptions(optionsOf(recipe));
}

void MainWindowReplay::openRecording()
{
    const QString path = choose(tr("Apri registrazione"));
    if (!path.isEmpty())
        openRecordingAt(path);
}

bool MainWindowReplay::openRecordingAt(const QString &path)
{
    const analysis::RecipeSettings &recipe = m_tabs.uniformity()->recipeEditor()->settings();
    auto replay = std::make_unique<ReplaySession>(m_window.clock());
    replay->setAnalysisOptions(optionsOf(recipe));
    QString why;
    if (!replay->open(path, &why)) {
        m_window.GUI_ShowMsgBoxError(
            tr("Il file %1 non è una registrazione: %2.").arg(QFileInfo(path).fileName(), why));
        return false;
    }
    if (m_replay)
        finish();
    m_replay = std::move(replay);

    // The views lay out the recording's configuration when the folder still
    // holds it; the one in force comes back at FINE LETTURA.
    AppState &state = m_window.state();
    m_liveCfg = state.Settings.Cfg;
    CfgInfo cfg = m_liveCfg;
    const QString cfgName = m_replay->source().header().configuration;
    // The recording's configuration is looked for quietly: when it is no
    // longer in the folder the one in force stands in for it.
    if (!cfgName.isEmpty() && cfgName != kNoCfgName)
        if (FileResult<CfgInfo> recorded = LoadCfg(m_window.folder(), cfgName); recorded)
            cfg = std::move(*recorded);
    state.Settings.Cfg = cfg;
    // The status bar says what the recording was made with, not what is set now.
    m_window.stbInfo()->setPanelText(2, cfgName.isEmpty() ? cfg.Name : cfgName);
    m_window.stbInfo()->setPanelText(4, replayPeriodText(m_replay->source().header().periodMs));

    m_page.GUI_PrepareTables(false, true);
    m_page.GUI_PrepareSingleView();
    m_page.GUI_PrepareGraph();
    // GRAFICO's time labels follow the rows' own times, not the live period.
    m_page.setGraphTimesFromRows(true);
    m_page.setMapTabAvailable(cfg.Name != kNoCfgName);
    m_page.selectFirstTab();
    m_compare->setConfiguration(cfg);
    m_tabs.trend()->setExportPlace(m_window.folder().logfiles(),
                                   QFileInfo(path).completeBaseName() + tr("-andamento", "file name suffix"),
                                   tr("Andamento — ") + QFileInfo(path).fileName());

    m_replay->setBar(m_bar);
    m_replay->setComparePanel(m_compare);
    // The tabs take the recording's rows, each with the history it needs.
    m_tabs.registerReplay(*m_replay, m_replay->source().header().periodMs.value_or(1000));

    m_window.showPage(frmMain::Page::LeggiTC);
    m_window.showCommandPanel(frmMain::PanelReading);
    m_window.cmdStartRec()->setEnabled(false);
    m_window.cmdStopRec()->setEnabled(false);
    m_window.cmdFineLettura()->setEnabled(true);
    m_window.showReplayCommands(true);
    m_bar->show();
    m_bar->raise();
    m_window.GUI_ShowMessage_Normal(tr("Riproduzione di ") + QFileInfo(path).fileName());
    emit recordingOpened(path);

    // A damaged recording is replayed as far as it could be read.
    const QString problem = m_replay->source().problemText();
    if (!problem.isEmpty())
        m_window.GUI_ShowMsgBoxError(problem);
    return true;
}

void MainWindowReplay::compareWithReference()
{
    if (!m_replay)
        return;
    const QString path = choose(tr("Confronta con una registrazione"));
    if (!path.isEmpty())
        compareWith(path);
}

bool MainWindowReplay::compareWith(const QString &path)
{
    if (!m_replay)
        return false;
    QString why;
    if (!m_replay->compareWith(path, &why)) {
        m_window.GUI_ShowMsgBoxError(
            tr("Il file %1 non è una registrazione: %2.").arg(QFileInfo(path).fileName(), why));
        return false;
    }
    m_page.tabLeggiTC()->setCurrentWidget(m_tabs.trend());
    m_compareWindow->adjustSize();
    // On a screen where the two do not fit side by side at their natural
    // width, the comparison narrows (its table scrolls, its map shrinks) so
    // that it still stands beside the main window, never over its commands.
    if (const QScreen *screen = m_window.screen()) {
        constexpr int kGapAndFrame = 8 + 12; // between the windows, and the manager's frame
        const int room =
            screen->availableGeometry().width() - m_window.frameGeometry().width() - kGapAndFrame;
        if (m_compareWindow->width() > room && room >= m_compareWindow->minimumSizeHint().width())
            m_compareWindow->resize(room, m_compareWindow->height());
    }
    m_compareWindow->show();
    // Beside the window, not over the chart the reference is drawn on.
    ShowBeside(&m_window, m_compareWindow);
    m_compareWindow->raise();
    return true;
}

void MainWindowReplay::setRunDetails(const QString &path, const report::RunDetails &details)
{
    const QString key = QFileInfo(path).canonicalFilePath();
    if (!key.isEmpty())
        m_runDetails[key] = details;
}

report::RunDetails MainWindowReplay::runDetails(const QString &path) const
{
    const auto found = m_runDetails.find(QFileInfo(path).canonicalFilePath());
    return found == m_runDetails.end() ? report::RunDetails{} : found->second;
}

void MainWindowReplay::writeReport()
{
    if (!m_replay)
        return;
    const QString recordingPath = m_replay->source().path();
    const QFileInfo recording(recordingPath);
    const QString suggested =
        recording.dir().filePath(recording.completeBaseName() + tr("-rapporto.pdf", "file name suffix"));
    QString pdf = chooseSave(suggested, tr("Salva rapporto"));
    if (pdf.isEmpty())
        return;
    // A PDF is named .pdf, so that its JSON gets a name of its own beside it.
    if (QFileInfo(pdf).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        pdf += QStringLiteral(".pdf");

    ReplayReportRequest request;
    request.recording = recordingPath;
    request.reference = m_replay->referencePath();
    // The map's configuration comes from the recording's own program folder
    // when it sits in one, as calorvue-report finds it; else from this one.
    if (report::programFolderOf(recordingPath).isEmpty())
        request.programDir = m_window.folder().path();
    request.options = m_replay->analysisOptions();
    request.pdfPath = pdf;
    request.details = runDetails(recordingPath);
    const QString clash = reportInputClash(request);
    if (!clash.isEmpty()) {
        m_window.GUI_ShowMsgBoxError(tr("Rapporto: ") + clash +
                                     tr(": è un file da leggere, non viene sovrascritto"));
        return;
    }
    // The PDF and the JSON beside it replace files of the operator's only when told to.
    QStringList existing;
    for (const QString &file : {pdf, reportJsonPath(pdf)})
        if (QFileInfo::exists(file))
            existing << QFileInfo(file).fileName();
    const QString question =
        existing.size() == 1
            ? tr("Il file %1 esiste già.\nSostituirlo?").arg(existing.value(0))
            : tr("I file %1 e %2 esistono già.\nSostituirli?").arg(existing.value(0), existing.value(1));
    if (!existing.isEmpty() && !confirm(question))
        return;

    // The message bar lets pending events run: a click already queued on the
    // replay's commands must not start another report or end the replay now.
    const std::array<QPushButton *, 3> commands{m_window.cmdConfronta(), m_window.cmdRapporto(),
                                                m_window.cmdFineLettura()};
    for (QPushButton *b : commands)
        b->setEnabled(false);
    m_window.GUI_ShowMessage_WorkInProgress(tr("Creazione del rapporto..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ReplayReportResult result = writeReplayReport(request);
    QApplication::restoreOverrideCursor();
    for (QPushButton *b : commands)
        b->setEnabled(true);

    QStringList written;
    if (result.pdfWritten)
        written << QFileInfo(pdf).fileName();
    if (result.jsonWritten)
        written << QFileInfo(result.jsonPath).fileName();
    if (written.isEmpty()) {
        m_window.GUI_CleanMessageBar();
    } else {
        const QString verdict = !result.pass   ? tr("nessun criterio")
                                : *result.pass ? tr("CONFORME")
                                               : tr("NON CONFORME");
        QString message = tr("Rapporto salvato: %1 · %2").arg(written.join(QStringLiteral(", ")), verdict);
        if (!result.notes.isEmpty())
            message += QStringLiteral(" (") + result.notes.join(QStringLiteral("; ")) + QLatin1Char(')');
        m_window.GUI_ShowMessage_Normal(message);
    }
    if (!result.problems.isEmpty())
        m_window.GUI_ShowMsgBoxError(tr("Rapporto: ") + result.problems.join(QLatin1Char('\n')));
}

void MainWindowReplay::finish()
{
    if (!m_replay)
        return;
    if (m_replay->controller())
        m_replay->controller()->pause();
    m_replay->clearReference();
    m_replay.reset();
    m_window.showReplayCommands(false);
    m_page.setGraphTimesFromRows(false);
    m_compareWindow->hide();
    m_bar->hide();
    m_tabs.replayEnded();
    m_tabs.trend()->setExportPlace(m_window.folder().logfiles(), QStringLiteral("andamento"));
    m_window.state().Settings.Cfg = m_liveCfg;
    m_window.UpdateStatusBar();
    m_window.picPanelLeggiTC()->hide();
    m_window.showCommandPanel(frmMain::PanelMain);
    m_window.GUI_CleanMessageBar();
}

} // namespace calorvue
