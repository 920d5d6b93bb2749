#pragma once
#include "acquisition/AcquisitionCycle.h"
#include "acquisition/InstrumentLink.h"
#include "acquisition/LinkRecovery.h"
#include "acquisition/SerialLink.h"
#include "core/Clock.h"
#include "core/ErrorReporter.h"
#include "core/EventPump.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"
#include "files/CsvRecording.h"
#include "files/EventsFile.h"
#include "files/RecordingSink.h"
#include "session/SessionEvents.h"
#include "session/SleepInhibitor.h"

#include <functional>

namespace calorvue {

class SessionUi;

// What a reading session is made of, and the steps that start it, for both
// the window's session control and calorvue-record: the offsets, the port,
// the instrument search and the recording; the cycle with the recording as
// its first sink (a failed row's box comes before the views move on; the
// views are added after it).
class SessionStarter : private LinkRecovery, private LinkEventLog
{
public:
    // ui shows each step in the message bar; without one (calorvue-record)
    // only the boxes are reported.
    SessionStarter(AppState &state, const ProgramFolder &folder, const Clock &clock, EventPump &pump,
                   ErrorReporter &reporter, SerialLink &port, SessionUi *ui = nullptr);
    ~SessionStarter() override;

    enum class Start { Ready, OffsetsRefused, PortNotOpened, InstrumentNotFound };
    // Offsets, port and instrument search. devicePath opens that device
    // instead of COM<n> of the settings (calorvue-record --port PATH).
    Start start(const QString &devicePath = QString());
    // A second, silent search: the session starts whenever it gets an answer.
    bool instrumentReady();

    // A new recording file; its rows count from its first one.
    bool openRecording();

    // How long a lost link is tried again, every kReconnectEveryMs, with the
    // session and its recording kept open; 0 (the default): a lost link ends
    // the session.
    void setReconnectMs(qint64 ms) { m_reconnectMs = ms; }
    // Where the recording notes the link's loss and return: by default the
    // recording's events file, through events().
    void setLinkEventLog(LinkEventLog *log) { m_rows.setLinkEventLog(log); }
    // Held while a recording is open (it must outlive this object). When
    // the system refuses, note says why, once in the life of this object
    // (a system without the service says nothing).
    void setSleepInhibitor(SleepInhibitor *inhibitor);
    // Where the session's notes go (a refused sleep inhibitor): standard
    // error in both programs.
    void setNoteHandler(std::function<void(const QString &)> note) { m_note = std::move(note); }

    AcquisitionCycle &cycle() { return m_cycle; }
    CsvRecording &recording() { return m_recording; }
    const RecordingSink &rowSink() const { return m_rows; }
    // The alarms and the events file, the sink right after the rows.
    SessionEvents &events() { return m_events; }
    InstrumentLink &link() { return m_link; }

private:
    bool openPort(const QString &devicePath);
    bool findInstrument();
    // LinkRecovery: the port of the session's start, opened again silently.
    qint64 keepTryingMs() const override { return m_reconnectMs; }
    bool tryReconnect() override;
    // LinkEventLog: into the recording's events file.
    void linkLost(double lastRowSeconds) override;
    void linkRestored(double firstRowSeconds) override;
    void recordingOpened(bool open);

    AppState &m_state;
    const ProgramFolder &m_folder;
    EventPump &m_pump;
    ErrorReporter &m_reporter;
    SerialLink &m_port;
    SessionUi *m_ui;
    InstrumentLink m_link;
    CsvRecording m_recording;
    RecordingSink m_rows;
    SessionEvents m_events;
    AcquisitionCycle m_cycle;
    SleepInhibitor *m_sleep = nullptr;
    std::function<void(const QString &)> m_note;
    bool m_sleepNoted = false;
    QString m_devicePath; // of the last start; empty: COM<n> of the settings
    qint64 m_reconnectMs = 0;
};

} // namespace calorvue
