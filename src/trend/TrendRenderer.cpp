/*
 * Paints the whole chart back to front. First the background, the plot, and the grid with its
 * labels. Then, clipped to the plot: band, analysis window, A–B span, alarm shades, reference,
 * lines, marks and cursors. Last comes the unclipped border. paint works on a copy of the scene
 * whose viewport gets its plot rectangle from plotRect, and every later step maps time and value
 * through that viewport. The column and line buffers are members, so repeated paints reuse their
 * storage; m_line is refilled for each channel.
 */
#include "trend/TrendRenderer.h"

#include "trend/TrendAxes.h"
#include "trend/TrendPalette.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace calorvue {

namespace {
constexpr int kGap = 6; // between labels and the plot

void drawCursor(QPainter &p, const TrendScene &s, qint64 ms, const QString &label, Qt::PenStyle style)
{
    // Milliseconds become seconds, rounded so the line sits on one pixel column; a cursor off the
    // plot draws nothing.
    const double x = std::round(s.view.xOf(double(ms) / 1000.0));
    const QRect plot = s.view.plot;
    if (x < plot.left() || x > plot.right())
        return;
    p.setPen(QPen(trendcolors::text(), 1, style));
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    if (label.isEmpty())
        return;
    const QFontMetrics fm(s.font);
    // The label box is the text's width plus 3 pixels on each side, centred on the line at the
    // plot's top. It is drawn inverted: text-colour fill with background-colour text.
    const QRect box(int(x) - fm.horizontalAdvance(label) / 2 - 3, plot.top(), fm.horizontalAdvance(label) + 6,
                    fm.height());
    p.fillRect(box, trendcolors::text());
    p.setPen(trendcolors::background());
    p.drawText(box, Qt::AlignCenter, label);
}
// Each run of a line as one polyline (a lone point as a point).
void drawRuns(QPainter &p, const TrendPolyline &line)
{
    int start = 0;
    // runEnds holds exclusive ends: runEnds {3, 4} gives a polyline through points 0..2 and a lone
    // point 3.
    for (int end : line.runEnds) {
        // A one-point run has no segment to draw, so it is drawn as a point.
        if (end - start == 1)
            p.drawPoint(line.points[std::size_t(start)]);
        else
            p.drawPolyline(line.points.data() + start, end - start);
        start = end;
    }
}
} // namespace

QRect TrendRenderer::plotRect(QSize size, const QFont &font)
{
    const QFontMetrics fm(font);
    // The left margin fits a wide value label, -1000,00, plus the gap. The right margin is half a
    // time label, because time labels are centred on their ticks and the last tick can sit on the
    // plot's right edge.
    const int left = fm.horizontalAdvance(QStringLiteral("-1000,00")) + kGap + 2;
    const int top = fm.height() + kGap;
    const int bottom = fm.height() + kGap + 2;
    const int right = fm.horizontalAdvance(QStringLiteral("00:00:00")) / 2 + 2;
    // Both sides are held to at least 2 pixels, so a very small size still gives a usable plot.
    return QRect(left, top, std::max(2, size.width() - left - right),
                 std::max(2, size.height() - top - bottom));
}

void TrendRenderer::paint(QPainter &p, TrendScene s, QSize size, Lines lines)
{
    // Set on the copy before anything maps through the viewport.
    s.view.plot = plotRect(size, s.font);
    const QRect plot = s.view.plot;
    const TrendViewport &v = s.view;
    const QFontMetrics fm(s.font);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(s.font);
    p.fillRect(QRect(QPoint(0, 0), size), trendcolors::background());
    p.fillRect(plot, trendcolors::plot());

    // Grid and labels: temperature on the left, elapsed time below.
    const TrendTicks vt = valueTicks(v.v0, v.v1, std::max(2, plot.height() / (fm.height() * 2)));
    const int decimals = valueDecimals(vt.step);
    for (double value : vt.at) {
        const int y = int(std::lround(v.yOf(value)));
        p.setPen(trendcolors::grid());
        p.drawLine(plot.left(), y, plot.right(), y);
        // A label that would run into the unit's caption above is left out.
        const QRect label(0, y - fm.height() / 2, plot.left() - kGap, fm.height());
        // The unit °C sits in the first line height, so a label whose top would reach into it is
        // skipped; the grid line is still drawn.
        if (label.top() < fm.height())
            continue;
        p.setPen(trendcolors::text());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, temperatureText(value, decimals));
    }
    p.setPen(trendcolors::text());
    p.drawText(QRect(0, 0, plot.left() - kGap, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("°C"));
    const int labelWidth = fm.horizontalAdvance(QStringLiteral("000:00:00")) + 2 * kGap;
    // Ticks are spaced by the width of a wide label, 000:00:00, plus a gap on each side: a
    // 1200-pixel plot with 80-pixel labels asks for 15.
    const TrendTicks tt = timeTicks(v.t0, v.t1, std::max(2, plot.width() / labelWidth));
    for (double t : tt.at) {
        const int x = int(std::lround(v.xOf(t)));
        p.setPen(trendcolors::grid());
        p.drawLine(x, plot.top(), x, plot.bottom());
        p.setPen(trendcolors::text());
        // Tick seconds are rounded to whole milliseconds for elapsedText.
        const QString text = elapsedText(qint64(std::llround(t * 1000.0)));
        const int w = fm.horizontalAdvance(text) + 2;
        p.drawText(QRect(x - w / 2, plot.bottom() + kGap, w, fm.height()), Qt::AlignCenter, text);
    }
    p.drawText(QRect(plot.left(), 0, plot.width(), fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("h:mm:ss"));

    // Everything up to setClipping(false) stays inside the plot.
    p.setClipRect(plot);
    if (s.band.drawable()) {
        // The band spans setpoint ± band: setpoint 200 with band 5 shades 195 to 205, and a dashed
        // line marks 200.
        const double top = v.yOf(*s.band.setpoint + *s.band.band);
        const double bottom = v.yOf(*s.band.setpoint - *s.band.band);
        p.fillRect(QRectF(plot.left(), top, plot.width(), bottom - top), trendcolors::band());
        p.setPen(QPen(trendcolors::text(), 1, Qt::DashLine));
        const double y = std::round(v.yOf(*s.band.setpoint));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    if (s.windowFromS && s.windowToS) {
        const double xa = v.xOf(*s.windowFromS);
        const double xb = v.xOf(*s.windowToS);
        // Either end may come first; the window is at least one pixel wide, so a zero-length
        // window still shows.
        p.fillRect(QRectF(std::min(xa, xb), plot.top(), std::max(1.0, std::abs(xb - xa)), plot.height()),
                   trendcolors::window());
    }
    if (s.cursorAMs && s.cursorBMs) {
        const double xa = v.xOf(double(*s.cursorAMs) / 1000.0);
        const double xb = v.xOf(double(*s.cursorBMs) / 1000.0);
        // Unlike the window, the A–B span has no minimum width, so coinciding cursors shade
        // nothing.
        p.fillRect(QRectF(std::min(xa, xb), plot.top(), std::abs(xb - xa), plot.height()),
                   QColor(255, 255, 255, 24));
    }
    // The order sets the layering: shades under the reference, the reference under the lines, and
    // marks and cursors on top.
    paintTrendShades(p, s);
    if (s.reference.drawable())
        paintReference(p, s);
    if (s.series)
        paintLines(p, s, lines);
    paintTrendMarks(p, s);
    if (s.cursorMs)
        drawCursor(p, s, *s.cursorMs, QString(), Qt::DotLine);
    if (s.cursorAMs)
        drawCursor(p, s, *s.cursorAMs, QStringLiteral("A"), Qt::SolidLine);
    if (s.cursorBMs)
        drawCursor(p, s, *s.cursorBMs, QStringLiteral("B"), Qt::SolidLine);
    p.setClipping(false);
    p.setPen(trendcolors::grid());
    p.setBrush(Qt::NoBrush);
    // Shrunk by one because a one-pixel outline of a QRect covers one column and one row past its
    // right and bottom.
    p.drawRect(plot.adjusted(0, 0, -1, -1));
    p.restore();
}

void TrendRenderer::paintReference(QPainter &p, const TrendScene &s)
{
    // The reference's own times on a viewport moved by its offset fall on the
    // same pixels as the recording's times they are aligned with.
    TrendViewport view = s.view;
    // With an offset of 60000 ms, the reference's pass at 10 s lands where the chart's 70 s lies.
    const double offsetS = double(s.reference.offsetMs) / 1000.0;
    view.t0 -= offsetS;
    view.t1 -= offsetS;
    const TrendSeries &ref = *s.reference.series;
    // The reference has its own passes, so its columns are kept apart from m_columns.
    trendColumns(ref, view, m_referenceColumns);
    for (int ch = 1; ch <= TrendSeries::kChannels; ++ch) {
        if (!s.shown[std::size_t(ch - 1)])
            continue;
        // Each run as one polyline, so that the dashes run on along it.
        QPen pen(s.colors[std::size_t(ch - 1)], 1, Qt::CustomDashLine);
        pen.setDashPattern({5, 4});
        p.setPen(pen);
        decimateChannel(ref, ch, view, m_referenceColumns, m_line);
        drawRuns(p, m_line);
    }
}

void TrendRenderer::paintLines(QPainter &p, const TrendScene &s, Lines lines)
{
    // Columns depend only on the series and the view, so they are computed once for all channels.
    trendColumns(*s.series, s.view, m_columns);
    for (int ch = 1; ch <= TrendSeries::kChannels; ++ch) {
        if (!s.shown[std::size_t(ch - 1)])
            continue;
        // Dash-dot channels are always decimated and drawn run by run, whatever lines asks for.
        if (s.dashDot[std::size_t(ch - 1)]) {
            // One polyline a run, so that the pattern runs on along the line.
            QPen pen(s.colors[std::size_t(ch - 1)], 1, Qt::CustomDashLine);
            pen.setDashPattern(trendDashDotPattern());
            p.setPen(pen);
            decimateChannel(*s.series, ch, s.view, m_columns, m_line);
            drawRuns(p, m_line);
            continue;
        }
        p.setPen(QPen(s.colors[std::size_t(ch - 1)], 1));
        // EverySegment draws each pass joined to the next, as the reference the decimated drawing
        // is compared against.
        if (lines == Lines::Decimated) {
            decimateChannel(*s.series, ch, s.view, m_columns, m_line);
            drawTrendPolyline(p, m_line);
        } else {
            everySegment(*s.series, ch, s.view, m_columns, m_line);
            drawEverySegment(p, m_line);
        }
    }
}

} // namespace calorvue
