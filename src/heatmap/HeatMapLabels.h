#pragma once
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace calorvue {

// Where each marker's caption goes: beside its marker (right, left, above,
// below, then the corners), taking the first spot that covers no other marker
// and no caption already placed and stays inside bounds; when every spot
// collides, the one that collides least. markers are centres in pixels,
// markerRadius the rings' outer radius.
std::vector<QRectF> placeCaptions(const std::vector<QPointF> &markers, const std::vector<QSizeF> &sizes,
                                  double markerRadius, const QRectF &bounds);

// Round values for the colour bar's labels between low and high: steps of 1,
// 2 or 5 times a power of ten, at most maxTicks of them, ends included when
// they fall on a step.
std::vector<double> scaleTicks(double low, double high, int maxTicks);

} // namespace calorvue
