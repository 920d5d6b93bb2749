#include "core/SamplingPeriod.h"

namespace calorvue {

namespace {
const SamplingPeriodEntry kTable[9] = {
    {"0,5 ", "[sec]"}, {"1   ", "[sec]"}, {"2   ", "[sec]"}, {"5   ", "[sec]"}, {"10  ", "[sec]"},
    {"30  ", "[sec]"}, {"1   ", "[min]"}, {"5   ", "[min]"}, {"10  ", "[min]"},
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
    return valid(index) ? QString::fromLatin1(kTable[index - 1].unit) : QStringLiteral("?");
}

float PeriodMs(int index)
{
    if (!valid(index))
        return 0.0f;
    QString text = SamplingValueText(index);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    float ms = text.toFloat() * 1000.0f;
    if (SamplingUnitText(index) == QLatin1String("[min]"))
        ms *= 60.0f;
    return ms;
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

} // namespace calorvue
