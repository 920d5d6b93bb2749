#pragma once
#include "core/Readings.h"

#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

namespace calorvue {

// Every pass of a session or recording, kept for the trend chart: the pass's
// time and, per channel, its value or a gap (NaN) when the channel had none.
// Values are stored channel by channel so that drawing one channel walks one
// contiguous array. Appending is amortised O(1), and so is keeping each
// channel's lowest and highest value, which the automatic scale reads.
class TrendSeries
{
public:
    static constexpr int kChannels = 16;
    using PassValues = std::array<double, kChannels>; // index 0 = channel 1; NaN = no value

    // Time = the pass's nominal offset, value = the outcome's value when it has
    // one. A pass earlier than the last one kept is refused (false): the times
    // stay sorted, which every look-up by time relies on.
    bool append(const PassRecord &pass);
    bool append(qint64 timeMs, const PassValues &values);
    void clear();
    void reserve(std::size_t passes);

    int size() const { return int(m_timeMs.size()); }
    bool isEmpty() const { return m_timeMs.empty(); }
    qint64 timeMs(int index) const { return m_timeMs[std::size_t(index)]; }
    const std::vector<qint64> &timesMs() const { return m_timeMs; }
    // Channel 1..16: one value per pass, NaN where the channel had no value.
    const std::vector<double> &values(int channel) const { return m_values[std::size_t(channel - 1)]; }
    std::optional<double> value(int channel, int index) const;

    // Lowest and highest value the channel ever had; none while it had none.
    struct Range
    {
        double lo;
        double hi;
    };
    std::optional<Range> channelRange(int channel) const;

    // First pass at or after timeMs (size() when none), and the pass nearest
    // to it (-1 when empty; the earlier one on a tie).
    int lowerBound(qint64 timeMs) const;
    int nearestIndex(double timeMs) const;

private:
    std::vector<qint64> m_timeMs;
    std::array<std::vector<double>, kChannels> m_values;
    std::array<std::optional<Range>, kChannels> m_ranges;
};

} // namespace calorvue
