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
