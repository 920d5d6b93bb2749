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

// Nearest whole pixel, halves up (a library call per point costs more than
// the rest of the decimation).
int pixel(double coordinate)
{
    const double f = std::clamp(coordinate, -kFar, kFar) + 0.5;
    const int i = int(f);
    return i - (f < double(i));
}

// Lowest and highest of v[a..b), and whether a gap (NaN) lies among them.
// Four lanes side by side, so that each comparison does not wait for the
// one before.
struct Extremes
{
    double lo;
    double hi;
    bool gap;
};
Extremes extremes(const double *v, int a, int b)
{
    double lo[4] = {v[a], v[a], v[a], v[a]};
    double hi[4] = {v[a], v[a], v[a], v[a]};
    bool gap[4] = {v[a] != v[a], false, false, false};
    int i = a + 1;
    for (; i + 4 <= b; i += 4) {
        for (int k = 0; k < 4; ++k) {
            const double x = v[i + k];
            lo[k] = x < lo[k] ? x : lo[k];
            hi[k] = x > hi[k] ? x : hi[k];
            gap[k] |= x != x;
        }
    }
    for (; i < b; ++i) {
        const double x = v[i];
        lo[0] = x < lo[0] ? x : lo[0];
        hi[0] = x > hi[0] ? x : hi[0];
        gap[0] |= x != x;
    }
    return {std::min(std::min(lo[0], lo[1]), std::min(lo[2], lo[3])),
            std::max(std::max(hi[0], hi[1]), std::max(hi[2], hi[3])), gap[0] || gap[1] || gap[2] || gap[3]};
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
    out.starts.clear();
    if (series.isEmpty()) {
        out.first = 0;
        out.last = -1;
        out.starts.push_back(0);
        return;
    }
    const int n = series.size();
    const qint64 fromMs = qint64(std::floor(std::max(view.t0, -kFar) * 1000.0));
    const qint64 toMs = qint64(std::ceil(std::min(view.t1, kFar * 1000.0) * 1000.0));
    out.first = std::max(0, series.lowerBound(fromMs) - 1);
    out.last = std::min(n - 1, series.lowerBound(toMs + 1));
    // A view ending before it starts leaves no sample in it, not a negative count.
    out.column.reserve(std::size_t(std::max(out.last - out.first + 1, 0)));
    for (int i = out.first; i <= out.last; ++i) {
        const int x = pixel(view.xOf(double(series.timeMs(i)) / 1000.0));
        if (out.column.empty() || out.column.back() != x)
            out.starts.push_back(int(out.column.size()));
        out.column.push_back(x);
    }
    out.starts.push_back(int(out.column.size()));
}

void decimateChannel(const TrendSeries &series, int channel, const TrendViewport &view,
                     const TrendColumns &columns, TrendPolyline &out)
{
    RunBuilder runs(out);
    const double *v = series.values(channel).data() + columns.first;
    auto y = [&](double value) { return pixel(view.yOf(value)); };
    for (std::size_t k = 0; k + 1 < columns.starts.size(); ++k) {
        const int a = columns.starts[k];
        const int b = columns.starts[k + 1];
        const int x = columns.column[std::size_t(a)];
        // The usual column: no gap in it. One branch-free pass for the lowest
        // and highest value; which of the two comes first decides their order.
        const auto [lo, hi, gap] = extremes(v, a, b);
        if (!gap) {
            int i = a;
            while (v[i] != lo && v[i] != hi)
                ++i;
            const bool lowFirst = v[i] == lo;
            runs.add(QPoint(x, y(v[a])));
            runs.add(QPoint(x, y(lowFirst ? lo : hi)));
            runs.add(QPoint(x, y(lowFirst ? hi : lo)));
            runs.add(QPoint(x, y(v[b - 1])));
            continue;
        }
        // A column with gaps: each stretch between gaps on its own, a gap
        // ending the run.
        int i = a;
        while (i < b) {
            if (std::isnan(v[i])) {
                runs.endRun();
                ++i;
                continue;
            }
            int j = i;
            double sLo = v[i], sHi = v[i];
            int iLo = i, iHi = i;
            while (j < b && !std::isnan(v[j])) {
                if (v[j] < sLo)
                    sLo = v[iLo = j];
                if (v[j] > sHi)
                    sHi = v[iHi = j];
                ++j;
            }
            runs.add(QPoint(x, y(v[i])));
            runs.add(QPoint(x, y(iLo < iHi ? sLo : sHi)));
            runs.add(QPoint(x, y(iLo < iHi ? sHi : sLo)));
            runs.add(QPoint(x, y(v[j - 1])));
            i = j;
        }
    }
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

namespace {
bool isVector(QPainter &painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG;
}
} // namespace

void drawTrendPolyline(QPainter &painter, const TrendPolyline &line)
{
    // Lines drawn on their own, not as one polyline: the rasteriser then
    // draws each line whole, both ends included, whatever comes before or
    // after it, so a line's pixels do not depend on its neighbours.
    const bool vector = isVector(painter);
    thread_local std::vector<QLine> lines;
    lines.clear();
    int start = 0;
    for (int end : line.runEnds) {
        const QPoint *p = line.points.data() + start;
        const int n = end - start;
        start = end;
        if (vector && n > 1) {
            painter.drawPolyline(p, n);
            continue;
        }
        if (n == 1) {
            painter.drawPoint(*p);
            continue;
        }
        for (int i = 0; i < n;) {
            // One pixel column: its lowest to highest point, and the join
            // from the column before.
            const int x = p[i].x();
            int top = p[i].y();
            int bottom = top;
            if (i > 0)
                lines.emplace_back(p[i - 1], p[i]);
            int j = i + 1;
            for (; j < n && p[j].x() == x; ++j) {
                top = std::min(top, p[j].y());
                bottom = std::max(bottom, p[j].y());
            }
            if (top != bottom)
                lines.emplace_back(x, top, x, bottom);
            i = j;
        }
    }
    painter.drawLines(lines.data(), int(lines.size()));
}

void drawEverySegment(QPainter &painter, const TrendPolyline &line)
{
    thread_local std::vector<QLine> lines;
    lines.clear();
    int start = 0;
    for (int end : line.runEnds) {
        const QPoint *p = line.points.data() + start;
        if (end - start == 1)
            painter.drawPoint(*p);
        for (int i = start + 1; i < end; ++i, ++p)
            lines.emplace_back(p[0], p[1]);
        start = end;
    }
    painter.drawLines(lines.data(), int(lines.size()));
}

} // namespace calorvue
