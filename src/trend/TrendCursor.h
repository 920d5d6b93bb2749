#pragma once
#include "trend/TrendReference.h"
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
// What a reference drawn on the recording's time axis reads at timeMs of that
// axis: its pass nearest to timeMs − offsetMs, with that pass's time in the
// reference. None where nothing of the reference is drawn: before its first
// pass or after its last by more than half its mean period.
std::optional<TrendReading> referenceReadingAt(const TrendReference &reference, double timeMs);

// From cursor A to cursor B: time and, per channel, temperature (B − A; none
// where either has no value).
struct TrendDifference
{
    qint64 dtMs = 0;
    std::array<std::optional<double>, TrendSeries::kChannels> dT;
};
TrendDifference difference(const TrendReading &a, const TrendReading &b);

} // namespace calorvue
