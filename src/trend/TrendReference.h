#pragma once
#include "trend/TrendSeries.h"

namespace calorvue {

// A reference recording drawn over the channels with dashed lines, in the
// same colours: its pass at time t is drawn at t + offsetMs, so that the two
// runs line up on a moment of the process rather than on their starts.
struct TrendReference
{
    const TrendSeries *series = nullptr;
    qint64 offsetMs = 0;
    bool drawable() const { return series && !series->isEmpty(); }
};

} // namespace calorvue
