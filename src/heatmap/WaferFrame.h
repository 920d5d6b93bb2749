#pragma once
#include <QPointF>
#include <QSize>

namespace calorvue {

// Where the wafer lies in an image: its centre and radius in pixels. Pixel
// (i, j) is sampled at its centre, which is wafer point
// ((i + 0.5 - cx) / r, (cy - j - 0.5) / r).
struct WaferFrame
{
    QSize image;
    QPointF centre;
    double radius = 0;

    QPointF toWafer(double px, double py) const
    {
        return {(px - centre.x()) / radius, (centre.y() - py) / radius};
    }
    QPointF toPixel(const QPointF &w) const
    {
        return {centre.x() + w.x() * radius, centre.y() - w.y() * radius};
    }
    bool operator==(const WaferFrame &) const = default;
};

} // namespace calorvue
