/*
 * Draws a heat-map frame and builds per-pixel thin-plate-spline weights the slow way: for each
 * pixel on the wafer, tpsSystem is rebuilt, LU-factorised and solved again. naiveFrame solves the
 * system against the node values, evaluates the surface with tpsColumn, and colours it through
 * scene.fraction and viridis before painting the overlay. naiveWeights solves the system against
 * each pixel's own column instead. Both first call clearUpperVectorState. Pixels off the wafer are
 * skipped, so in a frame they keep the background fill.
 */
#include "NaiveHeatMap.h"

#include "heatmap/HeatMapPainting.h"
#include "heatmap/ThinPlateSpline.h"
#include "heatmap/VectorState.h"
#include "heatmap/Viridis.h"
#include "heatmap/WaferPlaces.h"

#include <Eigen/LU>
#include <QPainter>

namespace calorvue::bench {

void naiveFrame(const HeatMapScene &scene, QImage &target)
{
    clearUpperVectorState(); // the same footing as the program's way
    target.fill(kHeatMapBackground);
    const HeatMapLayout layout = heatMapLayout(target.size());
    const auto n = Eigen::Index(scene.nodes.size());
    // The node values fill the first n entries; the three extra rows stay zero.
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n + 3);
    for (Eigen::Index i = 0; i < n; ++i)
        rhs(i) = scene.nodeValues[std::size_t(i)];
    Eigen::VectorXd k(n + 3);
    for (int y = 0; y < target.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            const QPointF p = layout.frame.toWafer(x + 0.5, y + 0.5);
            if (!onWafer(p.x(), p.y()))
                continue;
            // The matrix depends only on the nodes, yet it is factorised inside the pixel loop.
            // That repeated solve is the cost being measured.
            const Eigen::VectorXd coef =
                Eigen::PartialPivLU<Eigen::MatrixXd>(tpsSystem(scene.nodes)).solve(rhs);
            tpsColumn(scene.nodes, p.x(), p.y(), k.data());
            line[x] = viridis(scene.fraction(k.dot(coef)));
        }
    }
    QPainter painter(&target);
    paintHeatMapOverlay(painter, layout, scene);
}

std::size_t naiveWeights(const WaferFrame &frame, const std::vector<QPointF> &nodes,
                         std::vector<float> &weights)
{
    clearUpperVectorState();
    const auto n = Eigen::Index(nodes.size());
    weights.clear();
    Eigen::VectorXd k(n + 3);
    std::size_t pixels = 0;
    for (int y = 0; y < frame.image.height(); ++y) {
        for (int x = 0; x < frame.image.width(); ++x) {
            const QPointF p = frame.toWafer(x + 0.5, y + 0.5);
            if (!onWafer(p.x(), p.y()))
                continue;
            tpsColumn(nodes, p.x(), p.y(), k.data());
            const Eigen::VectorXd c = Eigen::PartialPivLU<Eigen::MatrixXd>(tpsSystem(nodes)).solve(k);
            // Only the first n of the n+3 solved entries are kept. With 15 nodes, weights grows by
            // 15 floats per wafer pixel.
            for (Eigen::Index i = 0; i < n; ++i)
                weights.push_back(float(c(i)));
            ++pixels;
        }
    }
    return pixels;
}

} // namespace calorvue::bench
