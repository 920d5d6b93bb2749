#pragma once
#include <QPoint>
#include <QPointF>

namespace calorvue {

// The wafer as the heat map sees it: centre (0, 0), radius 1, x to the right,
// y upwards, with the flat cut straight across at y = -kWaferFlatY.
inline constexpr int kMapPlaces = 40;
inline constexpr double kWaferFlatY = 0.92;

// Whether a point of wafer coordinates lies on the wafer (disc minus flat).
constexpr bool onWafer(double x, double y)
{
    return x * x + y * y <= 1.0 && y >= -kWaferFlatY;
}

// Where map place pos (1..40) of a configuration sits on the wafer: the middle
// of the caption box of the MAPPA view's label at that place. Outside 1..40:
// a null point and false from isMapPlace.
bool isMapPlace(int pos);
QPointF mapPlace(int pos);
// The top-left corner of the MAPPA view's label at place pos (1..40), in twips
// of that view's panel: the one table of the places, which the view lays its
// labels out by. Outside 1..40: a null point.
QPoint mapLabelCorner(int pos);

} // namespace calorvue
