#pragma once
#include "analysis/AnalysisResult.h"
#include "analysis/RowFigures.h"

namespace calorvue::analysis {

// The uniformity summary of a run of rows, kept up to date row by row in
// O(16): running maxima, integer sums, and per channel the tenths and counts.
class WindowAccumulator
{
public:
    void add(const AnalysisRow &row, const RowFigures &f);
    void reset() { *this = WindowAccumulator(); }
    WindowInfo info(WindowInfo::Source source) const;
    UniformitySummary summary() const;

private:
    qint64 m_rows = 0;
    OptDouble m_firstT, m_lastT;
    qint64 m_figureRows = 0;
    double m_sumMeans = 0;
    qint64 m_sumRangeTenths = 0;
    OptDouble m_rangeMax, m_sigmaMax, m_threeSigmaMax, m_nonuniformityMax;
    ChannelTable<qint64> m_sumTenths;
    ChannelTable<qint64> m_count;
    // Each channel's extremes in the window, for its span (a steady soak's check).
    ChannelTable<qint32> m_minTenths, m_maxTenths;
};

} // namespace calorvue::analysis
