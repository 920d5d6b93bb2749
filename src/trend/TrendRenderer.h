#pragma once
#include "trend/TrendDecimation.h"
#include "trend/TrendScene.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace calorvue {

// Draws the chart: the plot with its grid, the recipe's band, the shown
// channels (and a reference's, dashed, beneath them), the cursors, and the axes' labels (elapsed time h:mm:ss
// below, °C on the left). Uses no widget, so that a window, a file export and a report draw the same picture.
class TrendRenderer
{
public:
    // Decimated: what the chart draws. EverySegment: every pass joined to the
    // next by a segment of its own, the reference it must equal pixel for pixel.
    enum class Lines { Decimated, EverySegment };

    // Where the plot lies in a picture of that size with that font.
    static QRect plotRect(QSize size, const QFont &font);

    // Draws the scene over the whole of size; the scene's viewport gets the
    // plot rectangle. Lines are drawn without antialiasing, one pixel wide.
    void paint(QPainter &painter, TrendScene scene, QSize size, Lines lines = Lines::Decimated);

private:
    void paintLines(QPainter &painter, const TrendScene &scene, Lines lines);
    void paintReference(QPainter &painter, const TrendScene &scene);
    TrendColumns m_columns; // kept between drawings: no allocation per frame
    TrendColumns m_referenceColumns;
    TrendPolyline m_line;
};

// The colours the chart draws with, besides the channels'.
namespace trendcolors {
inline QColor background()
{
    return QColor(0, 0, 0);
}
inline QColor plot()
{
    return QColor(0x40, 0x40, 0x40);
}
inline QColor grid()
{
    return QColor(0x80, 0x80, 0x80);
}
inline QColor text()
{
    return QColor(255, 255, 255);
}
inline QColor band()
{
    return QColor(255, 255, 255, 40);
}
inline QColor window()
{
    return QColor(120, 170, 255, 36);
} // the analysis window, behind the lines
} // namespace trendcolors

} // namespace calorvue
