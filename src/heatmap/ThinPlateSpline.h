#pragma once
#include <Eigen/Core>
#include <QPointF>
#include <cmath>
#include <vector>

namespace calorvue {

// The thin-plate spline kernel U(r) = r² ln r, given r²; U(0) = 0.
inline double tpsKernel(double r2)
{
    return r2 > 0.0 ? 0.5 * r2 * std::log(r2) : 0.0;
}

// The (n + 3)-square system of the thin-plate spline with its linear term
// through n nodes: [K P; Pᵀ 0] with K(i,j) = U(|pi - pj|) and P's rows (1, x, y).
Eigen::MatrixXd tpsSystem(const std::vector<QPointF> &nodes);

// The kernel column of a point: U(|p - pi|) for each node, then 1, x, y.
void tpsColumn(const std::vector<QPointF> &nodes, double x, double y, double *out);

// The smoothest surface through values at nodes that is exactly linear far away:
// f(p) = Σ wi U(|p - pi|) + a0 + a1 x + a2 y, with Σ wi = Σ wi xi = Σ wi yi = 0.
class ThinPlateSpline
{
public:
    // False (and no surface) when the system has no single solution: fewer
    // than three nodes, all nodes on one line, or two nodes at the same place.
    bool fit(const std::vector<QPointF> &nodes, const std::vector<double> &values);

    bool valid() const { return !m_nodes.empty(); }
    double operator()(double x, double y) const;

    // The solution: n kernel weights, then a0, a1, a2.
    const Eigen::VectorXd &coefficients() const { return m_coef; }

private:
    std::vector<QPointF> m_nodes;
    Eigen::VectorXd m_coef;
};

// Whether the system for these nodes has a single solution (see fit).
bool tpsSolvable(const std::vector<QPointF> &nodes);

} // namespace calorvue
