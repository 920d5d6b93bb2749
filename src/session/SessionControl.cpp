#include "session/SessionControl.h"

#include "acquisition/SerialComm.h"
#include "files/OffsetFile.h"

namespace calorvue {

SessionControl::SessionControl(AppState &state, const ProgramFolder &folder, const Clock &clock,
                               EventPump &pump, ErrorReporter &reporter, SerialLink &port, ReadingSink &views,
                               SessionUi &ui, QObject *parent)
    : QObject(parent), m_state(state), m_folder(folder), m_pump(pump), m_reporter(reporter), m_port(port),
      m_ui(ui), m_link(port, clock, pump, state.Bench), m_recording(folder, clock, reporter),
      m_rows(m_recording, state.Session, reporter), m_cycle(state, m_link, clock, pump, reporter)
{
    // The row is written before the chart moves on, as a failed row's box
    // comes before the chart's repaint.
    m_cycle.addSink(&m_rows);
    m_cycle.addSink(&views);
    m_rows.setFailureHandler([this] { m_cycle.endInterrupted(SessionEnd::RecordingFailed); });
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
    if (!LoadOffsets(m_folder, m_state.Channels.ChannelOffsets, m_reporter, m_pump)) {
        m_ui.GUI_CleanMessageBar();
    } else {
        OpenLinkAndFindInstrument();
        if (InstrumentReady() && !m_state.Session.StopRequested) {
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

void SessionControl::OpenLinkAndFindInstrument()
{
    m_ui.GUI_CleanMessageBar();
    m_ui.GUI_ShowMessage_WorkInProgress(QStringLiteral("Apertura porta di comunicazione..."));
    ClosePort(m_port);
    const int port = m_state.Settings.CommPort;
    if (!OpenPort(m_port, m_folder, port, kInstrumentBaud, m_reporter)) {
        m_ui.GUI_ShowMessage_Error(PortOpenFailedText(port));
        return;
    }
    m_ui.GUI_ShowMessage_WorkInProgress(QStringLiteral("Apertura porta di comunicazione...OK"));
    m_ui.GUI_ShowMessage_WorkInProgress(QStringLiteral("Ricerca dispositivo Termodisco..."));
    if (m_link.FindInstrument(kSearchLimitMs)) {
        m_ui.GUI_ShowMessage_WorkInProgress(QStringLiteral("Ricerca dispositivo Termodisco...TROVATO!"));
        return;
    }
    m_ui.GUI_ShowMessage_Error(kInstrumentNotFoundBar);
    m_reporter.GUI_ShowMsgBoxError(kInstrumentNotFoundBox);
}

bool SessionControl::InstrumentReady()
{
    // A second, silent search: a session starts whenever it gets an answer.
    if (!m_link.PortOpen())
        return false;
    return m_link.FindInstrument(kSearchLimitMs);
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
    m_ui.GUI_ShowMessage_Normal(kReadingInProgress);
    m_cycle.RunAcquisition(); // returns when the session has ended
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
        m_recording.CloseRecording();
    }
    m_ui.setReadingPageVisible(false);
    m_pump.yieldOnce();
    m_ui.setMainPanelVisible(true);
    m_pump.yieldOnce();
    m_ui.setReadingPanelVisible(false);
    m_pump.yieldOnce();
    if (s.SessionInterrupted)
        m_ui.GUI_ShowMessage_Error(kReadingInterrupted);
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
    m_recordingStartFailed = !m_recording.OpenRecording(m_state.Settings);
    if (m_recordingStartFailed)
        return; // its box has been shown; FERMA REGISTRAZIONE brings the commands back
    m_rows.restart();
    m_state.Session.IsRecording = true;
    m_ui.GUI_ShowMessage_Recording(kRecordingInProgress);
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
    if (startFailed || m_recording.isOpen())
        m_recording.CloseRecording();
    m_pump.yieldOnce();
    if (!m_state.Session.AcquisitionIdle)
        m_ui.GUI_ShowMessage_Normal(kReadingInProgress);
    m_pump.yieldOnce();
    m_ui.setRecordingCommands(true, false, true);
}

void SessionControl::finishBeforeExit()
{
    if (m_state.Session.IsRecording) {
        m_state.Session.IsRecording = false;
        m_recording.CloseRecording();
    }
    m_starter.stop();
    m_monitor.stop();
}

} // namespace calorvue
