#pragma once
#include "core/Records.h"
#include "heatmap/HeatMapScene.h"
#include "report/ReportData.h"

#include <QImage>
#include <QSize>

namespace calorvue::report {

// The picture --map-png writes.
inline constexpr QSize kMapPictureSize(640, 600);

// The window's channel means (none where a channel had no value in it).
ChannelValues windowMeans(const ReportData &data);

// The heat map of the window's channel means at the configuration's places,
// its colours spread over their lowest to highest (at least kMinAutoSpan).
// With fewer than three placed means the picture says why instead.
QImage windowMeansMap(const ReportData &data, const CfgInfo &cfg, QSize size);

} // namespace calorvue::report
