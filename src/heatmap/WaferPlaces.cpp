#include "heatmap/WaferPlaces.h"

namespace calorvue {

namespace {
// Top-left corners of the MAPPA view's 40 labels, in twips of that panel.
// The view lays its labels out from this table, so that the heat map and the
// labels cannot drift apart.
constexpr int kLabelCorner[kMapPlaces][2] = {
    {4065, 240},  {3180, 600},  {4980, 600},  {2400, 960},  {4065, 960},  {5700, 960},  {2400, 1320},
    {4080, 1320}, {5700, 1320}, {2280, 1680}, {4080, 1680}, {5940, 1680}, {1740, 2100}, {3300, 2040},
    {4860, 2040}, {6420, 2100}, {1800, 2520}, {3300, 2400}, {4860, 2400}, {6420, 2520}, {4020, 2775},
    {1800, 3000}, {3300, 3180}, {4860, 3180}, {6420, 3000}, {1740, 3480}, {3300, 3540}, {4860, 3540},
    {6420, 3480}, {2280, 3900}, {4080, 3900}, {5940, 3900}, {2400, 4260}, {4080, 4260}, {5700, 4260},
    {2400, 4620}, {4080, 4620}, {5700, 4620}, {3180, 4980}, {4980, 4980},
};

// The wafer picture of the MAPPA view is centred at (4650, 2930) twips of the
// panel with a radius of 2760 twips. A label's place is the middle of a
// caption box of 1140 x 310 twips from its corner: with that box the leftmost
// and rightmost columns (corners at 1740 and 6420) sit symmetrically about the
// wafer's centre line, and the middle place 21 falls on the wafer's centre.
constexpr double kCentreX = 4650;
constexpr double kCentreY = 2930;
constexpr double kRadius = 2760;
constexpr double kHalfBoxW = 570;
constexpr double kHalfBoxH = 155;
} // namespace

bool isMapPlace(int pos)
{
    return pos >= 1 && pos <= kMapPlaces;
}

QPoint mapLabelCorner(int pos)
{
    if (!isMapPlace(pos))
        return {};
    return {kLabelCorner[pos - 1][0], kLabelCorner[pos - 1][1]};
}

QPointF mapPlace(int pos)
{
    if (!isMapPlace(pos))
        return {};
    const int *corner = kLabelCorner[pos - 1];
    return {(corner[0] + kHalfBoxW - kCentreX) / kRadius, (kCentreY - (corner[1] + kHalfBoxH)) / kRadius};
}

} // namespace calorvue
