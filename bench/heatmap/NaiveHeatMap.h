#pragma once
#include "heatmap/HeatMapRenderer.h"

#include <QImage>
#include <vector>

namespace calorvue::bench {

// The reference for the heat map: no weights kept, the spline's system
// factorised and solved again at every pixel.

// A whole frame: the surface solved per pixel, coloured, then the same overlay.
void naiveFrame(const HeatMapScene &scene, QImage &target);

// The per-pixel weights, each pixel's from its own factorisation of the system.
// Returns the number of pixels, so the work cannot be optimised away.
std::size_t naiveWeights(const WaferFrame &frame, const std::vector<QPointF> &nodes,
                         std::vector<float> &weights);

} // namespace calorvue::bench
