#include "acquisition/AcquisitionCycle.h"

#include "acquisition/ChannelStep.h"
#include "acquisition/CommError.h"
#include "acquisition/ReadingConversion.h"
#include "core/SamplingPeriod.h"

#include <QtMath>

namespace calorvue {

namespace {
// Periods below this tolerate a bad field by showing the last good value;
// from it on a bad field repeats the pass at once.
constexpr qint32 kRetryPeriodMs = 5000;
constexpr qint32 kFinalErrorCount = 2; // beyond two bad readings in a row
constexpr qint16 kMaxRetries = 3;
} // namespace

AcquisitionCycle::AcquisitionCycle(AppState &state, InstrumentLink &link, const Clock &clock, EventPump &pump,
                                   ErrorReporter &reporter, AcquisitionDisplay &display,
                                   CsvRecording &recording)
    : m_state(state), m_link(link), m_clock(clock), m_pump(pump), m_reporter(reporter), m_display(display),
      m_recording(recording)
{
}

void AcquisitionCycle::InitAcquisition()
{
    SessionState &s = m_state.Session;
    s.SamplingPeriodMs = qRound(PeriodMs(m_state.Settings.SamplingIndex));
    if (s.SamplingPeriodMs <= 0)
        s.SamplingPeriodMs = qRound(PeriodMs(AppSettings().SamplingIndex)); // a zero period would never wait
    s.CycleStartMs = ClockMs(m_clock);
    s.CycleCount = 1;
    s.CycleLagMs = 0;
    m_state.Channels.Board1.reset();
    m_state.Channels.Board2.reset();
    s.MapViewState = 0;
    s.RecordFirstMs = 0;
    s.Board1Failed = false;
    s.Board2Failed = false;
    m_random.seed(quint32(m_clock.wallNow().toMSecsSinceEpoch()));
}

void AcquisitionCycle::RunAcquisition()
{
    SessionState &s = m_state.Session;
    InitAcquisition();
    s.AcquisitionIdle = false;
    m_retry[1] = m_retry[2] = 0;
    m_answer[1].clear();
    m_answer[2].clear();
    m_end = SessionEnd::Stopped;
    bool first = true;

    for (;;) {
        const bool due = CycleDue(s, m_clock);
        // A link that fails between cycles (device gone) ends the session at
        // once: waiting for the next cycle to find it closed would leave the
        // operator looking at a live session for up to a whole period.
        const bool linkLost = !m_link.PortOpen();
        if (due || linkLost || (first && s.SamplingPeriodMs >= 1000)) {
            do {
                if (runPass() != PassResult::Continue) {
                    s.AcquisitionIdle = true;
                    return;
                }
            } while (m_retry[1] != 0 || m_retry[2] != 0);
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
    const bool inUse[3] = {false, Board1InUse(cfg), Board2InUse(cfg)};

    for (int b = 1; b <= 2; ++b) {
        if (!inUse[b])
            continue;
        switch (pollBoard(b)) {
        case Poll::Answered:
            break;
        case Poll::PortClosed:
            // A port found closed means the device is gone (adapter pulled,
            // Bluetooth lost): retrying for ever would show a running session
            // that can read nothing, so it ends like a silent board.
        case Poll::NoAnswer:
            endWithCommError();
            return PassResult::Ended;
        }
    }
    m_pump.yieldOnce();

    // No yield from here to the row's write: a change of IsRecording never splits a row.
    QString row;
    for (int b = 1; b <= 2; ++b) {
        if (!inUse[b])
            m_answer[b] = kIdleBoardAnswer + QLatin1Char('\r');
        if (m_answer[b].isEmpty())
            continue;
        CleanAnswer(m_answer[b]);
        for (int k = 1; k <= kBoardChannels; ++k)
            if (!channelStep(b, k, row))
                return endOfPass();
    }

    if (!m_recording.WriteRecordRow(row, s)) {
        m_reporter.GUI_ShowMsgBoxError(kRecordingFailedText);
        s.StopRequested = true;
        s.SessionInterrupted = true;
        m_end = SessionEnd::RecordingFailed;
    }
    if (s.Board1Failed || s.Board2Failed) {
        endWithCommError();
        return PassResult::Ended;
    }
    ++s.CycleCount;
    m_retry[1] = m_retry[2] = 0;
    if (m_cycleObserver)
        m_cycleObserver();
    return endOfPass();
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

bool AcquisitionCycle::channelStep(int board, int k, QString &row)
{
    SessionState &s = m_state.Session;
    BoardTables &t = m_state.Channels.board(board);
    if (!ExtractChannel(t, m_answer[board], k)) {
        t.ErrorText[k] = kMissingFieldCode;
        t.ReadingText[k] = kMissingFieldCode;
        boardFailed(board) = true;
        // The code still fills its column, so later channels stay under their headings.
        CsvRecording::AppendChannelField(row, s.IsRecording, t.ReadingText[k], t.ErrorText[k],
                                         t.ErrorCount[k]);
        return true;
    }
    const int code = ClassifyChannel(board, k, m_state.Settings.Cfg, m_state.Channels);
    const QString &codeText = code == ChannelOutOfRange ? kOutOfRangeCode : kNotANumberCode;
    if (code == ChannelGood) {
        ConvertReading(board, k, m_state.Settings, m_state.Channels);
        t.LastGoodText[k] = t.ReadingText[k];
        t.ErrorText[k].clear();
        t.ErrorCount[k] = 0;
    } else if (s.SamplingPeriodMs < kRetryPeriodMs) {
        ++t.ErrorCount[k];
        if (t.ErrorCount[k] > kFinalErrorCount) {
            t.ErrorText[k] = codeText;
            t.ReadingText[k] = t.ErrorText[k];
            boardFailed(board) = true;
        } else {
            t.ReadingText[k] = t.LastGoodText[k];
        }
    } else {
        ++t.ErrorCount[k];
        ++m_retry[board];
        if (m_retry[board] < kMaxRetries)
            return false;
        t.ErrorText[k] = codeText;
        t.ReadingText[k] = t.ErrorText[k];
        boardFailed(board) = true;
    }
    CsvRecording::AppendChannelField(row, s.IsRecording, t.ReadingText[k], t.ErrorText[k], t.ErrorCount[k]);
    if (board == 1)
        m_display.ShowReadingBoard1(k);
    else
        m_display.ShowReadingBoard2(k);
    return true;
}

AcquisitionCycle::PassResult AcquisitionCycle::endOfPass()
{
    if (m_state.Session.ActiveViewTab == TabGrafico) {
        m_display.PaintGraph();
        m_display.GUI_ScaleX_ShiftLeft();
    }
    if (m_state.Session.StopRequested)
        return PassResult::Stop;
    m_pump.yieldOnce();
    return PassResult::Continue;
}

void AcquisitionCycle::endWithCommError()
{
    ReportCommError(m_reporter, m_state.Session);
    if (m_end == SessionEnd::Stopped)
        m_end = SessionEnd::CommError;
}

bool &AcquisitionCycle::boardFailed(int board)
{
    return board == 1 ? m_state.Session.Board1Failed : m_state.Session.Board2Failed;
}

} // namespace calorvue
