#pragma once
#include "acquisition/AnswerFields.h"
#include "acquisition/InstrumentLink.h"
#include "acquisition/LinkRecovery.h"
#include "core/Clock.h"
#include "core/ErrorReporter.h"
#include "core/EventPump.h"
#include "core/ReadingSink.h"
#include "core/Records.h"

#include <QRandomGenerator>
#include <functional>

namespace calorvue {

// Why the last run of the cycle ended.
enum class SessionEnd { Stopped, CommError, RecordingFailed };

// The reading loop of a session: polls the boards once per sampling period,
// checks and converts every field, tolerates a few bad readings, and hands
// each channel's outcome and each pass to its sinks (the views, the
// recording); it ends on a stop request or a final error. It runs on the GUI
// thread and hands control to the event queue at fixed points; every wait
// blocks until an event or the next deadline.
class AcquisitionCycle : public ReadingSource
{
public:
    AcquisitionCycle(AppState &state, InstrumentLink &link, const Clock &clock, EventPump &pump,
                     ErrorReporter &reporter);

    void InitAcquisition();
    // Returns when the session has ended, always with AcquisitionIdle true.
    void RunAcquisition();

    // A sink that cannot go on (a recording whose row could not be written,
    // its box already shown) ends the session as interrupted.
    void endInterrupted(SessionEnd why);

    SessionEnd lastEnd() const { return m_end; }
    // With a recovery that keeps trying, a lost link keeps the session open
    // while the link is tried again; without one (or with 0 ms) it ends the
    // session with the communication error.
    void setLinkRecovery(LinkRecovery *recovery) { m_recovery = recovery; }
    // Called after each completed cycle (CycleCount already counts it).
    void setCycleObserver(std::function<void()> observer) { m_cycleObserver = std::move(observer); }

private:
    enum class PassResult { Continue, Stop, Ended };
    enum class Poll { Answered, PortClosed, NoAnswer };

    PassResult runPass();
    Poll pollBoard(int board);
    bool channelStep(int board, int k); // false: the pass is abandoned for a retry
    void takeOutcome(int board, int k, ChannelOutcome::State state);
    void endPass(bool complete);
    PassResult afterPass();
    void endWithCommError();
    enum class Recovery { Restored, GaveUp, Stopped };
    Recovery recoverLink();
    PassResult afterLostLink();

    AppState &m_state;
    InstrumentLink &m_link;
    const Clock &m_clock;
    EventPump &m_pump;
    ErrorReporter &m_reporter;
    std::function<void()> m_cycleObserver;
    LinkRecovery *m_recovery = nullptr;

    // Working state, by board (1, 2); the answers are kept from one pass to the next.
    OneBased<BoardTables, 2> m_tables;
    OneBased<QString, 2> m_answer;
    OneBased<qint16, 2> m_retry;
    OneBased<bool, 2> m_failed;
    bool m_repeatStalled = false; // the pass just ended must be taken again at once
    int m_stallRepeats = 0;       // repeats of this cycle for a stall
    PassRecord m_pass;            // the pass being taken
    QRandomGenerator m_random;
    SessionEnd m_end = SessionEnd::Stopped;
};

} // namespace calorvue
