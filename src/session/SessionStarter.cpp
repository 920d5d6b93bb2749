/*
 * Builds a reading session and walks it through its start: offsets, port, instrument search, then
 * recording files on demand. The constructor wires the cycle's sinks in a fixed order, rows before
 * events, so the events sink sees the row each pass became. It also sets the hooks that let a
 * failed row end the session and let a recording's opening or closing take and release the sleep
 * hold. Link loss and return are passed on to the events sink, and tryReconnect reopens the same
 * device that start() used.
 */
#include "session/SessionStarter.h"

#include "acquisition/PortOpening.h"
#include "core/SessionMessages.h"
#include "files/OffsetFile.h"
#include "session/SessionUi.h"

#include <QCoreApplication>

namespace calorvue {

SessionStarter::SessionStarter(AppState &state, const ProgramFolder &folder, const Clock &clock,
                               EventPump &pump, ErrorReporter &reporter, SerialLink &port, SessionUi *ui)
    : m_state(state), m_folder(folder), m_pump(pump), m_reporter(reporter), m_port(port), m_ui(ui),
      m_link(port, clock, pump, state.Bench), m_recording(folder, clock, reporter),
      m_rows(m_recording, state.Session, reporter), m_events(m_recording, m_rows),
      m_cycle(state, m_link, clock, pump, reporter)
{
    // Order matters: the row sink must handle a pass before the events sink, which stamps alarm
    // changes with the time of the row just written.
    m_cycle.addSink(&m_rows);
    m_cycle.addSink(&m_events);
    m_cycle.setLinkRecovery(this);
    m_rows.setLinkEventLog(this);
    m_recording.setOpenObserver([this](bool open) { recordingOpened(open); });
    // A row that cannot be written ends the whole session rather than letting acquisition run on
    // unrecorded.
    m_rows.setFailureHandler([this] { m_cycle.endInterrupted(SessionEnd::RecordingFailed); });
}

// Cleared before the members are destroyed, so a close during the recording's own teardown cannot
// call back into a half-destroyed starter.
SessionStarter::~SessionStarter()
{
    // The recording outlives what its observer uses: it is let go of here.
    m_recording.setOpenObserver({});
    if (m_sleep)
        m_sleep->release();
}

// Each step runs only if the one before succeeded, and the first failure decides the result;
// devicePath is kept for tryReconnect.
SessionStarter::Start SessionStarter::start(const QString &devicePath)
{
    m_devicePath = devicePath;
    if (FileStatus offsets = LoadOffsets(m_folder, m_state.Channels.ChannelOffsets, m_pump); !offsets) {
        m_reporter.GUI_ShowMsgBoxError(offsets.error().boxText());
        return Start::OffsetsRefused;
    }
    if (!openPort(devicePath))
        return Start::PortNotOpened;
    if (!findInstrument())
        return Start::InstrumentNotFound;
    return Start::Ready;
}

bool SessionStarter::openPort(const QString &devicePath)
{
    if (m_ui) {
        m_ui->GUI_CleanMessageBar();
        m_ui->GUI_ShowMessage_WorkInProgress(openingPortText());
    }
    // Closed first so that a port left open by an earlier attempt can be opened again.
    ClosePort(m_port);
    const int port = m_state.Settings.CommPort;
    // An empty path means the COM number from the settings; otherwise the given device path is
    // used as is.
    const bool opened = devicePath.isEmpty()
                            ? OpenPort(m_port, m_folder, port, kInstrumentBaud, m_reporter)
                            : OpenPortPath(m_port, devicePath, devicePath, kInstrumentBaud, m_reporter);
    if (!opened) {
        if (m_ui)
            m_ui->GUI_ShowMessage_Error(PortOpenFailedText(port));
        return false;
    }
    if (m_ui)
        m_ui->GUI_ShowMessage_WorkInProgress(openingPortOkText());
    return true;
}

bool SessionStarter::findInstrument()
{
    if (m_ui)
        m_ui->GUI_ShowMessage_WorkInProgress(searchingInstrumentText());
    if (m_link.FindInstrument(kSearchLimitMs)) {
        if (m_ui)
            m_ui->GUI_ShowMessage_WorkInProgress(instrumentFoundText());
        return true;
    }
    if (m_ui)
        m_ui->GUI_ShowMessage_Error(instrumentNotFoundBarText());
    // Unlike openPort, a missing instrument gets a box as well as the bar message, with or without
    // a ui.
    m_reporter.GUI_ShowMsgBoxError(instrumentNotFoundBoxText());
    return false;
}

bool SessionStarter::instrumentReady()
{
    // Fails at once on a closed port instead of searching; nothing is shown either way.
    if (!m_link.PortOpen())
        return false;
    return m_link.FindInstrument(kSearchLimitMs);
}

void SessionStarter::setSleepInhibitor(SleepInhibitor *inhibitor)
{
    m_sleep = inhibitor;
}

void SessionStarter::recordingOpened(bool open)
{
    // A closed recording always lets go of the hold, even when none was taken.
    if (!open) {
        if (m_sleep)
            m_sleep->release();
        return;
    }
    if (!m_sleep)
        return;
    QString error;
    // An empty error means the system has no service to ask, so no note; a real refusal is noted
    // once per starter, not once per recording.
    if (!m_sleep->inhibit(QCoreApplication::translate("SessionStarter", "Registrazione in corso"), &error) &&
        !error.isEmpty() && !m_sleepNoted) {
        m_sleepNoted = true;
        if (m_note)
            m_note(QCoreApplication::translate(
                       "SessionStarter",
                       "Impossibile impedire la sospensione del PC durante la registrazione: ") +
                   error);
    }
}

// The link's loss and return go into the recording's events file through the
// session's events, the one writer of that file: the loss with the last row's
// time, the return with the first row's after it.
void SessionStarter::linkLost(double)
{
    m_events.linkLost();
}

void SessionStarter::linkRestored(double)
{
    m_events.linkFound();
}

bool SessionStarter::tryReconnect()
{
    ClosePort(m_port);
    // Reconnects to the same device start() opened: the explicit path when one was given, else the
    // settings' port.
    const QString path =
        m_devicePath.isEmpty() ? SerialPortPath(m_folder, m_state.Settings.CommPort) : m_devicePath;
    QString error;
    // No box for a failed attempt: the loss is on show until the link is back
    // or the time to try runs out.
    if (!m_port.open(path, kInstrumentBaud, &error))
        return false;
    return m_link.FindInstrument(kSearchLimitMs);
}

bool SessionStarter::openRecording()
{
    if (!m_recording.OpenRecording(m_state.Settings))
        return false;
    // Restarted only after the file opened, so row counting begins at the new file's first row.
    m_rows.restart();
    return true;
}

} // namespace calorvue
