/*
 * Replays a recording by handing rows to registered sinks. moveTo is the only place that feeds
 * them: it works out, for each sink, which rows it still needs. play, seek, setSpeed and turn only
 * choose the target position. Timing rests on an anchor, a clock reading paired with the recording
 * time of the current row: a row falls due (its time − anchor time) / factor after that reading.
 * turn hands out what is due, and arm restarts the single-shot timer for the next row; while
 * playing, seek and setSpeed re-anchor before arming.
 */
#include "replay/ReplayController.h"

#include "replay/ReplayText.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>

namespace calorvue {

namespace {
// As fast as possible: rows handed out between two looks at the clock.
constexpr int kFastStep = 50;
} // namespace

// Fastest has no factor and gets 0; arm checks for Fastest before it divides by the factor.
double replayFactor(ReplaySpeed speed)
{
    switch (speed) {
    case ReplaySpeed::Real:
        return 1;
    case ReplaySpeed::Ten:
        return 10;
    case ReplaySpeed::Sixty:
        return 60;
    case ReplaySpeed::Fastest:
        break;
    }
    return 0;
}

ReplayController::ReplayController(const RecordingSource &source, const Clock &clock, QObject *parent)
    : QObject(parent), m_source(source), m_clock(clock)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReplayController::turn);
}

// Adding the same sink twice replaces it rather than feeding it twice; a negative history becomes
// 0, which is kEveryRow.
void ReplayController::addSink(ReadingSink *sink, int history, std::function<void()> reset)
{
    if (!sink)
        return;
    removeSink(sink);
    m_sinks.push_back(Entry{sink, std::max(0, history), std::move(reset)});
    moveTo(m_position); // a sink added late catches up with the current row
}

void ReplayController::removeSink(ReadingSink *sink)
{
    std::erase_if(m_sinks, [sink](const Entry &e) { return e.sink == sink; });
}

// Every sink gets a start row, and reading begins at the earliest of them. Each row is read once
// and handed only to sinks whose start it has reached. Example: at position 100, a kEveryRow sink
// fed to 90 starts at 90, and a history-1 sink fed to 40 starts at 99. Rows 90..99 are read, and
// the second sink gets only row 99.
void ReplayController::moveTo(int position)
{
    position = std::clamp(position, 0, rowCount());
    std::vector<int> start(m_sinks.size());
    int from = position;
    for (std::size_t k = 0; k < m_sinks.size(); ++k) {
        Entry &e = m_sinks[k];
        const int first = e.history == kEveryRow ? 0 : std::max(0, position - e.history);
        if (e.fed > position) {
            // Back in time: the sink starts again.
            if (e.reset)
                e.reset();
            start[k] = first;
        } else {
            start[k] = std::max(e.fed, first);
        }
        from = std::min(from, start[k]);
    }
    for (int i = from; i < position; ++i) {
        const PassRecord pass = m_source.pass(i);
        for (std::size_t k = 0; k < m_sinks.size(); ++k)
            if (start[k] <= i)
                RecordingSource::emitPassTo(*m_sinks[k].sink, pass);
    }
    // Sinks that skipped rows before their start also count as fed to position; this is what lets
    // a short-history sink jump a long recording at no cost.
    for (Entry &e : m_sinks)
        e.fed = position;
    // Only a real change is signalled, so feeding a newly added sink at the same position stays
    // silent.
    if (position != m_position) {
        m_position = position;
        emit positionChanged(currentRow());
    }
}

void ReplayController::seek(int row)
{
    // Row r becomes current at position r + 1, and with no rows the target is 0. Example: with 10
    // rows, seek(42) clamps to row 9 and position 10, the end.
    moveTo(std::clamp(row, 0, std::max(0, rowCount() - 1)) + (rowCount() > 0 ? 1 : 0));
    // Without re-anchoring, the next turn would still count from the old row's time.
    if (m_playing) {
        anchor();
        arm();
    }
}

int ReplayController::rowAtTime(double t) const
{
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    // Times only grow down a recording: the first row not before t by halving.
    int lo = 0;
    int hi = rows;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        // The 1e-9 lets a row whose time equals t up to rounding count as at t. Example: with rows
        // at 0, 2 and 4 s, t = 3 gives row 2; t = 9 gives lo = 3, clamped to the last row.
        if (m_source.rowTimeS(mid) < t - 1e-9)
            lo = mid + 1;
        else
            hi = mid;
    }
    return std::min(lo, rows - 1);
}

void ReplayController::anchor()
{
    // Before any row is handed out, the first row's time is the starting point.
    m_anchorMs = m_clock.monotonicMs();
    if (m_position > 0)
        m_anchorT = m_source.rowTimeS(m_position - 1);
    else
        m_anchorT = rowCount() > 0 ? m_source.rowTimeS(0) : 0;
}

double ReplayController::dueTimeS() const
{
    // Example: anchor at 12 s, with 500 ms passed at 10×, makes 17 s of recording time due now.
    return m_anchorT + double(m_clock.monotonicMs() - m_anchorMs) / 1000.0 * replayFactor(m_speed);
}

void ReplayController::play()
{
    if (m_playing || rowCount() == 0)
        return;
    // seek(0) makes row 0 current at position 1, so the first row shows at once.
    if (atEnd())
        seek(0);
    m_playing = true;
    anchor();
    emit playingChanged(true);
    arm();
}

void ReplayController::pause()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_timer.stop();
    emit playingChanged(false);
}

void ReplayController::togglePlay()
{
    if (m_playing)
        pause();
    else
        play();
}

void ReplayController::setSpeed(ReplaySpeed speed)
{
    if (speed == m_speed)
        return;
    const bool timedBoth = m_speed != ReplaySpeed::Fastest && speed != ReplaySpeed::Fastest;
    // This is read under the old factor: the recording time reached so far.
    const double due = dueTimeS();
    m_speed = speed;
    if (m_playing) {
        // Between two timed speeds the replay goes on from where it is
        // between rows; otherwise from the current row.
        anchor();
        if (timedBoth)
            m_anchorT = due;
        arm();
    }
    emit speedChanged(speed);
}

void ReplayController::turn()
{
    if (!m_playing)
        return;
    // Rows go out kFastStep at a time, with a look at the clock after each step, until
    // kFastRowsPerTurn or kTurnBudgetMs is reached; arm then fires again at 0 ms.
    if (m_speed == ReplaySpeed::Fastest) {
        const qint64 began = m_clock.monotonicMs();
        const int limit = std::min(rowCount(), m_position + kFastRowsPerTurn);
        while (m_position < limit) {
            moveTo(std::min(limit, m_position + kFastStep));
            if (m_clock.monotonicMs() - began >= kTurnBudgetMs)
                break;
        }
    } else {
        // Rows beyond kMaxRowsPerTurn wait for the next turn; arm gives them 0 ms, since they are
        // already due.
        const double due = dueTimeS() + 1e-9;
        int p = m_position;
        const int limit = std::min(rowCount(), m_position + kMaxRowsPerTurn);
        while (p < limit && m_source.rowTimeS(p) <= due)
            ++p;
        moveTo(p);
    }
    // Stopping at the end, unlike pause, also emits finished.
    if (atEnd()) {
        m_playing = false;
        m_timer.stop();
        emit playingChanged(false);
        emit finished();
        return;
    }
    arm();
}

void ReplayController::arm()
{
    if (!m_playing || atEnd()) {
        m_timer.stop();
        return;
    }
    if (m_speed == ReplaySpeed::Fastest) {
        m_timer.start(0);
        return;
    }
    // When the next row falls due on the clock.
    const double waitS = (m_source.rowTimeS(m_position) - m_anchorT) / replayFactor(m_speed);
    const double dueMs = double(m_anchorMs) + waitS * 1000.0;
    const double wait = std::ceil(dueMs - double(m_clock.monotonicMs()));
    m_timer.start(int(std::clamp(wait, 0.0, double(INT_MAX))));
}

QString ReplayController::timeText() const
{
    if (m_position == 0)
        return QString();
    return replayElapsedText(m_source.rowTimeS(m_position - 1));
}

QString ReplayController::clockText() const
{
    if (m_position == 0 || !m_source.startTime().isValid())
        return QString();
    // The time is capped at 1e12 s so that the milliseconds stay well within qint64.
    const qint64 ms = std::llround(std::min(m_source.rowTimeS(m_position - 1), 1e12) * 1000.0);
    return m_source.startTime().addMSecs(ms).toString(QStringLiteral("HH.mm.ss"));
}

QString ReplayController::rowText() const
{
    return QCoreApplication::translate("ReplayController", "Riga %1 di %2").arg(m_position).arg(rowCount());
}

} // namespace calorvue
