#include "acquisition/AcquisitionCycle.h"

#include "acquisition/AnswerFields.h"
#include "acquisition/CommError.h"
#include "acquisition/ReadingConversion.h"
#include "core/SamplingPeriod.h"
#include "core/TextHelpers.h"

#include <QtMath>

namespace calorvue {

namespace {
// Periods below this tolerate a bad field by showing the last good value;
// from it on a bad field repeats the pass at once.
constexpr qint32 kRetryPeriodMs = 5000;
constexpr qint32 kFinalErrorCount = 2; // beyond two bad readings in a row
constexpr qint16 kMaxRetries = 3;

std::optional<double> numberOf(const QString &text)
{
    double v = 0;
    if (parseNumber(text, &v, false) && std::isfinite(v))
        return v;
    return std::nullopt;
}
} // namespace

AcquisitionCycle::AcquisitionCycle(AppState &state, InstrumentLink &link, const Clock &clock, EventPump &pump,
                                   ErrorReporter &reporter)
    : m_state(state), m_link(link), m_clock(clock), m_pump(pump), m_reporter(reporter)
{
}

void AcquisitionCycle::InitAcquisition()
{
    SessionState &s = m_state.Session;
    s.SamplingPeriodMs = SessionPeriodMs(m_state.Settings.SamplingIndex);
    s.CycleStartMs = ClockMs(m_clock);
    s.CycleCount = 1;
    s.CycleLagMs = 0;
    m_tables[1].reset();
    m_tables[2].reset();
    m_failed.fill(false);
    m_pass = PassRecord();
    m_random.seed(quint32(m_clock.wallNow().toMSecsSinceEpoch()));
    emitSessionStarted(s.SamplingPeriodMs);
}

void AcquisitionCycle::RunAcquisition()
{
    SessionState &s = m_state.Session;
    InitAcquisition();
    s.AcquisitionIdle = false;
    m_retry.fill(0);
    m_answer.fill(QString());
    m_end = SessionEnd::Stopped;
    bool first = true;

    for (;;) {
        const bool due = CycleDue(s, m_clock);
        // A link that fails between cycles (device gone) ends the session at
        // once: waiting for the next cycle to find it closed would leave the
        // operator looking at a live session for up to a whole period.
        const bool linkLost = !m_link.PortOpen();
        if (due || linkLost || (first && s.SamplingPeriodMs >= 1000)) {
            if (due)
                LabelBySlot(s, ClockMs(m_clock));
            m_stallRepeats = 0;
            do {
                if (runPass() != PassResult::Continue) {
                    s.AcquisitionIdle = true;
                    return;
                }
            } while (m_retry[1] != 0 || m_retry[2] != 0 || m_repeatStalled);
            first = false;
        }
        if (s.StopRequested)
            break;
        // Sleeps in the event loop until an event (a click, a timer) or the
        // time the next cycle falls due.
        m_pump.yieldOnce(NextDueMs(s));
    }
    s.AcquisitionIdle = true;
}

AcquisitionCycle::PassResult AcquisitionCycle::runPass()
{
    SessionState &s = m_state.Session;
    const CfgInfo &cfg = m_state.Settings.Cfg;
    OneBased<bool, 2> inUse;
    inUse[1] = Board1InUse(cfg);
    inUse[2] = Board2InUse(cfg);

    m_repeatStalled = false;
    const qint64 passStart = ClockMs(m_clock);
    for (int b = 1; b <= 2; ++b) {
        if (!inUse[b])
            continue;
        // A board reads its channels when it is polled. Boards polled more
        // than a period apart (the program stood still in between) would make
        // a row of two moments under one time: the pass is repeated at once,
        // like one with a bad field, and the repeat takes the slot it really
        // starts in. A board that always answers that late could never be
        // recorded, so after a few repeats the pass is taken as it is.
        if (ClockMs(m_clock) - passStart > s.SamplingPeriodMs && m_stallRepeats < kMaxRetries) {
            ++m_stallRepeats;
            m_repeatStalled = true;
            m_pass.Outcomes.fill(ChannelOutcome());
            endPass(false);
            LabelBySlot(s, ClockMs(m_clock));
            return afterPass();
        }
        switch (pollBoard(b)) {
        case Poll::Answered:
            break;
        case Poll::PortClosed:
            // A port found closed means the device is gone (adapter pulled,
            // Bluetooth lost): retrying for ever would show a running session
            // that can read nothing, so it ends like a silent board, unless
            // the session is to get its link back.
        case Poll::NoAnswer:
            return afterLostLink();
        }
    }
    m_pump.yieldOnce();

    // No yield from here to the end of the pass: a change of IsRecording
    // never splits a recorded row.
    m_pass.Outcomes.fill(ChannelOutcome());
    for (int b = 1; b <= 2; ++b) {
        if (!inUse[b])
            m_answer[b] = kIdleBoardAnswer + QLatin1Char('\r');
        if (m_answer[b].isEmpty())
            continue;
        CleanAnswer(m_answer[b]);
        for (int k = 1; k <= kBoardChannels; ++k) {
            if (!channelStep(b, k)) {
                endPass(false);
                return afterPass();
            }
        }
    }

    endPass(true);
    if (m_failed[1] || m_failed[2]) {
        endWithCommError();
        return PassResult::Ended;
    }
    ++s.CycleCount;
    SkipSlotsOfLongPass(s, passStart, ClockMs(m_clock));
    m_retry.fill(0);
    if (m_cycleObserver)
        m_cycleObserver();
    return afterPass();
}

AcquisitionCycle::Poll AcquisitionCycle::pollBoard(int board)
{
    const BenchFlags &bench = m_state.Bench;
    const bool swapped = board == 1 ? bench.Board1AsAddress02 : bench.Board2AsAddress01;
    const bool toBoard1 = (board == 1) != swapped;
    m_link.SendCommand(QStringLiteral("#"), toBoard1 ? QStringLiteral("01") : QStringLiteral("02"), QString(),
                       QString());
    if (!m_link.PortOpen())
        return Poll::PortClosed;
    const bool skip = board == 1 ? bench.SkipBoard1Reply : bench.SkipBoard2Reply;
    if (skip) {
        // Board 1 takes board 2's answer of the previous pass, board 2 board
        // 1's of this one.
        m_answer[board] = bench.NoMachine ? MakeFakeAnswer(m_random) : m_answer[3 - board];
        return Poll::Answered;
    }
    bool timedOut = false;
    return m_link.ReceiveAnswer(0.0f, m_answer[board], timedOut) ? Poll::Answered : Poll::NoAnswer;
}

bool AcquisitionCycle::channelStep(int board, int k)
{
    using State = ChannelOutcome::State;
    const SessionState &s = m_state.Session;
    BoardTables &t = m_tables[board];
    if (!ExtractChannel(t, m_answer[board], k)) {
        t.ErrorText[k] = kMissingFieldCode;
        t.ReadingText[k] = kMissingFieldCode;
        m_failed[board] = true;
        // The code still fills its column, so later channels stay under their
        // headings; the views are not handed it (the session is ending).
        takeOutcome(board, k, State::Error);
        return true;
    }
    const int code = ClassifyChannel(board, k, m_state.Settings.Cfg, t);
    const QString &codeText = code == ChannelOutOfRange ? kOutOfRangeCode : kNotANumberCode;
    State state = State::Good;
    if (code == ChannelGood) {
        ConvertReading(board, k, m_state.Settings, m_state.Channels, t);
        t.LastGoodText[k] = t.ReadingText[k];
        t.ErrorText[k].clear();
        t.ErrorCount[k] = 0;
        if (!m_state.Settings.Cfg.InUse[channelOf(board, k)])
            state = State::Off;
    } else if (s.SamplingPeriodMs < kRetryPeriodMs) {
        ++t.ErrorCount[k];
        if (t.ErrorCount[k] > kFinalErrorCount) {
            t.ErrorText[k] = codeText;
            t.ReadingText[k] = t.ErrorText[k];
            m_failed[board] = true;
            state = State::Error;
        } else {
            t.ReadingText[k] = t.LastGoodText[k];
            state = State::HeldLast;
        }
    } else {
        ++t.ErrorCount[k];
        ++m_retry[board];
        if (m_retry[board] < kMaxRetries)
            return false;
        t.ErrorText[k] = codeText;
        t.ReadingText[k] = t.ErrorText[k];
        m_failed[board] = true;
        state = State::Error;
    }
    takeOutcome(board, k, state);
    emitChannel(m_pass.Outcomes[channelOf(board, k)]);
    return true;
}

void AcquisitionCycle::takeOutcome(int board, int k, ChannelOutcome::State state)
{
    const BoardTables &t = m_tables[board];
    ChannelOutcome &o = m_pass.Outcomes[channelOf(board, k)];
    o.Channel = channelOf(board, k);
    // Beyond two bad readings in a row the error code stands for the reading.
    o.Text = t.ErrorCount[k] > kFinalErrorCount ? t.ErrorText[k] : t.ReadingText[k];
    o.Kind = state;
    o.Value = state == ChannelOutcome::State::Good || state == ChannelOutcome::State::HeldLast
                  ? numberOf(o.Text)
                  : std::nullopt;
}

void AcquisitionCycle::endPass(bool complete)
{
    m_pass.DueOffsetMs = DueOffsetMs(m_state.Session);
    m_pass.WallTime = m_clock.wallNow();
    m_pass.Board1Failed = m_failed[1];
    m_pass.Board2Failed = m_failed[2];
    m_pass.Complete = complete;
    emitPass(m_pass);
}

AcquisitionCycle::PassResult AcquisitionCycle::afterPass()
{
    if (m_state.Session.StopRequested)
        return PassResult::Stop;
    m_pump.yieldOnce();
    return PassResult::Continue;
}

void AcquisitionCycle::endInterrupted(SessionEnd why)
{
    m_state.Session.StopRequested = true;
    m_state.Session.SessionInterrupted = true;
    if (m_end == SessionEnd::Stopped)
        m_end = why;
}

AcquisitionCycle::PassResult AcquisitionCycle::afterLostLink()
{
    switch (recoverLink()) {
    case Recovery::Restored:
        // Nothing of this pass was taken: the cycle runs again at once, in
        // the slot it then starts in (LabelBySlot), so the rows' time goes on
        // from the session's start and shows the gap.
        m_retry.fill(0);
        m_repeatStalled = false;
        return afterPass();
    case Recovery::Stopped:
        return PassResult::Stop;
    case Recovery::GaveUp:
        break;
    }
    endWithCommError();
    return PassResult::Ended;
}

AcquisitionCycle::Recovery AcquisitionCycle::recoverLink()
{
    const qint64 keepTrying = m_recovery ? m_recovery->keepTryingMs() : 0;
    if (keepTrying <= 0)
        return Recovery::GaveUp;
    SessionState &s = m_state.Session;
    emitLinkChanged(true);
    const qint64 giveUpAt = ClockMs(m_clock) + keepTrying;
    qint64 nextTry = ClockMs(m_clock) + kReconnectEveryMs;
    for (;;) {
        // Every wait blocks in the event loop until an event (FINE LETTURA,
        // a signal) or the next attempt.
        m_pump.yieldOnce(qMin(nextTry, giveUpAt));
        if (s.StopRequested)
            return Recovery::Stopped;
        const qint64 now = ClockMs(m_clock);
        if (now >= nextTry) {
            if (m_recovery->tryReconnect()) {
                emitLinkChanged(false);
                return Recovery::Restored;
            }
            nextTry = ClockMs(m_clock) + kReconnectEveryMs;
            continue;
        }
        if (now >= giveUpAt)
            return Recovery::GaveUp;
    }
}

void AcquisitionCycle::endWithCommError()
{
    ReportCommError(m_reporter, m_state.Session);
    if (m_end == SessionEnd::Stopped)
        m_end = SessionEnd::CommError;
}

} // namespace calorvue
