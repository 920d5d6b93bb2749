#pragma once
#include "core/Clock.h"
#include "core/Records.h"

#include <QString>
#include <optional>

namespace calorvue {

enum class PeriodUnit : quint8 { Seconds, Minutes };

// The nine sampling periods (index 1..9): 0,5 s ... 10 min. Everything that
// shows or uses a period (cycle, CSV header, status bar, chart) takes it from
// here.
struct SamplingPeriodEntry
{
    const char *text; // as stored: blank-padded to four characters, "," as decimal mark
    qint32 ms;
    PeriodUnit unit;
};
const SamplingPeriodEntry *SamplingPeriodTable(); // 9 entries, index 1 is element 0

QString SamplingValueText(int index); // trimmed text: "0,5", "1", ... ; empty for other indexes
QString SamplingUnitText(int index);  // "[sec]", "[min]", "?" for other indexes
float PeriodMs(int index);            // 500 ... 600000; 0 for other indexes
qint32 PeriodMsOf(int index);         // the same as a whole number
// The period a session runs at: that of the index, or the default one for an
// index outside the table (a zero period would never wait).
qint32 SessionPeriodMs(int index);
// The unit a period is shown in, when the index is in the table.
std::optional<PeriodUnit> PeriodUnitOf(int index);
// The period counted in its unit: 0.5 (s), 1 (min)...; 0 for other indexes.
double PeriodInUnit(int index);

// The program's millisecond clock: monotonic, so a session that runs across
// midnight keeps its schedule.
inline qint64 ClockMs(const Clock &clock)
{
    return clock.monotonicMs();
}

// Nominal time of the cycle due next, counted from CycleStartMs.
inline qint64 DueOffsetMs(const SessionState &s)
{
    return qint64(s.SamplingPeriodMs) * s.CycleCount;
}

// Monotonic time at which the wait loop must next ask CycleDue: the due time
// moved earlier by a positive lag, or the due time itself after a negative one
// (where that check clears the lag).
inline qint64 NextDueMs(const SessionState &s)
{
    return s.CycleStartMs + DueOffsetMs(s) - qMax<qint64>(s.CycleLagMs, 0);
}

// Whether the next cycle is due; updates CycleLagMs.
bool CycleDue(SessionState &s, const Clock &clock);

// A cycle found due a whole period or more after its due time (the program
// did not run: a stopped process, a suspended PC, a machine under load) is
// no reading of that time: it takes the number of the slot it really starts
// in (the slots between get no reading, and the time column shows the gap),
// and the next cycle is due at the next slot's own time. Lateness under a
// period keeps the cycle's number and its lag.
void LabelBySlot(SessionState &s, qint64 nowMs);

// After a completed cycle (CycleCount already counts it) that took longer
// than a period from startMs to endMs: the slots that began while it ran
// had no reading of their own, so the next cycle is the first slot that
// begins after it, at its due time.
void SkipSlotsOfLongPass(SessionState &s, qint64 startMs, qint64 endMs);

} // namespace calorvue
