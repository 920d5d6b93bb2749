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

} // namespace calorvue
