#include "session/SessionStarter.h"

#include "acquisition/PortOpening.h"
#include "core/SessionMessages.h"
#include "files/OffsetFile.h"
#include "session/SessionUi.h"

namespace calorvue {

SessionStarter::SessionStarter(AppState &state, const ProgramFolder &folder, const Clock &clock,
                               EventPump &pump, ErrorReporter &reporter, SerialLink &port, SessionUi *ui)
    : m_state(state), m_folder(folder), m_pump(pump), m_reporter(reporter), m_port(port), m_ui(ui),
      m_link(port, clock, pump, state.Bench), m_recording(folder, clock, reporter),
      m_rows(m_recording, state.Session, reporter), m_events(m_recording, m_rows),
      m_cycle(state, m_link, clock, pump, reporter)
{
    m_cycle.addSink(&m_rows);
    m_cycle.addSink(&m_events);
    m_rows.setFailureHandler([this] { m_cycle.endInterrupted(SessionEnd::RecordingFailed); });
}

SessionStarter::Start SessionStarter::start(const QString &devicePath)
{
    if (!LoadOffsets(m_folder, m_state.Channels.ChannelOffsets, m_reporter, m_pump))
        return Start::OffsetsRefused;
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
        m_ui->GUI_ShowMessage_WorkInProgress(kOpeningPort);
    }
    ClosePort(m_port);
    const int port = m_state.Settings.CommPort;
    const bool opened = devicePath.isEmpty()
                            ? OpenPort(m_port, m_folder, port, kInstrumentBaud, m_reporter)
                            : OpenPortPath(m_port, devicePath, devicePath, kInstrumentBaud, m_reporter);
    if (!opened) {
        if (m_ui)
            m_ui->GUI_ShowMessage_Error(PortOpenFailedText(port));
        return false;
    }
    if (m_ui)
        m_ui->GUI_ShowMessage_WorkInProgress(kOpeningPortOk);
    return true;
}

bool SessionStarter::findInstrument()
{
    if (m_ui)
        m_ui->GUI_ShowMessage_WorkInProgress(kSearchingInstrument);
    if (m_link.FindInstrument(kSearchLimitMs)) {
        if (m_ui)
            m_ui->GUI_ShowMessage_WorkInProgress(kInstrumentFound);
        return true;
    }
    if (m_ui)
        m_ui->GUI_ShowMessage_Error(kInstrumentNotFoundBar);
    m_reporter.GUI_ShowMsgBoxError(kInstrumentNotFoundBox);
    return false;
}

bool SessionStarter::instrumentReady()
{
    if (!m_link.PortOpen())
        return false;
    return m_link.FindInstrument(kSearchLimitMs);
}

bool SessionStarter::openRecording()
{
    if (!m_recording.OpenRecording(m_state.Settings))
        return false;
    m_rows.restart();
    return true;
}

} // namespace calorvue
