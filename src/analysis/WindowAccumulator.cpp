/*
 * Keeps one window's summary current as rows arrive. add() counts each row and its times, but only
 * rows with figures feed the sums of means and ranges, the running maxima and the per-channel
 * tenths and counts. info() reports the span and row count, and summary() turns the integer sums
 * into means and spans. Channel means are averaged over each channel's own valid samples, so
 * channels can weigh different counts of rows.
 */
#include "analysis/WindowAccumulator.h"

#include <algorithm>

namespace calorvue::analysis {

namespace {
// The first value offered is always taken, so an empty optional means no row supplied one.
void keepMax(OptDouble &current, double v)
{
    if (!current || v > *current)
        current = v;
}
} // namespace

void WindowAccumulator::add(const AnalysisRow &row, const RowFigures &f)
{
    ++m_rows;
    if (!m_firstT)
        m_firstT = row.t;
    m_lastT = row.t;
    // A row without figures still widens the span and raises the row count, so rows can exceed the
    // figure rows.
    if (!f.hasFigures())
        return;
    ++m_figureRows;
    m_sumMeans += f.mean;
    // Ranges are summed in exact tenths and divided once: ranges 1.2 and 0.7 give 19 tenths /
    // (10·2) = 0.95.
    m_sumRangeTenths += qint64(f.maxTenths) - f.minTenths;
    keepMax(m_rangeMax, f.range);
    keepMax(m_sigmaMax, f.sigma);
    keepMax(m_threeSigmaMax, f.threeSigma);
    // A row whose values sum to zero has no nonuniformity and cannot raise its maximum.
    if (f.nonuniformityPct)
        keepMax(m_nonuniformityMax, *f.nonuniformityPct);
    for (int c = 1; c <= kChannelCount; ++c) {
        const Cell &cell = row.cells[c];
        if (cell.isValid()) {
            if (m_count[c] == 0 || cell.tenths < m_minTenths[c])
                m_minTenths[c] = cell.tenths;
            if (m_count[c] == 0 || cell.tenths > m_maxTenths[c])
                m_maxTenths[c] = cell.tenths;
            m_sumTenths[c] += cell.tenths;
            ++m_count[c];
        }
    }
}

WindowInfo WindowAccumulator::info(WindowInfo::Source source) const
{
    WindowInfo w;
    w.source = source;
    w.fromS = m_firstT;
    w.toS = m_lastT;
    w.rows = m_rows;
    return w;
}

UniformitySummary WindowAccumulator::summary() const
{
    UniformitySummary s;
    if (m_figureRows > 0) {
        // A mean of row means: each figure row weighs the same, whatever its count of valid
        // values.
        s.mean = m_sumMeans / double(m_figureRows);
        s.rangeMean = double(m_sumRangeTenths) / double(10 * m_figureRows);
    }
    s.rangeMax = m_rangeMax;
    s.sigmaMax = m_sigmaMax;
    s.threeSigmaMax = m_threeSigmaMax;
    s.nonuniformityPctMax = m_nonuniformityMax;
    for (int c = 1; c <= kChannelCount; ++c) {
        if (m_count[c] == 0)
            continue;
        const double mean = double(m_sumTenths[c]) / double(10 * m_count[c]);
        s.channelMeans[c] = mean;
        s.channelSpans[c] = double(m_maxTenths[c] - m_minTenths[c]) / 10.0;
        // Strict comparisons keep the lowest channel number on a tie.
        if (!s.hottestTc || mean > *s.channelMeans[*s.hottestTc])
            s.hottestTc = c;
        if (!s.coldestTc || mean < *s.channelMeans[*s.coldestTc])
            s.coldestTc = c;
    }
    return s;
}

} // namespace calorvue::analysis
