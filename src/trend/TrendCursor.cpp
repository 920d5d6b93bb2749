/*
 * Turns a cursor time into the nearest pass of a series or time-shifted reference, and subtracts
 * two readings channel by channel.
 */
#include "trend/TrendCursor.h"

namespace calorvue {

std::optional<TrendReading> readingAt(const TrendSeries &series, double timeMs)
{
    const int i = series.nearestIndex(timeMs);
    if (i < 0)
        return std::nullopt;
    TrendReading r;
    r.index = i;
    r.timeMs = series.timeMs(i);
    for (int ch = 1; ch <= TrendSeries::kChannels; ++ch)
        r.values[std::size_t(ch - 1)] = series.value(ch, i);
    return r;
}

std::optional<TrendReading> referenceReadingAt(const TrendReference &reference, double timeMs)
{
    if (!reference.drawable())
        return std::nullopt;
    const TrendSeries &s = *reference.series;
    const double at = timeMs - double(reference.offsetMs);
    const double first = double(s.timeMs(0));
    const double last = double(s.timeMs(s.size() - 1));
    // Half the mean period: ten passes from 0 to 9000 ms give 500, so a reference reads from -500
    // to 9500 ms of its own time.
    const double halfPeriod = s.size() > 1 ? (last - first) / (s.size() - 1) / 2 : 0;
    if (at < first - halfPeriod || at > last + halfPeriod)
        return std::nullopt;
    return readingAt(s, at);
}

TrendDifference difference(const TrendReading &a, const TrendReading &b)
{
    TrendDifference d;
    d.dtMs = b.timeMs - a.timeMs;
    for (std::size_t c = 0; c < d.dT.size(); ++c)
        if (a.values[c] && b.values[c])
            d.dT[c] = *b.values[c] - *a.values[c];
    return d;
}

} // namespace calorvue
