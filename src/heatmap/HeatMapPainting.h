#pragma once
#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace calorvue {

struct HeatMapLayout;
struct HeatMapScene;

inline const QColor kHeatMapBackground(20, 22, 30);

// Everything over the surface: wafer outline, markers and their captions, the
// colour bar with its labels, the hottest/coldest notes, or the reason why
// there is no surface.
void paintHeatMapOverlay(QPainter &p, const HeatMapLayout &layout, const HeatMapScene &scene);

// The box and font of the reason why there is no surface. The box starts as
// `spot` (across the wafer) at 1.2 times the caption size; when the text does
// not fit whole it widens (up to the image's width), then the font shrinks
// (down to 9 px), and the box grows in height to the lines, kept within the
// image. The text is drawn word-wrapped inside the box less the padding; a
// box wider than the spot or a smaller font is drawn over the markers, which
// it would otherwise cut into unreadable pieces.
struct HeatMapReasonFit
{
    QRectF box;
    QFont font;
    bool overMarkers = false;
};
inline constexpr double kReasonPadX = 8;
inline constexpr double kReasonPadY = 6;
HeatMapReasonFit fitHeatMapReason(const HeatMapLayout &layout, const QRectF &spot, const QString &reason);

// The radius of a marker ring's outer edge, in pixels. The ring is hollow:
// the pixels within kMarkerHole of its centre keep the surface's colour.
inline constexpr double kMarkerRadius = 6.0;
inline constexpr double kMarkerHole = 3.0;

} // namespace calorvue
