/*
 * Geometry for the heat map's labels: a greedy placement of marker captions and a choice of round
 * tick values for the colour bar. placeCaptions takes markers in order and scores twelve candidate
 * boxes around each one by area outside bounds, area over any marker's disc and area over captions
 * already placed, keeping the cheapest, so earlier markers get first pick. scaleTicks tries 1, 2
 * and 5 steps decade by decade upward from below the rough step until the tick count fits.
 */
#include "heatmap/HeatMapLabels.h"

#include <cmath>
#include <limits>

namespace calorvue {

namespace {
// Area the two rectangles share, 0 when they do not meet.
double overlap(const QRectF &a, const QRectF &b)
{
    const QRectF i = a.intersected(b);
    return i.isEmpty() ? 0.0 : i.width() * i.height();
}

// Area of box falling outside bounds: a 10 by 10 box half past the edge gives 50.
double outside(const QRectF &box, const QRectF &bounds)
{
    return box.width() * box.height() - overlap(box, bounds);
}
} // namespace

std::vector<QRectF> placeCaptions(const std::vector<QPointF> &markers, const std::vector<QSizeF> &sizes,
                                  double markerRadius, const QRectF &bounds)
{
    // Each marker's disc as a square padded by 1 px; the caption's own marker is in this list too.
    std::vector<QRectF> marks;
    for (const QPointF &m : markers)
        marks.emplace_back(m.x() - markerRadius - 1, m.y() - markerRadius - 1, 2 * markerRadius + 2,
                           2 * markerRadius + 2);

    std::vector<QRectF> placed;
    // Captions start 2 px past the marker's edge: a radius of 6 gives a gap of 8.
    const double gap = markerRadius + 2;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const QPointF at = markers[i];
        // sizes needs at least as many entries as markers.
        const double w = sizes[i].width();
        const double h = sizes[i].height();
        const QRectF spots[] = {
            {at.x() + gap, at.y() - h / 2, w, h},                   // right
            {at.x() - gap - w, at.y() - h / 2, w, h},               // left
            {at.x() - w / 2, at.y() - gap - h, w, h},               // above
            {at.x() - w / 2, at.y() + gap, w, h},                   // below
            {at.x() - gap, at.y() - gap - h, w, h},                 // above, reaching right
            {at.x() - gap, at.y() + gap, w, h},                     // below, reaching right
            {at.x() + gap - w, at.y() - gap - h, w, h},             // above, reaching left
            {at.x() + gap - w, at.y() + gap, w, h},                 // below, reaching left
            {at.x() + gap * 0.7, at.y() - gap * 0.7 - h, w, h},     // upper right
            {at.x() + gap * 0.7, at.y() + gap * 0.7, w, h},         // lower right
            {at.x() - gap * 0.7 - w, at.y() - gap * 0.7 - h, w, h}, // upper left
            {at.x() - gap * 0.7 - w, at.y() + gap * 0.7, w, h},     // lower left
        };
        QRectF best = spots[0];
        double bestCost = std::numeric_limits<double>::infinity();
        for (const QRectF &spot : spots) {
            // Covering a marker hides a reading: that weighs most.
            double cost = 4 * outside(spot, bounds);
            for (const QRectF &m : marks)
                cost += 10 * overlap(spot, m);
            for (const QRectF &other : placed)
                cost += overlap(spot, other);
            if (cost < 1e-6) // areas subtracted in floating point: a hair is nothing
                cost = 0;
            if (cost < bestCost) {
                bestCost = cost;
                best = spot;
            }
            // A free spot ends the search, so the order of spots is the preference among free
            // ones.
            if (cost == 0)
                break;
        }
        placed.push_back(best);
    }
    return placed;
}

std::vector<double> scaleTicks(double low, double high, int maxTicks)
{
    std::vector<double> ticks;
    // Empty for an empty or inverted range, a NaN bound, or fewer than 2 ticks allowed.
    if (!(high > low) || maxTicks < 2)
        return ticks;
    // The finest round step that gives no more than maxTicks labels.
    const double rough = (high - low) / (maxTicks - 1);
    // Starting a decade below the rough step tries the finest step first. Example: low 20, high
    // 150, maxTicks 8 give rough 18.57 and power 1; steps 1, 2, 5 and 10 give 131, 66, 27 and 14
    // ticks, and 20 gives 20 to 140 in 7.
    double power = std::pow(10.0, std::floor(std::log10(rough)) - 1);
    for (;; power *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            const double step = m * power;
            // Whole multiples of the step, so that 0,2 steps do not drift to 0,60000001.
            const auto first = static_cast<long long>(std::ceil(low / step - 1e-9));
            const auto last = static_cast<long long>(std::floor(high / step + 1e-9));
            if (last - first + 1 <= maxTicks) {
                for (long long k = first; k <= last; ++k)
                    ticks.push_back(double(k) * step);
                return ticks;
            }
        }
    }
    return ticks;
}

} // namespace calorvue
