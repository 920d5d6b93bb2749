#pragma once
#include "core/Clock.h"
#include "core/Records.h"

#include <QString>

namespace calorvue {

// The nine sampling periods (index 1..9): 0,5 s ... 10 min.
struct SamplingPeriodEntry
{
    const char *text; // as stored: blank-padded to four characters, "," as decimal mark
    const char *unit;
};
const SamplingPeriodEntry *SamplingPeriodTable(); // 9 entries, index 1 is element 0

QString SamplingValueText(int index); // trimmed text: "0,5", "1", ... ; empty for other indexes
QString SamplingUnitText(int index);  // "[sec]", "[min]", "?" for other indexes
float PeriodMs(int index);            // 500 ... 600000; 0 for other indexes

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

} // namespace calorvue
