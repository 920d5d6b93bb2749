/*
 * Precomputes the thin-plate-spline weights of each wafer pixel for one frame and one set of
 * nodes, so that each later pass costs one matrix-vector product. The constructor lists the pixels
 * whose centres fall on the wafer, inverts the spline system once, and fills the weight matrix
 * block by block. evaluate centres the node values on their mean, multiplies, and adds the mean
 * back.
 */
#include "heatmap/SplineWeights.h"

#include "heatmap/ThinPlateSpline.h"
#include "heatmap/VectorState.h"
#include "heatmap/WaferPlaces.h"

#include <Eigen/LU>

namespace calorvue {

namespace {
constexpr Eigen::Index kBlock = 1024; // pixels per product: keeps the kernel block in cache
}

SplineWeights::SplineWeights(const WaferFrame &frame, const std::vector<QPointF> &nodes)
    : m_frame(frame), m_nodes(nodes)
{
    // Done before the heavy arithmetic, so the vector state left behind by painting does not slow
    // it down.
    clearUpperVectorState();
    // Unsolvable nodes or a zero radius leave m_built false and no pixels, so evaluate then
    // resizes the surface to zero.
    if (!tpsSolvable(nodes) || frame.radius <= 0)
        return;
    const int w = frame.image.width();
    const int h = frame.image.height();
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Each pixel is sampled at its centre. Pixels are kept in row-major order, which is
            // also the order of the weight columns.
            const QPointF p = frame.toWafer(i + 0.5, j + 0.5);
            if (onWafer(p.x(), p.y()))
                m_pixels.push_back(j * w + i);
        }
    }

    // f(p) = k(p)ᵀ L⁻¹ [z; 0], so the weights of p are the first n entries of
    // L⁻¹ k(p) (L is symmetric): one inverse, then one product per block of pixels.
    const auto n = Eigen::Index(nodes.size());
    const Eigen::MatrixXd inverse = tpsSystem(nodes).fullPivLu().inverse();
    const Eigen::MatrixXd top = inverse.topRows(n);
    const auto count = Eigen::Index(m_pixels.size());
    m_weights.resize(n, count);
    Eigen::MatrixXd columns(n + 3, kBlock);
    for (Eigen::Index start = 0; start < count; start += kBlock) {
        // The last block may be short. For example, 2500 pixels give blocks of 1024, 1024 and 452.
        const Eigen::Index len = std::min(kBlock, count - start);
        for (Eigen::Index c = 0; c < len; ++c) {
            const qint32 offset = m_pixels[std::size_t(start + c)];
            const qint32 row = offset / w; // the pixel's whole row
            const QPointF p = frame.toWafer(offset % w + 0.5, row + 0.5);
            tpsColumn(nodes, p.x(), p.y(), columns.col(c).data());
        }
        m_weights.middleCols(start, len) = (top * columns.leftCols(len)).cast<float>();
    }
    m_built = true;
}

void SplineWeights::evaluate(const std::vector<double> &values, std::vector<float> &surface) const
{
    surface.resize(m_pixels.size());
    // values must hold one entry per node, in the same order as the nodes given to the
    // constructor.
    if (!m_built || values.size() != m_nodes.size())
        return;
    // Subtracting the mean keeps z small in float, and adding it back restores the level. For
    // example, values 150, 151 and 152 become -1, 0 and 1.
    double mean = 0;
    for (double v : values)
        mean += v;
    mean /= double(values.size());
    Eigen::VectorXf z(Eigen::Index(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        z(Eigen::Index(i)) = float(values[i] - mean);
    Eigen::Map<Eigen::VectorXf> out(surface.data(), Eigen::Index(surface.size()));
    out.noalias() = m_weights.transpose() * z;
    out.array() += float(mean);
}

} // namespace calorvue
