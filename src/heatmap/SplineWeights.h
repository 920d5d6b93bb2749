#pragma once
#include "heatmap/WaferFrame.h"

#include <Eigen/Core>
#include <QPointF>
#include <vector>

namespace calorvue {

// The thin-plate spline through a fixed set of nodes, written out per pixel of
// the wafer: the surface at a pixel is Σ ci(pixel) zi for the node values zi,
// whatever those values are. Built once per set of nodes (and image), so that
// a new pass costs one weighted sum per pixel instead of a solve.
class SplineWeights
{
public:
    // Empty (built() false) when the nodes admit no single spline (see tpsSolvable).
    SplineWeights() = default;
    SplineWeights(const WaferFrame &frame, const std::vector<QPointF> &nodes);

    bool built() const { return m_built; }
    const WaferFrame &frame() const { return m_frame; }
    const std::vector<QPointF> &nodes() const { return m_nodes; }

    // Offsets (y * width + x) of the pixels on the wafer, row by row.
    const std::vector<qint32> &pixels() const { return m_pixels; }

    // The surface at every pixel of pixels(), for one value per node.
    void evaluate(const std::vector<double> &values, std::vector<float> &surface) const;

private:
    WaferFrame m_frame;
    std::vector<QPointF> m_nodes;
    std::vector<qint32> m_pixels;
    // One column of node weights per pixel, as floats: a pixel's weights sum
    // to 1, and the sum is taken about the values' mean, so float keeps the
    // surface within a few millionths of a degree.
    Eigen::MatrixXf m_weights;
    bool m_built = false;
};

} // namespace calorvue
