#pragma once
#include "acquisition/QtSerialLink.h"
#include "archive/RecordingArchiver.h"
#include "session/SessionControl.h"
#include "session/SessionUi.h"
#include "session/SleepInhibitor.h"

#include <QElapsedTimer>
#include <QObject>
#include <QToolButton>
#include <memory>

namespace calorvue {

class MainWindowAlarms;
class MainWindowArchive;
class MainWindowCalibration;
class MainWindowReplay;
class ReadingTabs;
class frmMain;
class ReadingPage;
class RunDetailsPanel;

// Puts the reading views into the main window's reading page and connects the
// window's session commands (LEGGI TC, recording, FINE LETTURA, exit) to the
// session control, with the serial port that the window owns. As a strip
// beside the tabs (ReadingTabs registers it) it keeps the reading page's
// recording line up to date.
class MainWindowSession final : public QObject, public SessionUi, public ReadingSink
{
    Q_OBJECT
public:
    explicit MainWindowSession(frmMain &window);
    ~MainWindowSession() override;

    ReadingPage *readingPage() const { return m_page; }
    MainWindowReplay *replay() const { return m_replay; }
    MainWindowAlarms *alarms() const { return m_alarms; }
    MainWindowArchive *archivePages() const { return m_archivePages; }
    MainWindowCalibration *calibration() const { return m_calibration; }
    RunDetailsPanel *runDetails() const { return m_details; }
    QToolButton *runDetailsButton() const { return m_detailsButton; }
    ReadingTabs *tabs() const { return m_tabs; }
    SessionControl &session() { return *m_session; }
    QtSerialLink &port() { return m_port; }
    archive::RecordingArchiver &archiver() { return *m_archiver; }

    // SessionUi
    void setMainCommandsEnabled(bool enabled) override;
    void setAboutEnabled(bool enabled) override;
    void setRecordingCommands(bool startRec, bool stopRec, bool fineLettura) override;
    void GUI_CleanMessageBar() override;
    void GUI_ShowMessage_Normal(const QString &sMsgText) override;
    void GUI_ShowMessage_Recording(const QString &sMsgText) override;
    void GUI_ShowMessage_WorkInProgress(const QString &sMsgTextWorking) override;
    void GUI_ShowMessage_Error(const QString &sMsgTextError) override;
    void prepareViewsForSession(bool mapAvailable) override;
    void selectFirstViewTab() override;
    void setReadingPageVisible(bool visible) override;
    void setMainPanelVisible(bool visible) override;
    void setReadingPanelVisible(bool visible) override;
    void recordingChanged() override;
    // Hands the closed recording to the archiver, off the event loop's path.
    void recordingClosed(const QString &path) override;
    // SessionUi and ReadingSink both: the status bar's port panel says when
    // the link is lost.
    void linkChanged(bool lost) override;

    // ReadingSink: after the pass's row has been written.
    void passEnded(const PassRecord &pass) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmMain &m_window;
    QElapsedTimer m_mainPanelShown;
    // The offsets in force when the recording named started.
    QString m_offsetsOf;
    ChannelTable<double> m_offsetsInForce;
    QtSerialLink m_port;
    SystemSleepInhibitor m_sleep; // before the session, which holds it while recording
    ReadingPage *m_page = nullptr;
    ReadingTabs *m_tabs = nullptr;
    MainWindowReplay *m_replay = nullptr;
    MainWindowAlarms *m_alarms = nullptr;
    MainWindowArchive *m_archivePages = nullptr;
    MainWindowCalibration *m_calibration = nullptr;
    RunDetailsPanel *m_details = nullptr;
    QToolButton *m_detailsButton = nullptr;
    std::unique_ptr<SessionControl> m_session;
    // Last, so that it is destroyed first: it waits for a recording closed at
    // the exit to be archived.
    std::unique_ptr<archive::RecordingArchiver> m_archiver;
};

} // namespace calorvue
