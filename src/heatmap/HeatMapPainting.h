#pragma once
#include <QColor>

class QPainter;

namespace calorvue {

struct HeatMapLayout;
struct HeatMapScene;

inline const QColor kHeatMapBackground(20, 22, 30);

// Everything over the surface: wafer outline, markers and their captions, the
// colour bar with its labels, the hottest/coldest notes, or the reason why
// there is no surface.
void paintHeatMapOverlay(QPainter &p, const HeatMapLayout &layout, const HeatMapScene &scene);

// The radius of a marker ring's outer edge, in pixels. The ring is hollow:
// the pixels within kMarkerHole of its centre keep the surface's colour.
inline constexpr double kMarkerRadius = 6.0;
inline constexpr double kMarkerHole = 3.0;

} // namespace calorvue
