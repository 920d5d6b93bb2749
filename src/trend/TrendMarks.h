#pragma once
#include <QColor>
#include <QPainter>
#include <QString>
#include <optional>
#include <vector>

namespace calorvue {

struct TrendScene;

// What happened during the session, on the chart's time axis: an event (a
// note, an alarm's begin or end, its acknowledgement, the link) is a thin
// vertical line with a small flag on top; an alarm's span is shaded.
struct TrendMark
{
    enum class Kind { Note, Alarm, Other };
    double t = 0; // seconds, on the chart's time
    Kind kind = Kind::Other;
    QString text; // shown when the pointer rests on it
};

struct TrendShade
{
    double from = 0;
    std::optional<double> to; // none: still on at the last pass
};

struct TrendMarks
{
    std::vector<TrendMark> marks;
    std::vector<TrendShade> shades;
    bool empty() const { return marks.empty() && shades.empty(); }
};

// Shades under the lines, marks over them; the painter is clipped to the plot.
void paintTrendShades(QPainter &p, const TrendScene &s);
void paintTrendMarks(QPainter &p, const TrendScene &s);

// The texts of the marks within a few pixels of x on the plot (joined by
// line breaks), for the chart's tooltip; empty when there is none.
QString trendMarkTextAt(const TrendScene &s, double x, double pixels = 4);

} // namespace calorvue
