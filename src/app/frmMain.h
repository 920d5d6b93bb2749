#pragma once
#include "core/Clock.h"
#include "core/ErrorReporter.h"
#include "core/ProgramFolder.h"
#include "core/QtEventPump.h"
#include "core/Records.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QPushButton;
class QToolButton;

namespace calorvue {

class CfgPage;
class Frame3D;
class InstanceGuard;
class SettingsPage;
class StatusInfoBar;

// The main window: creating it runs the start-up, closing it ends the program.
// It owns the program-wide AppState and reports errors in the message box.
class frmMain : public QWidget, public ErrorReporter
{
    Q_OBJECT
public:
    // folder: the program folder. reporterOverride (tests): receives the
    // GUI_ShowMsgBoxError texts instead of the message box.
    explicit frmMain(const ProgramFolder &folder, ErrorReporter *reporterOverride = nullptr,
                     QWidget *parent = nullptr);
    ~frmMain() override;

    // True when another instance was running: the refusal has been shown and
    // the window must not be shown; the caller ends the process.
    bool startupRefused() const { return m_refused; }

    AppState &state() { return m_state; }
    const AppState &state() const { return m_state; }
    const ProgramFolder &folder() const { return m_folder; }
    const Clock &clock() const { return m_clock; }
    EventPump &pump() { return m_pump; }

    void GUI_ShowMsgBoxError(const QString &sMsgTextError) override;

    // Message bar (fra3DMsg); each lets pending events run once, so the bar is
    // repainted even when the caller then blocks.
    void GUI_CleanMessageBar();
    void GUI_ShowMessage_Normal(const QString &sMsgText);
    void GUI_ShowMessage_Recording(const QString &sMsgText);
    void GUI_ShowMessage_WorkInProgress(const QString &sMsgTextWorking);
    void GUI_ShowMessage_Error(const QString &sMsgTextError);
    Frame3D *messageBar() const { return m_msgBar; }

    // Pages in the page area (at most one shown) and command panels (one shown).
    enum class Page { None, Configurazione, Impostazioni, LeggiTC };
    void showPage(Page page);
    Page currentPage() const;
    enum CommandPanel { PanelMain = 0, PanelConfirm = 1, PanelReading = 2 };
    void showCommandPanel(int index);
    int currentCommandPanel() const;
    // The reading page's area below its "LEGGI TC" header, for the reading views.
    QWidget *readingPageBody() const { return m_readingBody; }
    QWidget *picPanelLeggiTC() const { return m_pageLeggiTC; }
    Frame3D *leggiTCHeader() const { return m_leggiTCHeader; }

    // Status panels 2, 4 and 6 from the settings in force.
    void UpdateStatusBar();

    QPushButton *cmdConfigurazione() const { return m_cmd[CmdConfigurazione]; }
    QPushButton *cmdImpostazioni() const { return m_cmd[CmdImpostazioni]; }
    QPushButton *cmdLetturaTC() const { return m_cmd[CmdLetturaTC]; }
    QPushButton *cmdEsci() const { return m_cmd[CmdEsci]; }
    QPushButton *cmdApriRegistrazione() const { return m_cmd[CmdApriRegistrazione]; }
    QPushButton *cmdConferma() const { return m_cmd[CmdConferma]; }
    QPushButton *cmdAnnulla() const { return m_cmd[CmdAnnulla]; }
    QPushButton *cmdStartRec() const { return m_cmd[CmdStartRec]; }
    QPushButton *cmdStopRec() const { return m_cmd[CmdStopRec]; }
    QPushButton *cmdFineLettura() const { return m_cmd[CmdFineLettura]; }
    QPushButton *cmdConfronta() const { return m_cmd[CmdConfronta]; }
    QPushButton *cmdRapporto() const { return m_cmd[CmdRapporto]; }
    // Shows or hides the replay's commands (CONFRONTA, RAPPORTO) with their frames.
    void showReplayCommands(bool shown);
    QToolButton *imgAbout() const { return m_imgAbout; }
    CfgPage *cfgPage() const { return m_cfgPage; }
    SettingsPage *settingsPage() const { return m_settingsPage; }
    StatusInfoBar *stbInfo() const { return m_stbInfo; }
    QWidget *commandPanel(int index) const { return m_panels[size_t(index)]; }
    bool unloadPollActive() const { return m_unloadPoll.isActive(); }

    // A session is starting, running or being wound up: closing then asks first
    // and waits, and the status-bar shortcuts do nothing. The session wiring
    // tells the window through this predicate.
    void setSessionBusy(std::function<bool()> busy) { m_sessionBusy = std::move(busy); }
    bool sessionBusy() const;

public slots:
    void cmdConfigurazione_Click();
    void cmdImpostazioni_Click();
    void cmdConferma_Click();
    void cmdAnnulla_Click();
    void cmdEsci_Click();
    void imgAbout_Click();
    void stbInfo_PanelDblClick(int panel);

signals:
    // Commands that the session control handles.
    void letturaTCClicked();
    void apriRegistrazioneClicked();
    void startRecClicked();
    void stopRecClicked();
    void fineLetturaClicked();
    void confrontaClicked();
    void rapportoClicked();
    void calibrazioneClicked();
    // The window is about to close for good (after the close check let it go):
    // the last moment to close a recording.
    void closingProgram();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum Cmd {
        CmdConfigurazione,
        CmdImpostazioni,
        CmdLetturaTC,
        CmdEsci,
        CmdConferma,
        CmdAnnulla,
        CmdStartRec,
        CmdStopRec,
        CmdFineLettura,
        CmdApriRegistrazione,
        CmdConfronta,
        CmdRapporto,
        CmdCalibrazione,
        CmdCount
    };

    // frmMainLayout.cpp
    void buildShell();
    void buildCommandPanels();
    void layoutShell();

    // frmMain.cpp
    bool initialiseStep();
    void loadStep();
    void showInstanceRefusal();
    void unloadPollTick();
    void confirmExit();
    void setMessageLook(int look, const QString &text);

    ProgramFolder m_folder;
    ErrorReporter *m_reporterOverride;
    SystemClock m_clock;
    QtEventPump m_pump;
    AppState m_state;
    std::unique_ptr<InstanceGuard> m_instance;
    bool m_refused = false;
    bool m_exitConfirmed = false;
    QPointer<QWidget> m_exitQuestion;
    std::function<bool()> m_sessionBusy;
    bool m_waitCursor = false;
    QTimer m_unloadPoll;

    QWidget *m_title = nullptr;
    Frame3D *m_titleFrame = nullptr;
    QToolButton *m_imgAbout = nullptr;
    QWidget *m_pageArea = nullptr;
    std::array<QWidget *, 3> m_panels{};
    std::array<QPushButton *, CmdCount> m_cmd{};
    CfgPage *m_cfgPage = nullptr;
    SettingsPage *m_settingsPage = nullptr;
    QWidget *m_pageLeggiTC = nullptr;
    QWidget *m_readingBody = nullptr;
    Frame3D *m_leggiTCHeader = nullptr;
    Frame3D *m_msgBar = nullptr;
    StatusInfoBar *m_stbInfo = nullptr;
};

} // namespace calorvue
