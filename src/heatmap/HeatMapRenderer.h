#pragma once
#include "heatmap/HeatMapScene.h"
#include "heatmap/SplineWeights.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <memory>
#include <vector>

namespace calorvue {

// Where the parts of the heat map go in an image of a given size.
struct HeatMapLayout
{
    WaferFrame frame; // the wafer
    QRectF bar;       // the colour bar (hot at the top)
    QRectF legend;    // the line under the wafer: hottest and coldest
    QFont font;
    // A map too small for "channel: value" captions at a size readable from a
    // metre away writes the values alone; the channels stay in the hottest and
    // coldest notes, the accessible description and the map in its own window.
    bool valuesOnly = false;
};
// Where the map is read: on a screen from a metre away (captions of 13 px at
// least, the values alone on a small map) or on paper, read up close (smaller
// type, each caption with its channel).
enum class HeatMapReading { Screen, Print };
HeatMapLayout heatMapLayout(const QSize &size, HeatMapReading reading = HeatMapReading::Screen);

// Paints the interpolated wafer: the surface in viridis, the outline with its
// flat, a marker with number and value at each valid thermocouple (hottest
// and coldest marked), the colour bar in °C; or the outline and the reason
// when the scene cannot be drawn. Keeps the per-pixel weights of the last
// sets of nodes, so a pass with the same valid channels costs a weighted sum
// per pixel and a channel that drops out and comes back costs nothing more.
class HeatMapRenderer
{
public:
    explicit HeatMapRenderer(HeatMapReading reading = HeatMapReading::Screen) : m_reading(reading) {}

    // Paints into target (resized and reformatted when needed).
    void render(const HeatMapScene &scene, QImage &target);
    QImage render(const HeatMapScene &scene, const QSize &size);

    // How often the weights were computed (a new set of nodes, or a new size).
    int weightComputations() const { return m_computations; }

    // The surface of the last drawable render, per pixel of weightsInUse().pixels().
    const std::vector<float> &surface() const { return m_surface; }
    const SplineWeights *weightsInUse() const { return m_inUse.get(); }

private:
    std::shared_ptr<const SplineWeights> weightsFor(const WaferFrame &frame,
                                                    const std::vector<QPointF> &nodes);
    void paintSurface(const HeatMapScene &scene, QImage &target);

    // Most recent first; two sets cover a channel that flickers in and out.
    static constexpr std::size_t kKeptSets = 2;
    std::vector<std::shared_ptr<const SplineWeights>> m_kept;
    std::shared_ptr<const SplineWeights> m_inUse;
    std::vector<float> m_surface;
    int m_computations = 0;
    HeatMapReading m_reading;
};

} // namespace calorvue
