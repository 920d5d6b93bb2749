#pragma once
#include "report/ReportData.h"
#include "trend/TrendScene.h"

#include <QImage>
#include <QSize>

namespace calorvue::report {

// The picture --chart-png writes.
inline constexpr QSize kChartPictureSize(1200, 600);

// The whole-session chart as the trend chart draws it: every row, the sixteen
// channels in ANDAMENTO's lines (a channel without values draws nothing), the
// recipe's band, the analysis window shaded when it is not the whole
// recording, the scale fitted to the data and widened to show the band.
// Needs data.series.
TrendScene sessionChartScene(const ReportData &data, QSize size, int fontPixels);
QImage sessionChartImage(const ReportData &data, QSize size, int fontPixels);

// The font size the picture of --chart-png uses.
inline constexpr int kChartPictureFontPixels = 13;

} // namespace calorvue::report
