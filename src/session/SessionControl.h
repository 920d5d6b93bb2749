#pragma once
#include "acquisition/AcquisitionCycle.h"
#include "acquisition/SerialLink.h"
#include "core/Clock.h"
#include "core/ErrorReporter.h"
#include "core/EventPump.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"
#include "core/SessionMessages.h"
#include "files/CsvRecording.h"
#include "session/SessionStarter.h"
#include "session/SessionUi.h"

#include <QObject>
#include <QTimer>

namespace calorvue {

// A reading session from "LEGGI   TC" to its end: offsets, link and
// instrument search, the one-shot start timer that runs the acquisition cycle,
// "FINE LETTURA", the recording commands and the monitor that restores the
// window once the cycle has returned.
class SessionControl : public QObject
{
    Q_OBJECT
public:
    SessionControl(AppState &state, const ProgramFolder &folder, const Clock &clock, EventPump &pump,
                   ErrorReporter &reporter, SerialLink &port, SessionUi &ui, QObject *parent = nullptr);

    void cmdLetturaTC_Click();
    void cmdFineLettura_Click();
    void cmdStartRec_Click();
    void cmdStopRec_Click();

    // A confirmed exit: once the cycle has stopped, the recording in progress
    // is closed with its footer before the window goes.
    void finishBeforeExit();

    // From the start command until the monitor has restored the window.
    bool sessionActive() const;
    CsvRecording &recording() { return m_start.recording(); }
    AcquisitionCycle &cycle() { return m_start.cycle(); }
    SessionEvents &events() { return m_start.events(); }
    // The recording in progress (open false when none is).
    RecordingProgress recordingProgress();

private:
    void tmrStarter_Timer();
    void tmrEventMonitor_Timer();

    AppState &m_state;
    EventPump &m_pump;
    SessionUi &m_ui;
    SessionStarter m_start;
    QTimer m_starter; // tmrStarter: 1 ms, once per session
    QTimer m_monitor; // tmrEventMonitor: 100 ms while a session runs
    // Handlers run nested in the waits of the start command, the cycle and the
    // monitor: these keep a second start or a queued click from cutting in.
    bool m_starting = false;
    bool m_restoring = false;
    bool m_recordingStartFailed = false;
};

} // namespace calorvue
