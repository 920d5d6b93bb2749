#pragma once
#include "trend/TrendScene.h"

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace calorvue {

// The size ESPORTA PNG writes: a slide's or a report page's width.
inline constexpr QSize kTrendFigureSize(1600, 900);

// The chart as a figure a report can take: its title at the top, the chart
// (with its units, °C and h:mm:ss) in the middle, and under it the legend of
// what is drawn: each channel shown with a piece of its line, the recipe's
// band and the reference recording when they are on the chart. The text is
// sized for the picture, not taken from the screen.
void paintTrendFigure(QPainter &painter, TrendScene scene, QSize size, const QString &title);
QImage trendFigureImage(const TrendScene &scene, QSize size, const QString &title);

// Where the chart lies in a figure of that size (the rest is title and legend).
QRect trendFigureChartRect(const TrendScene &scene, QSize size);

} // namespace calorvue
