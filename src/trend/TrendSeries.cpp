/*
 * Keeps every pass for the trend chart in parallel arrays: one sorted time vector and, per
 * channel, a value vector of the same length in which NaN marks a gap. Each append also widens
 * that channel's running low/high range, so the automatic scale never rescans the data. Look-ups
 * by time use binary search, so they rely on append refusing any pass earlier than the last one
 * kept.
 */
#include "trend/TrendSeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calorvue {

// Outcomes is read at channel numbers 1..16 and written to PassValues index 0..15; an outcome
// without a value becomes NaN, the same gap a non-finite value becomes below.
bool TrendSeries::append(const PassRecord &pass)
{
    PassValues values;
    for (int ch = 1; ch <= kChannels; ++ch) {
        const auto &v = pass.Outcomes[ch].Value;
        values[std::size_t(ch - 1)] = v ? *v : std::numeric_limits<double>::quiet_NaN();
    }
    return append(pass.DueOffsetMs, values);
}

bool TrendSeries::append(qint64 timeMs, const PassValues &values)
{
    // Equal times are accepted and only a strictly earlier time is refused; the return comes
    // before any push, so a refusal leaves every array unchanged.
    if (!m_timeMs.empty() && timeMs < m_timeMs.back())
        return false;
    m_timeMs.push_back(timeMs);
    for (std::size_t c = 0; c < kChannels; ++c) {
        // An infinite value cannot be drawn or scaled: kept as a gap.
        const double v = std::isfinite(values[c]) ? values[c] : std::numeric_limits<double>::quiet_NaN();
        m_values[c].push_back(v);
        // A gap never touches the range, so a channel that only ever had gaps keeps no range and
        // fitValues skips it.
        if (std::isnan(v))
            continue;
        auto &r = m_ranges[c];
        if (!r)
            r = Range{v, v};
        else {
            r->lo = std::min(r->lo, v);
            r->hi = std::max(r->hi, v);
        }
    }
    return true;
}

void TrendSeries::clear()
{
    m_timeMs.clear();
    for (auto &v : m_values)
        v.clear();
    // Ranges are reset too, or the next session's scale would still include the old extremes.
    m_ranges.fill(std::nullopt);
}

void TrendSeries::reserve(std::size_t passes)
{
    m_timeMs.reserve(passes);
    for (auto &v : m_values)
        v.reserve(passes);
}

std::optional<double> TrendSeries::value(int channel, int index) const
{
    // No bounds check: channel must be 1..16 and index below size().
    const double v = m_values[std::size_t(channel - 1)][std::size_t(index)];
    if (std::isnan(v))
        return std::nullopt;
    return v;
}

std::optional<TrendSeries::Range> TrendSeries::channelRange(int channel) const
{
    return m_ranges[std::size_t(channel - 1)];
}

int TrendSeries::lowerBound(qint64 timeMs) const
{
    return int(std::lower_bound(m_timeMs.begin(), m_timeMs.end(), timeMs) - m_timeMs.begin());
}

int TrendSeries::nearestIndex(double timeMs) const
{
    if (m_timeMs.empty())
        return -1;
    // The comparator compares a stored qint64 time with the double query, giving the first pass at
    // or after timeMs.
    const auto after = std::lower_bound(m_timeMs.begin(), m_timeMs.end(), timeMs,
                                        [](qint64 t, double x) { return double(t) < x; });
    if (after == m_timeMs.begin())
        return 0;
    if (after == m_timeMs.end())
        return size() - 1;
    const int i = int(after - m_timeMs.begin());
    // Strict less-than sends a tie to the earlier pass: times 1000 and 2000 with query 1500 give i
    // = 1, and 500 < 500 is false, so index 0 is returned.
    return double(m_timeMs[std::size_t(i)]) - timeMs < timeMs - double(m_timeMs[std::size_t(i - 1)]) ? i
                                                                                                     : i - 1;
}

} // namespace calorvue
