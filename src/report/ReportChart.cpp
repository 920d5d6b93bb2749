#include "report/ReportChart.h"

#include "report/EventMarks.h"
#include "trend/TrendPalette.h"
#include "trend/TrendRenderer.h"

#include <QPainter>
#include <algorithm>

namespace calorvue::report {

TrendScene sessionChartScene(const ReportData &data, QSize size, int fontPixels)
{
    TrendScene s;
    s.series = &data.series;
    for (int c = 1; c <= TrendSeries::kChannels; ++c) {
        const TrendLineLook look = trendLineLook(c);
        s.colors[std::size_t(c - 1)] = look.color;
        s.dashDot[std::size_t(c - 1)] = look.dashDot;
        s.shown[std::size_t(c - 1)] = true;
    }
    // The rows the figures come from, when they are not the whole recording.
    const analysis::WindowInfo &w = data.result.window;
    if (w.source != analysis::WindowInfo::Source::Whole && w.fromS && w.toS) {
        s.windowFromS = w.fromS;
        s.windowToS = w.toS;
    }
    if (data.result.transient) {
        s.band.setpoint = data.result.transient->recipe.setpoint;
        s.band.band = data.result.transient->recipe.band;
    }
    s.marks = trendMarksOf(data.events, data.alarms);
    s.font = QFont(QStringLiteral("DejaVu Sans"));
    s.font.setStyleHint(QFont::SansSerif);
    s.font.setPixelSize(fontPixels);
    s.view.plot = TrendRenderer::plotRect(size, s.font);
    fitViewport(s.view, data.series, s.shown);
    // A report shows where the recipe wanted the wafer even when the data
    // never got there: the band joins the data's span, fitted as the chart
    // fits it (at least kFitMinValueSpan, kFitMargin of it on each side).
    if (s.band.drawable()) {
        double lo = *s.band.setpoint - *s.band.band;
        double hi = *s.band.setpoint + *s.band.band;
        for (int c = 1; c <= TrendSeries::kChannels; ++c) {
            if (const auto r = data.series.channelRange(c)) {
                lo = std::min(lo, r->lo);
                hi = std::max(hi, r->hi);
            }
        }
        if (hi - lo < kFitMinValueSpan) {
            const double mid = (lo + hi) / 2;
            lo = mid - kFitMinValueSpan / 2;
            hi = mid + kFitMinValueSpan / 2;
        }
        const double margin = (hi - lo) * kFitMargin;
        s.view.v0 = lo - margin;
        s.view.v1 = hi + margin;
    }
    return s;
}

QImage sessionChartImage(const ReportData &data, QSize size, int fontPixels)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    TrendRenderer().paint(p, sessionChartScene(data, size, fontPixels), size);
    return image;
}

} // namespace calorvue::report
