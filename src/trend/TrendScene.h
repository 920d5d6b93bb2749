#pragma once
#include "trend/TrendMarks.h"
#include "trend/TrendReference.h"
#include "trend/TrendSeries.h"
#include "trend/TrendViewport.h"

#include <QColor>
#include <QFont>
#include <array>
#include <optional>

namespace calorvue {

// The recipe's band: drawn when both the setpoint and the band are known.
struct TrendBand
{
    std::optional<double> setpoint; // °C
    std::optional<double> band;     // °C either side of the setpoint, > 0
    bool drawable() const { return setpoint && band && *band > 0; }
};

// Everything one drawing of the chart needs.
struct TrendScene
{
    const TrendSeries *series = nullptr;
    TrendViewport view;                                // its plot rectangle is set by the renderer
    std::array<QColor, TrendSeries::kChannels> colors; // index 0 = channel 1
    TrendChannelMask shown{};
    // Channels drawn dash-dot (trendDashDotPattern()) rather than solid.
    TrendChannelMask dashDot{};
    TrendBand band;
    TrendReference reference;
    std::optional<qint64> cursorMs; // the reading cursor (a pass's time)
    std::optional<qint64> cursorAMs;
    std::optional<qint64> cursorBMs;
    // The analysis window (seconds), shaded behind the lines: a report shows
    // which rows its figures come from.
    std::optional<double> windowFromS, windowToS;
    TrendMarks marks; // events and alarm spans
    QFont font;
};

} // namespace calorvue
