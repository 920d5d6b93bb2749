#pragma once
#include "trend/TrendReference.h"
#include "trend/TrendSeries.h"

#include <QPointF>
#include <QRect>
#include <array>
#include <optional>

namespace calorvue {

// What the chart shows: a time span (seconds since the session's start) and
// a temperature span (°C) over a rectangle of pixels. The first and last
// pixel column are t0 and t1; the bottom and top pixel row are v0 and v1.
struct TrendViewport
{
    static constexpr double kMinTimeSpan = 5.0; // s: a few passes stay in view
    static constexpr double kMaxTimeSpan = 30 * 86400.0;
    static constexpr double kMinValueSpan = 0.1; // °C: one step of the readings
    static constexpr double kMaxValueSpan = 20000.0;

    QRect plot;
    double t0 = 0;
    double t1 = 60;
    double v0 = 0;
    double v1 = 100;

    double xOf(double t) const { return plot.left() + (t - t0) / (t1 - t0) * (plot.width() - 1); }
    double yOf(double v) const { return plot.bottom() - (v - v0) / (v1 - v0) * (plot.height() - 1); }
    QPointF map(double t, double v) const { return {xOf(t), yOf(v)}; }
    double timeAt(double x) const { return t0 + (x - plot.left()) / (plot.width() - 1) * (t1 - t0); }
    double valueAt(double y) const { return v0 + (plot.bottom() - y) / (plot.height() - 1) * (v1 - v0); }

    // Zoom around a pixel that stays where it is: factor < 1 shows less (in),
    // > 1 more (out); 1 leaves that axis alone. Spans stay within their limits.
    void zoom(QPointF anchor, double timeFactor, double valueFactor);
    // Shows what lies under a rectangle of pixels (a box dragged on the plot).
    void zoomToBox(const QRectF &box);
    // Moves the content with the mouse by a pixel delta.
    void pan(QPointF pixelDelta);
};

// The automatic scale: the time from the first to the last pass (at least
// kFitMinTimeSpan), and the temperatures of the shown channels with a margin of
// kFitMargin of their span on each side, the span widened to at least
// kFitMinValueSpan around its middle. No value shown: none.
constexpr double kFitMargin = 0.05;
constexpr double kFitMinValueSpan = 1.0;
constexpr double kFitMinTimeSpan = 60.0;
using TrendChannelMask = std::array<bool, TrendSeries::kChannels>; // index 0 = channel 1

struct TrendSpan
{
    double lo;
    double hi;
    bool operator==(const TrendSpan &) const = default;
};
TrendSpan fitTime(const TrendSeries &series);
std::optional<TrendSpan> fitValues(const TrendSeries &series, const TrendChannelMask &shown,
                                   const TrendSeries *reference = nullptr);
// Both together onto a viewport (values 0..100 °C when nothing is shown).
// With a reference, its shown channels count for the temperatures too; the
// time stays the series' own (the reference's when the series is empty).
void fitViewport(TrendViewport &view, const TrendSeries &series, const TrendChannelMask &shown,
                 const TrendReference &reference = {});

} // namespace calorvue
