/*
 * Runs the main window's start-up, switches its pages and command panels, drives the message bar
 * and decides when the window may close. The constructor builds the controls, then initialiseStep
 * takes the single-instance guard and reads the bench flags, and only if that succeeds loadStep
 * reads parameters and configuration into m_state and fills the pages and the status bar. The
 * command buttons change which page and which command panel is visible: CONFERMA writes the
 * visible page back to m_state and to files, while ANNULLA only hides. Closing goes through at
 * once when no session is busy; otherwise a non-blocking question is asked, and on Yes a stop is
 * requested and a 10 ms timer polls sessionBusy until close can be tried again.
 */
#include "app/frmMain.h"

#include "app/ArchiveSettingBox.h"
#include "app/CfgPage.h"
#include "app/InstanceGuard.h"
#include "app/LanguageSettingBox.h"
#include "app/MessageBarLooks.h"
#include "app/SettingsPage.h"
#include "app/StatusInfoBar.h"
#include "app/frmAboutExp.h"
#include "core/AppVersion.h"
#include "core/CfgName.h"
#include "core/SamplingPeriod.h"
#include "files/BenchFlagsFile.h"
#include "files/CfgFile.h"
#include "files/ParamFile.h"
#include "files/ProgramIni.h"
#include "files/ReconnectSettings.h"
#include "msgbox/MsgBoxError.h"
#include "ui/Frame3D.h"
#include "ui/FramedPlacement.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace calorvue {

frmMain::frmMain(const ProgramFolder &folder, ErrorReporter *reporterOverride, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_folder(folder), m_reporterOverride(reporterOverride), m_pump(m_clock)
{
    // The poll runs only after confirmExit; a short precise interval keeps the gap small between
    // the session going idle and the window closing.
    m_unloadPoll.setInterval(10);
    m_unloadPoll.setTimerType(Qt::PreciseTimer);
    connect(&m_unloadPoll, &QTimer::timeout, this, &frmMain::unloadPollTick);

    buildShell();
    // On refusal close() has already been called, and loadStep is skipped so no parameters or
    // configuration are read and no file errors are shown.
    if (!initialiseStep())
        return;
    loadStep();
}

frmMain::~frmMain()
{
    // confirmExit sets an application-wide override cursor; if the window is destroyed while the
    // poll is still waiting, it is popped here so it does not outlive the window.
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
}

// Instance guard, then the bench flags.
bool frmMain::initialiseStep()
{
    m_instance = std::make_unique<InstanceGuard>(m_folder);
    if (!m_instance->acquire()) {
        // m_refused feeds startupRefused(), keeps closeEvent from emitting closingProgram, and
        // makes changeEvent quit if the window ever becomes active.
        m_refused = true;
        showInstanceRefusal();
        // Lets the close check pass the window without a question.
        m_state.Session.AcquisitionIdle = true;
        // closeEvent accepts at once, because AcquisitionIdle was just set and no busy predicate
        // has been installed yet.
        close();
        return false;
    }
    m_state.Bench = ReadBenchFlags(m_folder);
    return true;
}

void frmMain::showInstanceRefusal()
{
    // Qt lays out lines at LF; the CRs of the message are only line ends.
    QString text = instanceRefusalText();
    text.remove(QLatin1Char('\r'));
    QMessageBox box(QMessageBox::Warning, instanceRefusalTitle(), text.trimmed(), QMessageBox::Ok);
    box.exec();
}

void frmMain::loadStep()
{
    setWindowTitle(AppTitle() + QCoreApplication::translate("frmMain", " - Ver. ") + AppVersionText(true));
    // 800 x 600 outside, centred; corrected again once the window manager has framed it.
    (new FramedPlacement(this, QSize(800, 600), 50, 50))->apply();

    // Both pages are initialised before any file is read, because the configuration fallback below
    // depends on the record that InitCfgPage leaves selected.
    m_cfgPage->InitCfgPage();
    m_settingsPage->InitSettingsPage();
    // The reading views lay out their tables when they are put on the reading page.

    AppSettings &settings = m_state.Settings;
    // A failed parameter load is only reported; start-up continues with whatever settings holds,
    // and the settings page is filled from it either way.
    if (FileStatus params = LoadAppParams(m_folder, settings); !params)
        GUI_ShowMsgBoxError(params.error().boxText());
    m_settingsPage->LoadSettingsPage(settings);

    // A missing or invalid configuration leaves SelectedCfg at the "(nessuna)"
    // record that InitCfgPage put there, and that comes into force.
    if (FileResult<CfgInfo> cfg = LoadCfg(m_folder, settings.Cfg.Name); cfg)
        m_cfgPage->SelectedCfg() = std::move(*cfg);
    else
        GUI_ShowMsgBoxError(cfg.error().boxText());
    // This runs in both branches, so the configuration in force is always the page's selected
    // record: either the loaded one or the fallback.
    settings.Cfg = m_cfgPage->SelectedCfg();
    m_cfgPage->ShowCfgInfo(settings.Cfg, true);

    UpdateStatusBar();
    m_state.resetAfterLoad();
}

void frmMain::UpdateStatusBar()
{
    const AppSettings &s = m_state.Settings;
    // Panels 2, 4 and 6 are the same numbers that stbInfo_PanelDblClick maps to configuration,
    // sampling time and COM port; for example, CommPort 3 shows "COM3".
    m_stbInfo->setPanelText(2, shownCfgName(s.Cfg.Name));
    m_stbInfo->setPanelText(4, SamplingValueText(s.SamplingIndex) + QLatin1Char(' ') +
                                   SamplingUnitText(s.SamplingIndex));
    m_stbInfo->setPanelText(6, QStringLiteral("COM") + QString::number(s.CommPort));
}

void frmMain::GUI_ShowMsgBoxError(const QString &sMsgTextError)
{
    // When an override is given it takes every error text, so no modal box is opened.
    if (m_reporterOverride) {
        m_reporterOverride->GUI_ShowMsgBoxError(sMsgTextError);
        return;
    }
    ShowMsgBoxError(this, sMsgTextError);
}

// --- message bar ---

void frmMain::setMessageLook(int look, const QString &text)
{
    ApplyMessageLook(*m_msgBar, MessageLook(look), text);
    m_msgBar->repaint();
    m_pump.yieldOnce();
}

void frmMain::GUI_CleanMessageBar()
{
    ApplyCleanLook(*m_msgBar);
    m_msgBar->repaint();
    m_pump.yieldOnce();
}

void frmMain::GUI_ShowMessage_Normal(const QString &sMsgText)
{
    setMessageLook(int(MessageLook::Normal), sMsgText);
}

void frmMain::GUI_ShowMessage_Recording(const QString &sMsgText)
{
    setMessageLook(int(MessageLook::Recording), sMsgText);
}

void frmMain::GUI_ShowMessage_WorkInProgress(const QString &sMsgTextWorking)
{
    setMessageLook(int(MessageLook::WorkInProgress), sMsgTextWorking);
}

void frmMain::GUI_ShowMessage_Error(const QString &sMsgTextError)
{
    setMessageLook(int(MessageLook::Error), sMsgTextError);
}

// --- pages and panels ---

void frmMain::showPage(Page page)
{
    // Page::None hides all three pages; any other value leaves exactly one visible.
    m_cfgPage->setVisible(page == Page::Configurazione);
    m_settingsPage->setVisible(page == Page::Impostazioni);
    m_pageLeggiTC->setVisible(page == Page::LeggiTC);
}

frmMain::Page frmMain::currentPage() const
{
    // isVisibleTo(this) judges visibility relative to the window, so the answer holds even while
    // the window itself is hidden or minimised.
    if (m_cfgPage->isVisibleTo(this))
        return Page::Configurazione;
    if (m_settingsPage->isVisibleTo(this))
        return Page::Impostazioni;
    if (m_pageLeggiTC->isVisibleTo(this))
        return Page::LeggiTC;
    return Page::None;
}

void frmMain::showCommandPanel(int index)
{
    // An index outside 0..2, such as -1, hides every panel.
    for (int i = 0; i < int(m_panels.size()); ++i)
        m_panels[size_t(i)]->setVisible(i == index);
}

void frmMain::showReplayCommands(bool shown)
{
    // The frames are hidden rather than the buttons, so each border goes with its button.
    for (Cmd cmd : {CmdConfronta, CmdRapporto, CmdCalibrazione})
        m_cmd[cmd]->parentWidget()->setVisible(shown);
    // A replay records nothing: the recording commands' bright frames go flat
    // and grey like the disabled commands they hold, and come back after.
    for (auto [cmd, rgb] : {std::pair{CmdStartRec, 0x00C000u}, std::pair{CmdStopRec, 0xC00000u}}) {
        // If the parent is not a Frame3D, the restyling is skipped. With shown true both frames
        // take grey 0xA8A8A8 and border type 9; with shown false they return to 0x00C000 and
        // 0xC00000 with border type 1, the colours buildCommandPanels gave them.
        if (auto *frame = qobject_cast<Frame3D *>(m_cmd[cmd]->parentWidget())) {
            const quint32 colour = storedFromRgb(shown ? 0xA8A8A8u : rgb);
            frame->setBordertype(shown ? 9 : 1);
            frame->setBackcolor(colour);
            frame->setFillcolor(colour);
        }
    }
}

int frmMain::currentCommandPanel() const
{
    // Returns the first visible panel, or -1 when none is visible.
    for (int i = 0; i < int(m_panels.size()); ++i) {
        if (m_panels[size_t(i)]->isVisibleTo(this))
            return i;
    }
    return -1;
}

void frmMain::cmdConfigurazione_Click()
{
    // The list is refreshed and the configuration in force is redisplayed on each opening, so an
    // earlier choice that was never confirmed does not linger.
    m_cfgPage->RefreshCfgList();
    m_cfgPage->ShowCfgInfo(m_state.Settings.Cfg, true);
    showPage(Page::Configurazione);
    showCommandPanel(PanelConfirm);
}

void frmMain::cmdImpostazioni_Click()
{
    // The page is refilled from m_state on each opening, so edits dropped by ANNULLA are gone.
    m_settingsPage->LoadSettingsPage(m_state.Settings);
    // When no screen is known, the window's own size stands in for the available area; the scale
    // is QT_SCALE_FACTOR when it is set, otherwise 1.0.
    m_settingsPage->LoadDisplaySize(
        m_folder, frameGeometry().size(), screen() ? screen()->availableGeometry().size() : size(),
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                                     : 1.0);
    m_settingsPage->LoadReconnect(LoadReconnectSettings(m_folder));
    m_settingsPage->archiveBox()->load(m_folder);
    m_settingsPage->languageBox()->load(m_folder);
    showPage(Page::Impostazioni);
    showCommandPanel(PanelConfirm);
}

void frmMain::cmdConferma_Click()
{
    // The main panel comes back first. Each page is then checked on its own, but showPage leaves
    // at most one visible, so only one of the two blocks runs.
    showCommandPanel(PanelMain);
    if (m_cfgPage->isVisibleTo(this)) {
        // Only the name can have changed, so only status panel 2 is refreshed, not the whole bar.
        m_state.Settings.Cfg = m_cfgPage->SelectedCfg();
        if (FileStatus saved = SaveAppParams(m_folder, m_state.Settings); !saved)
            GUI_ShowMsgBoxError(saved.error().boxText());
        m_stbInfo->setPanelText(2, shownCfgName(m_state.Settings.Cfg.Name));
        m_cfgPage->hide();
    }
    if (m_settingsPage->isVisibleTo(this)) {
        // Each save reports its own failure and the later saves still run. Only the display-size
        // failure goes to the message bar instead of a box.
        m_settingsPage->ApplySettingsPage(m_state.Settings);
        if (FileStatus saved = SaveAppParams(m_folder, m_state.Settings); !saved)
            GUI_ShowMsgBoxError(saved.error().boxText());
        if (!SaveReconnectSettings(m_folder, m_settingsPage->reconnect()))
            GUI_ShowMsgBoxError(systemFailureText(
                QCoreApplication::translate("frmMain", "Impossibile salvare ") + programIniPath(m_folder)));
        UpdateStatusBar();
        // The same error string is passed to the three saves that follow.
        QString error;
        if (!m_settingsPage->SaveDisplaySize(m_folder, &error))
            GUI_ShowMessage_Error(
                QCoreApplication::translate("frmMain", "Dimensione della finestra non salvata: ") + error);
        if (!m_settingsPage->archiveBox()->save(m_folder, &error))
            GUI_ShowMsgBoxError(
                systemFailureText(QCoreApplication::translate("frmMain", "Impossibile salvare ") + error));
        if (!m_settingsPage->languageBox()->save(m_folder, &error))
            GUI_ShowMsgBoxError(systemFailureText(error));
        m_settingsPage->hide();
    }
}

void frmMain::cmdAnnulla_Click()
{
    showCommandPanel(PanelMain);
    // Both pages are hidden without applying anything, so m_state keeps the last confirmed
    // settings.
    m_cfgPage->hide();
    m_settingsPage->hide();
}

void frmMain::cmdEsci_Click()
{
    close();
}

void frmMain::imgAbout_Click()
{
    // The dialog is modal and lives on the stack, so it is destroyed once exec returns.
    frmAboutExp about(this);
    about.exec();
}

void frmMain::stbInfo_PanelDblClick(int panel)
{
    // Nothing while the reading page is on show or a session is being started:
    // a settings page must not open beside a running session.
    if (m_pageLeggiTC->isVisibleTo(this) || !m_cmd[CmdConfigurazione]->isEnabled() || sessionBusy())
        return;
    // cmdAnnulla_Click runs first so that any page already open is hidden, with its edits dropped,
    // before the target page opens. For example, a double click on panel 6 opens the settings with
    // focus on the COM port box.
    switch (panel) {
    case 2:
        cmdAnnulla_Click();
        cmdConfigurazione_Click();
        break;
    case 4:
        cmdAnnulla_Click();
        cmdImpostazioni_Click();
        m_settingsPage->txtSamplingTime()->setFocus(Qt::OtherFocusReason);
        break;
    case 6:
        cmdAnnulla_Click();
        cmdImpostazioni_Click();
        m_settingsPage->cboCommPort()->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

// --- activate step and close check ---

void frmMain::changeEvent(QEvent *event)
{
    // Second guard behind the refusal: a refused instance never stays active.
    if (event->type() == QEvent::ActivationChange && m_refused && isActiveWindow()) {
        // exit(0) ends the event loop with code 0; hide() first keeps the refused window off
        // screen meanwhile.
        hide();
        QCoreApplication::exit(0);
    }
    QWidget::changeEvent(event);
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Runs after the base handler so the new width() and height() are in place.
    layoutShell();
}

bool frmMain::sessionBusy() const
{
    // With no predicate installed, only the AcquisitionIdle flag decides.
    return !m_state.Session.AcquisitionIdle || (m_sessionBusy && m_sessionBusy());
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!sessionBusy()) {
        // Stops the poll in case this close came from the poll or from elsewhere while it was
        // running.
        m_unloadPoll.stop();
        // A refused instance never loaded anything, so closingProgram is kept for a window that
        // started fully.
        if (!m_refused)
            emit closingProgram();
        event->accept();
        return;
    }
    event->ignore();
    // m_exitQuestion is a QPointer and becomes null once the box deletes itself, so after No a
    // later close asks again; after Yes, m_exitConfirmed stops new questions while the poll waits.
    if (m_exitConfirmed || m_exitQuestion)
        return; // already asking, or already waiting for the cycle to stop
    // The question does not block: the cycle keeps reading (and recording, on
    // its schedule) while the operator decides.
    auto *box = new QMessageBox(QMessageBox::Question, AppTitle(),
                                QCoreApplication::translate("frmMain", "Sei sicuro di voler uscire?"),
                                QMessageBox::Yes | QMessageBox::No, this);
    // The box frees itself once answered; No is the default so that Enter does not end the
    // program.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDefaultButton(QMessageBox::No);
    m_exitQuestion = box;
    // finished also fires for No and for Escape; only Yes goes on to confirmExit.
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->clickedButton() == box->button(QMessageBox::Yes))
            confirmExit();
    });
    // open() is window-modal and returns at once, unlike exec(), so the event loop and the session
    // keep running.
    box->open();
}

void frmMain::confirmExit()
{
    m_exitConfirmed = true;
    // Disabling the window blocks every command while the session winds down.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
    // Sets the session's stop flag; the poll then waits for sessionBusy to turn false.
    m_state.Session.StopRequested = true;
    m_unloadPoll.start();
}

void frmMain::unloadPollTick()
{
    if (sessionBusy())
        return;
    m_unloadPoll.stop();
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
    // closeEvent runs again, now finds no session busy, emits closingProgram and accepts.
    close();
}

} // namespace calorvue
