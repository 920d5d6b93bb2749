#pragma once
#include "archive/DriftChart.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace calorvue::archive {

// What the drift chart's picture shows: the chart, a title, a label per point.
struct DriftChartPicture
{
    const DriftChart *chart = nullptr;
    QString title;
    QStringList labels;   // one per point (the run's date)
    int highlighted = -1; // a point ringed (the run chosen in a table), -1 none
    int fontPixels = 13;  // the text's size; margins follow it
};

inline constexpr QSize kDriftPictureSize(1200, 800);

// Individuals above (points over time, centre line, LSC/LIC, the ±1σ/±2σ zones
// drawn lightly, the baseline shaded, points breaking a rule in red with the
// rules' numbers), moving ranges below (their mean and D4 limit). Qt Gui only:
// needs a QGuiApplication for its fonts.
QImage driftChartImage(const DriftChartPicture &picture, QSize size = kDriftPictureSize);
// The same drawing onto any painter (a widget's), in the rectangle (0, 0, size).
void paintDriftChart(QPainter &p, const DriftChartPicture &picture, QSize size);
// The x of point i of n in a chart of that size and font (for a click on a point).
double driftChartPointX(int i, int n, QSize size, int fontPixels);
// The values an axis from lo to hi is labelled with: the multiples of a round
// step (1, 2 or 5 × 10^n) inside it, the largest giving at least `wanted`
// steps across the span, each written with the decimals the step needs ("99,8",
// "100,0", "100,2"), never five significant digits of an arbitrary end.
struct AxisTicks
{
    std::vector<double> values;
    int decimals = 0;
    QString text(double v) const; // in the readers' language (decimal comma in Italian)
};
AxisTicks axisTicks(double lo, double hi, int wanted = 3);
// Where labels wanted at the heights `wanted` go so that none covers another:
// each as near its place as the others allow, at least gap apart, in their
// order, kept between lo and hi while there is room (the top ones pass lo
// when there is not).
std::vector<double> spreadApart(const std::vector<double> &wanted, double gap, double lo, double hi);

bool writeDriftChartPng(const DriftChartPicture &picture, const QString &path, QString *why);

} // namespace calorvue::archive
