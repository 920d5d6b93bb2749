#include "replay/view/RecordingTrend.h"

#include "replay/RecordingSource.h"

#include <limits>

namespace calorvue {

TrendSeries trendSeriesOf(const RecordingSource &source)
{
    TrendSeries series;
    series.reserve(std::size_t(source.rowCount()));
    for (int i = 0; i < source.rowCount(); ++i) {
        const analysis::RecordedRow &r = source.row(i);
        TrendSeries::PassValues values;
        for (int c = 1; c <= kChannelCount; ++c)
            values[std::size_t(c - 1)] =
                r.row.cells[c].isValid() ? r.row.cells[c].value() : std::numeric_limits<double>::quiet_NaN();
        // The pass's time as a replayed pass has it; a row out of order is left out.
        series.append(source.pass(i).DueOffsetMs, values);
    }
    return series;
}

} // namespace calorvue
