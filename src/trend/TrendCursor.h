#pragma once
#include "trend/TrendSeries.h"

#include <array>
#include <optional>

namespace calorvue {

// What a cursor reads: the pass nearest to its time, with that pass's time
// and the sixteen channels' values (none where a channel had no value).
struct TrendReading
{
    int index = -1;
    qint64 timeMs = 0;
    std::array<std::optional<double>, TrendSeries::kChannels> values; // index 0 = channel 1
};
std::optional<TrendReading> readingAt(const TrendSeries &series, double timeMs);

// From cursor A to cursor B: time and, per channel, temperature (B − A; none
// where either has no value).
struct TrendDifference
{
    qint64 dtMs = 0;
    std::array<std::optional<double>, TrendSeries::kChannels> dT;
};
TrendDifference difference(const TrendReading &a, const TrendReading &b);

} // namespace calorvue
