#pragma once
#include <QColor>
#include <QString>
#include <QVector>

namespace calorvue {

// How ANDAMENTO draws a channel's line. Eight colours chosen to stay apart for
// readers with a red-green colour deficiency (deuteranopia, protanopia) and
// to stand out on the chart's dark plot; channels 9..16 take the colours of
// 1..8 again, drawn dash-dot, so that no two channels look alike. (GRAFICO
// keeps the colours the operator sets on its panel.)
struct TrendLineLook
{
    QColor color;
    bool dashDot = false;      // channels 9..16
    QString colourName;        // in words, for a screen reader: "arancione"
    QString styleName() const; // "continua" or "tratto-punto"
};
TrendLineLook trendLineLook(int channel); // 1..16

// The dash pattern of the dash-dot lines, in pen widths (a reference
// recording is drawn with plain dashes, 5 on 4 off).
QVector<qreal> trendDashDotPattern();

} // namespace calorvue
