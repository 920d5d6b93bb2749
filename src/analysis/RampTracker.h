#pragma once
#include "analysis/AnalysisResult.h"

#include <deque>

namespace calorvue::analysis {

// The largest rate of change of any channel: each valid value i is paired
// with the first later valid value j of the same channel at least W seconds
// after it. The values still waiting for their partner are kept in time order;
// with rising times they are the last W seconds, so a pass costs O(16)
// amortised.
class RampTracker
{
public:
    explicit RampTracker(double windowS) : m_window(windowS) {}
    void add(int channel, double t, qint32 tenths);
    OptDouble maxCPerMin() const { return m_max; }

private:
    struct Pending
    {
        double t;
        qint32 tenths;
    };
    double m_window;
    ChannelTable<std::deque<Pending>> m_pending;
    OptDouble m_max;
};

} // namespace calorvue::analysis
