#pragma once
#include <QRgb>

namespace calorvue {

inline constexpr int kViridisSize = 256;

// The 256 colours of the viridis map as opaque RGB, cold (index 0) to hot.
const QRgb *viridisTable();

// Table index of a fraction of the scale: 0 at or below 0, 255 at or above 1,
// the nearest entry in between.
int viridisIndex(double fraction);

// The colour of a fraction of the scale (see viridisIndex).
QRgb viridis(double fraction);

} // namespace calorvue
