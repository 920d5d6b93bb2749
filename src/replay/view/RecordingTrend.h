#pragma once
#include "trend/TrendSeries.h"

namespace calorvue {

class RecordingSource;

// Every row of a recording as a trend series (for a reference drawn dashed).
TrendSeries trendSeriesOf(const RecordingSource &source);

} // namespace calorvue
