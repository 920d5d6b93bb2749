#pragma once
#include "acquisition/AcquisitionCycle.h"
#include "acquisition/InstrumentLink.h"
#include "acquisition/SerialLink.h"
#include "core/Clock.h"
#include "core/ErrorReporter.h"
#include "core/EventPump.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"
#include "files/CsvRecording.h"
#include "files/RecordingSink.h"
#include "session/SessionEvents.h"

namespace calorvue {

class SessionUi;

// What a reading session is made of, and the steps that start it, for both
// the window's session control and calorvue-record: the offsets, the port,
// the instrument search and the recording; the cycle with the recording as
// its first sink (a failed row's box comes before the views move on; the
// views are added after it).
class SessionStarter
{
public:
    // ui shows each step in the message bar; without one (calorvue-record)
    // only the boxes are reported.
    SessionStarter(AppState &state, const ProgramFolder &folder, const Clock &clock, EventPump &pump,
                   ErrorReporter &reporter, SerialLink &port, SessionUi *ui = nullptr);

    enum class Start { Ready, OffsetsRefused, PortNotOpened, InstrumentNotFound };
    // Offsets, port and instrument search. devicePath opens that device
    // instead of COM<n> of the settings (calorvue-record --port PATH).
    Start start(const QString &devicePath = QString());
    // A second, silent search: the session starts whenever it gets an answer.
    bool instrumentReady();

    // A new recording file; its rows count from its first one.
    bool openRecording();

    AcquisitionCycle &cycle() { return m_cycle; }
    CsvRecording &recording() { return m_recording; }
    const RecordingSink &rowSink() const { return m_rows; }
    // The alarms and the events file, the sink right after the rows.
    SessionEvents &events() { return m_events; }
    InstrumentLink &link() { return m_link; }

private:
    bool openPort(const QString &devicePath);
    bool findInstrument();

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
};

} // namespace calorvue
