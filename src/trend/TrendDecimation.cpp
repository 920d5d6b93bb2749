#include "trend/TrendDecimation.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace calorvue {

namespace {
// Pixels this far off the plot are drawn at this distance: whole numbers stay
// exact and the rasteriser clips them, whatever the zoom.
constexpr double kFar = double(1 << 22);

int pixel(double coordinate)
{
    return int(std::lround(std::clamp(coordinate, -kFar, kFar)));
}

// Builds the runs point by point: a point on the same pixel as the one before
// it adds nothing and is left out.
class RunBuilder
{
public:
    explicit RunBuilder(TrendPolyline &out) : m_out(out) { m_out.clear(); }
    void add(QPoint p)
    {
        if (m_out.points.size() > m_runStart && m_out.points.back() == p)
            return;
        m_out.points.push_back(p);
    }
    void endRun()
    {
        if (m_out.points.size() > m_runStart)
            m_out.runEnds.push_back(int(m_out.points.size()));
        m_runStart = m_out.points.size();
    }

private:
    TrendPolyline &m_out;
    std::size_t m_runStart = 0;
};
} // namespace

void trendColumns(const TrendSeries &series, const TrendViewport &view, TrendColumns &out)
{
    out.column.clear();
    if (series.isEmpty()) {
        out.first = 0;
        out.last = -1;
        return;
    }
    const int n = series.size();
    const qint64 fromMs = qint64(std::floor(std::max(view.t0, -kFar) * 1000.0));
    const qint64 toMs = qint64(std::ceil(std::min(view.t1, kFar * 1000.0) * 1000.0));
    out.first = std::max(0, series.lowerBound(fromMs) - 1);
    out.last = std::min(n - 1, series.lowerBound(toMs + 1));
    out.column.reserve(std::size_t(out.last - out.first + 1));
    for (int i = out.first; i <= out.last; ++i)
        out.column.push_back(pixel(view.xOf(double(series.timeMs(i)) / 1000.0)));
}

void decimateChannel(const TrendSeries &series, int channel, const TrendViewport &view,
                     const TrendColumns &columns, TrendPolyline &out)
{
    RunBuilder runs(out);
    const double *v = series.values(channel).data();
    bool inGroup = false;
    int col = 0;
    int gFirst = 0, gMin = 0, gMax = 0, gLast = 0;
    auto flush = [&] {
        if (!inGroup)
            return;
        inGroup = false;
        auto add = [&](int i) { runs.add(QPoint(col, pixel(view.yOf(v[i])))); };
        add(gFirst);
        const int lo = std::min(gMin, gMax);
        const int hi = std::max(gMin, gMax);
        if (lo != gFirst && lo != gLast)
            add(lo);
        if (hi != gFirst && hi != gLast && hi != lo)
            add(hi);
        if (gLast != gFirst)
            add(gLast);
    };
    for (int i = columns.first; i <= columns.last; ++i) {
        const double value = v[i];
        if (std::isnan(value)) {
            flush();
            runs.endRun();
            continue;
        }
        const int c = columns.column[std::size_t(i - columns.first)];
        if (inGroup && c == col) {
            if (value < v[gMin])
                gMin = i;
            if (value > v[gMax])
                gMax = i;
            gLast = i;
        } else {
            flush();
            inGroup = true;
            col = c;
            gFirst = gMin = gMax = gLast = i;
        }
    }
    flush();
    runs.endRun();
}

void everySegment(const TrendSeries &series, int channel, const TrendViewport &view,
                  const TrendColumns &columns, TrendPolyline &out)
{
    RunBuilder runs(out);
    const double *v = series.values(channel).data();
    for (int i = columns.first; i <= columns.last; ++i) {
        if (std::isnan(v[i])) {
            runs.endRun();
            continue;
        }
        runs.add(QPoint(columns.column[std::size_t(i - columns.first)], pixel(view.yOf(v[i]))));
    }
    runs.endRun();
}

void drawTrendPolyline(QPainter &painter, const TrendPolyline &line)
{
    // Separate segments, not one polyline: the rasteriser then draws each
    // segment whole, both ends included, whatever comes before or after it,
    // so a segment's pixels do not depend on its neighbours.
    // A vector file has no pixels to match: there each run is one polyline.
    const bool vector = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG;
    thread_local std::vector<QLine> segments;
    segments.clear();
    int start = 0;
    for (int end : line.runEnds) {
        const QPoint *p = line.points.data() + start;
        if (end - start == 1)
            painter.drawPoint(*p);
        else if (vector)
            painter.drawPolyline(p, end - start);
        else
            for (int i = start + 1; i < end; ++i, ++p)
                segments.emplace_back(p[0], p[1]);
        start = end;
    }
    painter.drawLines(segments.data(), int(segments.size()));
}

} // namespace calorvue
