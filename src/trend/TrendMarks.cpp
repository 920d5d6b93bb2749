/*
 * Paints session events on the plot: alarm spans as translucent red shades, and each event as a
 * dashed vertical line with a triangular flag coloured by its kind. It also collects the texts of
 * events near a pointer's x, for a tooltip. Every position comes from the scene's viewport through
 * xOf. The renderer calls paintTrendShades before the lines and paintTrendMarks after them.
 */
#include "trend/TrendMarks.h"

#include "trend/TrendScene.h"

#include <cmath>

namespace calorvue {

namespace {

// Other, and any value outside the enum, fall through to the amber colour after the switch.
QColor markColor(TrendMark::Kind kind)
{
    switch (kind) {
    case TrendMark::Kind::Note:
        return QColor(80, 170, 255);
    case TrendMark::Kind::Alarm:
        return QColor(235, 60, 50);
    case TrendMark::Kind::Other:
        break;
    }
    return QColor(230, 190, 60);
}

} // namespace

void paintTrendShades(QPainter &p, const TrendScene &s)
{
    const QRect plot = s.view.plot;
    // An alarm still on runs to the last pass drawn.
    const std::optional<double> last =
        s.series && !s.series->isEmpty() ? std::optional<double>(double(s.series->timesMs().back()) / 1000.0)
                                         : std::nullopt;
    for (const TrendShade &shade : s.marks.shades) {
        // An open shade with no series at all keeps to unset, and then runs to the plot's right
        // edge.
        const std::optional<double> to = shade.to ? shade.to : last;
        const double x0 = std::max<double>(plot.left(), s.view.xOf(shade.from));
        const double x1 = to ? std::min<double>(plot.right(), s.view.xOf(*to)) : plot.right();
        // Both ends are already clamped to the plot, so this skips only shades lying wholly to one
        // side of it.
        if (x1 < plot.left() || x0 > plot.right())
            continue;
        // At least a pixel wide, so that an alarm of one pass still shows.
        p.fillRect(QRectF(x0, plot.top(), std::max(1.0, x1 - x0), plot.height()), QColor(235, 60, 50, 40));
    }
}

void paintTrendMarks(QPainter &p, const TrendScene &s)
{
    const QRect plot = s.view.plot;
    for (const TrendMark &m : s.marks.marks) {
        // Rounded to a whole pixel, so the one-pixel dashed line falls on a single column.
        const double x = std::round(s.view.xOf(m.t));
        if (x < plot.left() || x > plot.right())
            continue;
        const QColor c = markColor(m.kind);
        p.setPen(QPen(c, 1, Qt::DashLine));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        // The flag: a small triangle at the top of the plot.
        const double f = std::max(4.0, s.font.pixelSize() > 0 ? s.font.pixelSize() * 0.5 : 5.0);
        const QPointF flag[3] = {
            {x, double(plot.top())}, {x + f, plot.top() + f * 0.6}, {x, plot.top() + f * 1.2}};
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(flag, 3);
        p.setBrush(Qt::NoBrush);
    }
}

QString trendMarkTextAt(const TrendScene &s, double x, double pixels)
{
    QStringList texts;
    for (const TrendMark &m : s.marks.marks) {
        // Compares the unrounded x, so every mark within pixels on either side matches, listed in
        // the order of marks.
        if (std::abs(s.view.xOf(m.t) - x) <= pixels)
            texts << m.text;
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace calorvue
