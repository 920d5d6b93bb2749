/*
 * Turns gestures into changes of the viewport's time and temperature spans, and computes the
 * automatic scale from a series' sorted times and per-channel ranges. Zoom scales each span about
 * the data point under an anchor pixel, a box zoom takes the data under a rectangle, and pan
 * converts a pixel delta to data units with the same width-1 and height-1 scale as xOf and yOf.
 * fitTime and fitValues compute spans, and fitViewport writes them onto a viewport.
 */
#include "trend/TrendViewport.h"

#include <algorithm>
#include <cmath>

namespace calorvue {

namespace {
// Scales [lo, hi] about anchor by factor, keeping the span within limits.
void scaleSpan(double &lo, double &hi, double anchor, double factor, double minSpan, double maxSpan)
{
    // Example: lo 0, hi 60, anchor 30, factor 0.8: wanted 48, k 0.8, lo = 30 - 30 * 0.8 = 6, hi =
    // 54, and the anchor keeps its place. When clamping changes the span, k takes the clamped
    // ratio, so the anchor still stays put.
    const double span = hi - lo;
    const double wanted = std::clamp(span * factor, minSpan, maxSpan);
    const double k = wanted / span;
    lo = anchor - (anchor - lo) * k;
    hi = lo + wanted;
}
} // namespace

void TrendViewport::zoom(QPointF anchor, double timeFactor, double valueFactor)
{
    // A factor of zero, a negative factor or exactly 1 leaves that axis alone; the wheel and the
    // keys pass 1 for an axis they exclude.
    if (timeFactor > 0 && timeFactor != 1)
        scaleSpan(t0, t1, timeAt(anchor.x()), timeFactor, kMinTimeSpan, kMaxTimeSpan);
    if (valueFactor > 0 && valueFactor != 1)
        scaleSpan(v0, v1, valueAt(anchor.y()), valueFactor, kMinValueSpan, kMaxValueSpan);
}

void TrendViewport::zoomToBox(const QRectF &box)
{
    const QRectF r = box.normalized();
    const double ta = timeAt(r.left());
    const double tb = timeAt(r.right());
    // The bottom pixel row maps to the lower value because y grows downward, so va is the low end.
    const double va = valueAt(r.bottom());
    const double vb = valueAt(r.top());
    // A box narrower than the limit keeps its middle and gets the least span.
    auto set = [](double &lo, double &hi, double a, double b, double minSpan) {
        const double mid = (a + b) / 2;
        const double span = std::max(b - a, minSpan);
        lo = mid - span / 2;
        hi = mid + span / 2;
    };
    set(t0, t1, ta, tb, kMinTimeSpan);
    set(v0, v1, va, vb, kMinValueSpan);
}

void TrendViewport::pan(QPointF pixelDelta)
{
    // Subtracting dt moves the content with the mouse: a drag to the right lowers t0 and t1,
    // showing earlier times. Values are added because y grows downward.
    const double dt = pixelDelta.x() / (plot.width() - 1) * (t1 - t0);
    const double dv = pixelDelta.y() / (plot.height() - 1) * (v1 - v0);
    t0 -= dt;
    t1 -= dt;
    v0 += dv;
    v1 += dv;
}

TrendSpan fitTime(const TrendSeries &series)
{
    if (series.isEmpty())
        return {0, kFitMinTimeSpan};
    // Times are stored in milliseconds and the viewport works in seconds.
    const double first = double(series.timeMs(0)) / 1000.0;
    const double last = double(series.timeMs(series.size() - 1)) / 1000.0;
    // A single pass at 10 s gives 10..70 s.
    return {first, std::max(last, first + kFitMinTimeSpan)};
}

namespace {
// Merges the ranges of the shown channels that have values into out; it leaves out untouched when
// none have one.
void widen(std::optional<TrendSpan> &out, const TrendSeries &series, const TrendChannelMask &shown)
{
    for (int ch = 1; ch <= TrendSeries::kChannels; ++ch) {
        if (!shown[std::size_t(ch - 1)])
            continue;
        const auto r = series.channelRange(ch);
        if (!r)
            continue;
        if (!out)
            out = TrendSpan{r->lo, r->hi};
        else
            out = TrendSpan{std::min(out->lo, r->lo), std::max(out->hi, r->hi)};
    }
}
} // namespace

std::optional<TrendSpan> fitValues(const TrendSeries &series, const TrendChannelMask &shown,
                                   const TrendSeries *reference)
{
    std::optional<TrendSpan> out;
    widen(out, series, shown);
    if (reference)
        widen(out, *reference, shown);
    if (!out)
        return out;
    double lo = out->lo;
    double hi = out->hi;
    // Example: all values at 20.0 give lo 19.5 and hi 20.5, and the 5 % margin then yields
    // 19.45..20.55.
    if (hi - lo < kFitMinValueSpan) {
        const double mid = (lo + hi) / 2;
        lo = mid - kFitMinValueSpan / 2;
        hi = mid + kFitMinValueSpan / 2;
    }
    const double margin = (hi - lo) * kFitMargin;
    return TrendSpan{lo - margin, hi + margin};
}

void fitViewport(TrendViewport &view, const TrendSeries &series, const TrendChannelMask &shown,
                 const TrendReference &reference)
{
    TrendSpan t = fitTime(series);
    // The reference's times are shifted by its offset, converted from milliseconds to seconds, so
    // the span matches where the reference is drawn.
    if (series.isEmpty() && reference.drawable()) {
        t = fitTime(*reference.series);
        t.lo += double(reference.offsetMs) / 1000.0;
        t.hi += double(reference.offsetMs) / 1000.0;
    }
    view.t0 = t.lo;
    view.t1 = t.hi;
    // A reference counts for the temperatures only when drawable().
    const TrendSpan v = fitValues(series, shown, reference.drawable() ? reference.series : nullptr)
                            .value_or(TrendSpan{0, 100});
    view.v0 = v.lo;
    view.v1 = v.hi;
}

} // namespace calorvue
