#include "app/MainWindowSession.h"

#include "app/MainWindowAlarms.h"
#include "app/MainWindowArchive.h"
#include "app/MainWindowCalibration.h"
#include "app/MainWindowReplay.h"
#include "app/ReadingTabs.h"
#include "app/StatusInfoBar.h"
#include "app/frmMain.h"
#include "files/OffsetsInForce.h"
#include "ui/Frame3D.h"
#include "uniformity/UniformityTab.h"
#include "views/ReadingPage.h"
#include "views/RecordingLine.h"
#include "views/RunDetailsPanel.h"
#include "views/TrendTab.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

namespace calorvue {

MainWindowSession::MainWindowSession(frmMain &window) : QObject(&window), m_window(window)
{
    QWidget *body = window.readingPageBody();
    m_page = new ReadingPage(window.state(), window.pump(), body);
    m_page->setGeometry(ReadingPage::placeInPage().translated(-body->x(), -body->y()));
    m_page->GUI_PrepareTables(true, false);
    // The recording line stands in the page's header, right of its caption:
    // the six tabs keep the whole tab bar.
    Frame3D *header = window.leggiTCHeader();
    QWidget *line = m_page->lblRegistrazione();
    line->setParent(header);
    const int captionRight =
        (header->width() + header->fontMetrics().horizontalAdvance(header->caption())) / 2;
    const int left = captionRight + 16;
    // The run's details (wafer, station, lot, comment) open from the header,
    // over the views, and stay editable while recording.
    line->setGeometry(left, 3, header->width() - 6 - left, header->height() - 6);
    m_detailsButton = new QToolButton(header);
    m_detailsButton->setObjectName(QStringLiteral("cmdDettagliProva"));
    m_detailsButton->setText(QCoreApplication::translate("MainWindowSession", "Dettagli"));
    m_detailsButton->setCheckable(true);
    m_detailsButton->setAccessibleName(
        QCoreApplication::translate("MainWindowSession", "Dettagli della prova"));
    m_detailsButton->setAccessibleDescription(QCoreApplication::translate(
        "MainWindowSession",
        "Wafer, stazione, lotto e commento che entrano nell'archivio con la registrazione"));
    // At the header's left end: the recording line keeps all the room right
    // of the caption. As wide as its word in the header's font, whatever the language.
    const int buttonWidth =
        std::max(64, m_detailsButton->fontMetrics().horizontalAdvance(m_detailsButton->text()) + 16);
    m_detailsButton->setGeometry(6, 3, buttonWidth, header->height() - 6);
    m_details = new RunDetailsPanel(window.picPanelLeggiTC());
    m_details->load(window.folder());
    m_details->resize(300, m_details->sizeHint().height());
    m_details->move(window.picPanelLeggiTC()->width() - m_details->width() - 4, header->height() + 2);
    m_details->hide();
    connect(m_detailsButton, &QToolButton::toggled, this, [this](bool on) {
        m_details->showSettings(m_window.state().Settings.Equipment, m_window.state().Settings.Operator);
        m_details->setVisible(on);
        if (on) {
            m_details->raise();
            m_details->txtWafer()->setFocus();
        } else {
            m_details->save(m_window.folder());
        }
    });
    m_tabs = new ReadingTabs(window.state(), window.folder(), *m_page, this);
    // A recipe file that could not be read (the tab then has no recipe) is
    // said on the message bar, at start-up and whenever it is read again.
    UniformityTab *uniformity = m_tabs->uniformity();
    connect(uniformity, &UniformityTab::recipeNoteChanged, this,
            [this](const QString &note) { m_window.GUI_ShowMessage_Error(note); });
    if (!uniformity->recipeNote().isEmpty())
        m_window.GUI_ShowMessage_Error(uniformity->recipeNote());

    // A failure to archive is said on the message bar; the recording is whole.
    m_archiver = std::make_unique<archive::RecordingArchiver>(window.folder());
    connect(m_archiver.get(), &archive::RecordingArchiver::archived, this,
            [this](const QString &, const QString &note) {
                if (!note.isEmpty())
                    m_window.GUI_ShowMessage_Error(note);
            });
    m_session = std::make_unique<SessionControl>(window.state(), window.folder(), window.clock(),
                                                 window.pump(), window, m_port, *this, this);
    m_session->setSleepInhibitor(&m_sleep, [](const QString &note) {
        std::fputs((QStringLiteral("calorvue: ") + note + QLatin1Char('\n')).toUtf8().constData(), stderr);
    });
    connect(&window, &frmMain::letturaTCClicked, this, [this] { m_session->cmdLetturaTC_Click(); });
    connect(&window, &frmMain::startRecClicked, this, [this] { m_session->cmdStartRec_Click(); });
    connect(&window, &frmMain::stopRecClicked, this, [this] { m_session->cmdStopRec_Click(); });
    connect(&window, &frmMain::fineLetturaClicked, this, [this] {
        if (m_replay->active()) {
            m_replay->finish();
            m_mainPanelShown.start();
            return;
        }
        m_session->cmdFineLettura_Click();
    });

    m_replay = new MainWindowReplay(window, *m_page, *m_tabs, this);
    // The alarms' strip, channel marks, NOTA and the marks on ANDAMENTO.
    m_alarms = new MainWindowAlarms(window, m_session->events(), *m_page, *uniformity, *m_replay, this);
    // The tabs follow the live session; the recording line and the alarms
    // beside them after the page's views, once the pass's row has been written.
    m_tabs->registerLive(m_session->cycle(), {this, m_alarms});
    connect(&window, &frmMain::apriRegistrazioneClicked, this, [this] { m_replay->openRecording(); });
    connect(&window, &frmMain::closingProgram, this, [this] { m_session->finishBeforeExit(); });
    window.setSessionBusy([this] { return m_session->sessionActive(); });

    // ARCHIVIO on the main panel, its page and its commands.
    m_archivePages = new MainWindowArchive(window, *m_replay, *m_archiver, this);
    // CALIBRAZIONE on the main panel and on the reading panel in replay.
    m_calibration = new MainWindowCalibration(window, *m_replay, *m_tabs, this);

    for (QPushButton *b : {window.cmdConfigurazione(), window.cmdImpostazioni(), window.cmdLetturaTC(),
                           window.cmdApriRegistrazione(), window.cmdEsci(), m_archivePages->cmdArchivio(),
                           m_calibration->cmdCalibrazione()})
        b->installEventFilter(this);
}

bool MainWindowSession::eventFilter(QObject *watched, QEvent *event)
{
    // FINE LETTURA stands where ESCI stands, AVVIA and FERMA REGISTRAZIONE where
    // CONFIGURAZIONE and IMPOSTAZIONI do: the second click of a double click on
    // the reading panel must not land on the main panel that comes back.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (m_mainPanelShown.isValid() && m_mainPanelShown.elapsed() < QApplication::doubleClickInterval())
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

MainWindowSession::~MainWindowSession() = default;

void MainWindowSession::setMainCommandsEnabled(bool enabled)
{
    for (QPushButton *b : {m_window.cmdConfigurazione(), m_window.cmdImpostazioni(), m_window.cmdLetturaTC(),
                           m_window.cmdApriRegistrazione(), m_window.cmdEsci(), m_archivePages->cmdArchivio(),
                           m_calibration->cmdCalibrazione()})
        b->setEnabled(enabled);
}

void MainWindowSession::setAboutEnabled(bool enabled)
{
    m_window.imgAbout()->setEnabled(enabled);
}

void MainWindowSession::setRecordingCommands(bool startRec, bool stopRec, bool fineLettura)
{
    m_window.cmdStartRec()->setEnabled(startRec);
    m_window.cmdStopRec()->setEnabled(stopRec);
    m_window.cmdFineLettura()->setEnabled(fineLettura);
}

void MainWindowSession::GUI_CleanMessageBar()
{
    m_window.GUI_CleanMessageBar();
}
void MainWindowSession::GUI_ShowMessage_Normal(const QString &t)
{
    m_window.GUI_ShowMessage_Normal(t);
}
void MainWindowSession::GUI_ShowMessage_Recording(const QString &t)
{
    m_window.GUI_ShowMessage_Recording(t);
}
void MainWindowSession::GUI_ShowMessage_WorkInProgress(const QString &t)
{
    m_window.GUI_ShowMessage_WorkInProgress(t);
}
void MainWindowSession::GUI_ShowMessage_Error(const QString &t)
{
    m_window.GUI_ShowMessage_Error(t);
}

void MainWindowSession::prepareViewsForSession(bool mapAvailable)
{
    m_page->GUI_PrepareTables(false, true);
    m_page->GUI_PrepareSingleView();
    m_page->GUI_PrepareGraph();
    m_page->setMapTabAvailable(mapAvailable);
    // A new session's chart has no recording's name until one opens.
    m_tabs->trend()->setExportPlace(m_window.folder().logfiles(), QStringLiteral("andamento"));
}

void MainWindowSession::selectFirstViewTab()
{
    m_page->selectFirstTab();
}

void MainWindowSession::setReadingPageVisible(bool visible)
{
    m_window.picPanelLeggiTC()->setVisible(visible);
}

void MainWindowSession::setMainPanelVisible(bool visible)
{
    if (visible)
        m_mainPanelShown.start();
    m_window.commandPanel(frmMain::PanelMain)->setVisible(visible);
}

void MainWindowSession::setReadingPanelVisible(bool visible)
{
    m_window.commandPanel(frmMain::PanelReading)->setVisible(visible);
}

void MainWindowSession::recordingChanged()
{
    const RecordingProgress progress = m_session->recordingProgress();
    m_page->showRecording(progress);
    // The live chart, exported during the recording or after it, is offered
    // under the recording's name, as a replayed one is.
    if (progress.open && !progress.fileName.isEmpty()) {
        // The offsets this session read at LEGGI TC, which the recording's
        // values go through: the archive keeps them with the run.
        if (m_offsetsOf != progress.fileName) {
            m_offsetsOf = progress.fileName;
            m_offsetsInForce = offsetsAsWritten(m_window.state().Channels.ChannelOffsets);
        }
        m_tabs->trend()->setExportPlace(
            m_window.folder().logfiles(),
            QFileInfo(progress.fileName).completeBaseName() +
                QCoreApplication::translate("MainWindowSession", "-andamento", "file name suffix"),
            QCoreApplication::translate("MainWindowSession", "Andamento — ") + progress.fileName);
    }
}

void MainWindowSession::recordingClosed(const QString &path)
{
    // What the panel says when the recording closes; kept for the next run.
    m_details->save(m_window.folder());
    const bool known = QFileInfo(path).fileName() == m_offsetsOf;
    m_archiver->archive(path, m_details->details(), known ? std::optional(m_offsetsInForce) : std::nullopt);
    m_offsetsOf.clear();
    // A report made of it in this window says what the panel said.
    m_replay->setRunDetails(path, m_details->details());
}

void MainWindowSession::passEnded(const PassRecord &)
{
    m_page->showRecording(m_session->recordingProgress());
}

void MainWindowSession::linkChanged(bool lost)
{
    m_window.UpdateStatusBar();
    if (lost) {
        StatusInfoBar *bar = m_window.stbInfo();
        bar->setPanelText(6, bar->panelText(6) + QCoreApplication::translate("MainWindowSession", " perso"));
    }
}

} // namespace calorvue
