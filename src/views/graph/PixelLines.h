#pragma once
#include <QImage>

namespace calorvue {

// One-pixel lines written straight into a 32-bit image: the chart redraws up
// to 192 segments every cycle, and the general painter takes several
// microseconds for each. Both end points are drawn; what lies outside the
// image is cut off, however far away the points are.
void drawPixelLine(QImage &image, double x0, double y0, double x1, double y1, QRgb color);

} // namespace calorvue
