#include "session/SessionControl.h"

#include "files/ReconnectSettings.h"

#include <QFileInfo>

namespace calorvue {

SessionControl::SessionControl(AppState &state, const ProgramFolder &folder, const Clock &clock,
                               EventPump &pump, ErrorReporter &reporter, SerialLink &port, SessionUi &ui,
                               QObject *parent)
    : QObject(parent), m_state(state), m_pump(pump), m_ui(ui), m_folder(folder),
      m_start(state, folder, clock, pump, reporter, port, &ui), m_linkBar(state, ui)
{
    m_start.cycle().addSink(&m_linkBar);
    m_starter.setSingleShot(true);
    m_starter.setInterval(1);
    m_starter.setTimerType(Qt::PreciseTimer);
    connect(&m_starter, &QTimer::timeout, this, &SessionControl::tmrStarter_Timer);
    m_monitor.setInterval(100);
    m_monitor.setTimerType(Qt::PreciseTimer);
    connect(&m_monitor, &QTimer::timeout, this, &SessionControl::tmrEventMonitor_Timer);
}

bool SessionControl::sessionActive() const
{
    return m_starting || m_restoring || m_starter.isActive() || m_monitor.isActive() ||
           !m_state.Session.AcquisitionIdle;
}

void SessionControl::cmdLetturaTC_Click()
{
    if (sessionActive())
        return;
    m_starting = true;
    // A confirmed exit while the instrument is searched raises the stop
    // request: then no session starts.
    m_state.Session.StopRequested = false;
    m_ui.setMainCommandsEnabled(false);
    m_ui.setAboutEnabled(false);
    m_ui.setRecordingCommands(true, false, true);

    bool started = false;
    // Taken at each start: IMPOSTAZIONI cannot be reached during a session.
    m_start.setReconnectMs(LoadReconnectSettings(m_folder).keepTryingMs());
    if (m_start.start() == SessionStarter::Start::OffsetsRefused) {
        m_ui.GUI_CleanMessageBar();
    } else {
        if (m_start.instrumentReady() && !m_state.Session.StopRequested) {
            m_ui.prepareViewsForSession(m_state.Settings.Cfg.Name != kNoCfgName);
            m_ui.setReadingPageVisible(true);
            m_ui.setMainPanelVisible(false);
            m_ui.setReadingPanelVisible(true);
            m_ui.selectFirstViewTab();
            m_starter.start();
            started = true;
        }
    }
    // The main commands sit on the hidden panel during a session, ready for
    // the return to idle; the About picture waits for the monitor.
    m_ui.setMainCommandsEnabled(true);
    if (!started)
        m_ui.setAboutEnabled(true);
    m_starting = false;
}

void SessionControl::tmrStarter_Timer()
{
    m_starter.stop();
    SessionState &s = m_state.Session;
    s.StopRequested = false;
    s.AcquisitionIdle = false;
    s.IsRecording = false;
    s.SessionInterrupted = false;
    m_monitor.start();
    m_ui.GUI_ShowMessage_Normal(readingInProgressText());
    m_start.cycle().RunAcquisition(); // returns when the session has ended
}

void SessionControl::cmdFineLettura_Click()
{
    m_state.Session.StopRequested = true;
}

void SessionControl::tmrEventMonitor_Timer()
{
    SessionState &s = m_state.Session;
    if (!s.AcquisitionIdle)
        return;
    m_monitor.stop(); // first, so that the yields below cannot run this tick again
    m_restoring = true;
    if (s.IsRecording) {
        s.IsRecording = false;
        const bool closed = m_start.recording().CloseRecording();
        m_ui.recordingChanged();
        if (closed)
            m_ui.recordingClosed(m_start.recording().path());
    }
    m_ui.setReadingPageVisible(false);
    m_pump.yieldOnce();
    m_ui.setMainPanelVisible(true);
    m_pump.yieldOnce();
    m_ui.setReadingPanelVisible(false);
    m_pump.yieldOnce();
    if (s.SessionInterrupted)
        m_ui.GUI_ShowMessage_Error(readingInterruptedText());
    else
        m_ui.GUI_CleanMessageBar();
    m_ui.setAboutEnabled(true);
    m_restoring = false;
}

void SessionControl::cmdStartRec_Click()
{
    // A click queued while the session was ending would record nothing.
    if (m_state.Session.AcquisitionIdle || m_state.Session.IsRecording)
        return;
    m_ui.setRecordingCommands(false, true, false);
    m_recordingStartFailed = !m_start.openRecording();
    if (m_recordingStartFailed)
        return; // its box has been shown; FERMA REGISTRAZIONE brings the commands back
    m_state.Session.IsRecording = true;
    m_ui.GUI_ShowMessage_Recording(recordingInProgressText());
    m_ui.recordingChanged();
}

void SessionControl::cmdStopRec_Click()
{
    // No second FERMA while this one waits in its yields.
    m_ui.setRecordingCommands(false, false, false);
    const bool startFailed = m_recordingStartFailed;
    m_recordingStartFailed = false;
    m_pump.yieldOnce();
    m_state.Session.IsRecording = false;
    m_pump.yieldOnce();
    // After a failed start there is no file and CloseRecording says so; a
    // recording that the end of the session already closed is not closed twice.
    // The bar names the file, with its folder, only when its footer was written.
    QString closed;
    if (startFailed)
        m_start.recording().CloseRecording();
    else if (m_start.recording().isOpen() && m_start.recording().CloseRecording())
        closed = QFileInfo(m_start.recording().path()).absoluteFilePath();
    m_ui.recordingChanged();
    if (!closed.isEmpty())
        m_ui.recordingClosed(m_start.recording().path());
    m_pump.yieldOnce();
    if (!m_state.Session.AcquisitionIdle)
        m_ui.GUI_ShowMessage_Normal(closed.isEmpty() ? readingInProgressText() : recordingClosedText(closed));
    m_pump.yieldOnce();
    m_ui.setRecordingCommands(true, false, true);
}

RecordingProgress SessionControl::recordingProgress()
{
    RecordingProgress p;
    if (!m_state.Session.IsRecording || !m_start.recording().isOpen())
        return p;
    p.open = true;
    p.fileName = QFileInfo(m_start.recording().path()).fileName();
    p.rows = m_start.rowSink().rowsWritten();
    p.elapsedMs = m_start.rowSink().lastRowMs();
    return p;
}

void SessionControl::finishBeforeExit()
{
    if (m_state.Session.IsRecording) {
        m_state.Session.IsRecording = false;
        if (m_start.recording().CloseRecording())
            m_ui.recordingClosed(m_start.recording().path());
    }
    m_starter.stop();
    m_monitor.stop();
}

void SessionControl::LinkBar::linkChanged(bool lost)
{
    m_ui.linkChanged(lost);
    if (lost)
        m_ui.GUI_ShowMessage_Error(linkLostBarText());
    else if (m_state.Session.IsRecording)
        m_ui.GUI_ShowMessage_Recording(recordingInProgressText());
    else
        m_ui.GUI_ShowMessage_Normal(readingInProgressText());
}

} // namespace calorvue
