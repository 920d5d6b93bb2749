#pragma once
#include "acquisition/AcquisitionDisplay.h"
#include "acquisition/InstrumentLink.h"
#include "core/Clock.h"
#include "core/ErrorReporter.h"
#include "core/EventPump.h"
#include "core/Records.h"
#include "files/CsvRecording.h"

#include <QRandomGenerator>
#include <functional>

namespace calorvue {

// Why the last run of the cycle ended.
enum class SessionEnd { Stopped, CommError, RecordingFailed };

// The reading loop of a session: polls the boards once per sampling period,
// checks and converts every field, tolerates a few bad readings, shows each
// channel and records the row, and ends on a stop request or a final error.
// It runs on the GUI thread and hands control to the event queue at fixed
// points; every wait blocks until an event or the next deadline.
class AcquisitionCycle
{
public:
    AcquisitionCycle(AppState &state, InstrumentLink &link, const Clock &clock, EventPump &pump,
                     ErrorReporter &reporter, AcquisitionDisplay &display, CsvRecording &recording);

    void InitAcquisition();
    // Returns when the session has ended, always with AcquisitionIdle true.
    void RunAcquisition();

    SessionEnd lastEnd() const { return m_end; }
    // Called after each completed cycle (CycleCount already counts it).
    void setCycleObserver(std::function<void()> observer) { m_cycleObserver = std::move(observer); }

private:
    enum class PassResult { Continue, Stop, Ended };
    enum class Poll { Answered, PortClosed, NoAnswer };

    PassResult runPass();
    Poll pollBoard(int board);
    bool channelStep(int board, int k, QString &row); // false: the pass is abandoned for a retry
    PassResult endOfPass();
    void endWithCommError();
    bool &boardFailed(int board);

    AppState &m_state;
    InstrumentLink &m_link;
    const Clock &m_clock;
    EventPump &m_pump;
    ErrorReporter &m_reporter;
    AcquisitionDisplay &m_display;
    CsvRecording &m_recording;
    std::function<void()> m_cycleObserver;

    QString m_answer[3]; // by board (1, 2); kept from one pass to the next
    qint16 m_retry[3] = {0, 0, 0};
    QRandomGenerator m_random;
    SessionEnd m_end = SessionEnd::Stopped;
};

} // namespace calorvue
