#include "core/SamplingPeriod.h"

namespace calorvue {

namespace {
constexpr PeriodUnit kSec = PeriodUnit::Seconds;
constexpr PeriodUnit kMin = PeriodUnit::Minutes;
constexpr SamplingPeriodEntry kTable[9] = {
    {"0,5 ", 500, kSec},   {"1   ", 1000, kSec},   {"2   ", 2000, kSec},
    {"5   ", 5000, kSec},  {"10  ", 10000, kSec},  {"30  ", 30000, kSec},
    {"1   ", 60000, kMin}, {"5   ", 300000, kMin}, {"10  ", 600000, kMin},
};
bool valid(int index)
{
    return index >= 1 && index <= 9;
}
} // namespace

const SamplingPeriodEntry *SamplingPeriodTable()
{
    return kTable;
}

QString SamplingValueText(int index)
{
    return valid(index) ? QString::fromLatin1(kTable[index - 1].text).trimmed() : QString();
}

QString SamplingUnitText(int index)
{
    if (!valid(index))
        return QStringLiteral("?");
    return kTable[index - 1].unit == PeriodUnit::Minutes ? QStringLiteral("[min]") : QStringLiteral("[sec]");
}

qint32 PeriodMsOf(int index)
{
    return valid(index) ? kTable[index - 1].ms : 0;
}

float PeriodMs(int index)
{
    return float(PeriodMsOf(index));
}

qint32 SessionPeriodMs(int index)
{
    return valid(index) ? PeriodMsOf(index) : PeriodMsOf(AppSettings().SamplingIndex);
}

std::optional<PeriodUnit> PeriodUnitOf(int index)
{
    if (!valid(index))
        return std::nullopt;
    return kTable[index - 1].unit;
}

double PeriodInUnit(int index)
{
    const double s = double(PeriodMsOf(index)) / 1000.0;
    return PeriodUnitOf(index) == PeriodUnit::Minutes ? s / 60.0 : s;
}

bool CycleDue(SessionState &s, const Clock &clock)
{
    const qint64 now = ClockMs(clock);
    const qint64 due = s.CycleStartMs + DueOffsetMs(s);
    // A loop that asks every millisecond always lands on the due time itself
    // after a cycle detected early (negative lag), and that check clears the
    // lag. The wait loop sleeps until that time instead and may wake a little
    // past it: its first check at or past the due time counts as that one.
    // Without this the lag would swing further each cycle (each lag being the
    // wake-up delay minus the one before).
    if (now == due || (now > due && s.CycleLagMs < 0))
        s.CycleLagMs = 0;
    if (now < due - s.CycleLagMs)
        return false;
    s.CycleLagMs = now - due;
    return true;
}

void LabelBySlot(SessionState &s, qint64 nowMs)
{
    const qint64 period = s.SamplingPeriodMs;
    if (period <= 0)
        return;
    const qint64 due = s.CycleStartMs + DueOffsetMs(s);
    if (nowMs - due < period)
        return;
    s.CycleCount = (nowMs - s.CycleStartMs) / period;
    // Its lateness in the slot is not taken off the next due time: that
    // would run the next cycle early, labelled a whole period after this one.
    s.CycleLagMs = 0;
}

void SkipSlotsOfLongPass(SessionState &s, qint64 startMs, qint64 endMs)
{
    const qint64 period = s.SamplingPeriodMs;
    if (period <= 0 || endMs - startMs <= period)
        return;
    const qint64 next = (endMs - s.CycleStartMs) / period + 1;
    if (next > s.CycleCount) {
        s.CycleCount = next;
        s.CycleLagMs = 0;
    }
}

} // namespace calorvue
