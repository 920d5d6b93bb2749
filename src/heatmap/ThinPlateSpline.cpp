/*
 * Builds the bordered thin-plate system and a point's kernel column, decides whether nodes are
 * solvable with a thresholded full-pivot LU, and fits and evaluates a single spline. tpsSystem and
 * tpsColumn share one layout, n kernel entries then 1, x, y. A point's column dotted with the
 * fit's coefficients therefore gives the surface at that point.
 */
#include "heatmap/ThinPlateSpline.h"

#include <Eigen/LU>

namespace calorvue {

namespace {
// Node places are at least a few hundredths apart on the unit wafer; a pivot
// this small against the matrix's size means the nodes are degenerate.
constexpr double kRankThreshold = 1e-10;

// tpsSolvable and fit both factorise through here, so they judge the rank by the same threshold.
Eigen::FullPivLU<Eigen::MatrixXd> factor(const std::vector<QPointF> &nodes)
{
    Eigen::FullPivLU<Eigen::MatrixXd> lu(tpsSystem(nodes));
    lu.setThreshold(kRankThreshold);
    return lu;
}
} // namespace

Eigen::MatrixXd tpsSystem(const std::vector<QPointF> &nodes)
{
    const auto n = Eigen::Index(nodes.size());
    // Starting from zero leaves the kernel diagonal (U(0) = 0) and the lower-right 3x3 block at
    // zero.
    Eigen::MatrixXd L = Eigen::MatrixXd::Zero(n + 3, n + 3);
    for (Eigen::Index i = 0; i < n; ++i) {
        const QPointF &pi = nodes[std::size_t(i)];
        // Only j < i is computed and each entry is mirrored, which keeps the matrix symmetric.
        for (Eigen::Index j = 0; j < i; ++j) {
            const QPointF d = pi - nodes[std::size_t(j)];
            L(i, j) = L(j, i) = tpsKernel(d.x() * d.x() + d.y() * d.y());
        }
        L(i, n) = L(n, i) = 1.0;
        L(i, n + 1) = L(n + 1, i) = pi.x();
        L(i, n + 2) = L(n + 2, i) = pi.y();
    }
    return L;
}

void tpsColumn(const std::vector<QPointF> &nodes, double x, double y, double *out)
{
    for (const QPointF &p : nodes) {
        const double dx = x - p.x();
        const double dy = y - p.y();
        *out++ = tpsKernel(dx * dx + dy * dy);
    }
    // out has already moved past the n kernel entries, so these writes are entries n, n+1 and n+2.
    // The buffer must hold n + 3 doubles.
    out[0] = 1.0;
    out[1] = x;
    out[2] = y;
}

bool tpsSolvable(const std::vector<QPointF> &nodes)
{
    return nodes.size() >= 3 && factor(nodes).isInvertible();
}

bool ThinPlateSpline::fit(const std::vector<QPointF> &nodes, const std::vector<double> &values)
{
    // Cleared first, so a failed fit leaves valid() false instead of keeping the previous spline.
    m_nodes.clear();
    m_coef.resize(0);
    if (nodes.size() < 3 || values.size() != nodes.size())
        return false;
    const auto lu = factor(nodes);
    if (!lu.isInvertible())
        return false;
    // The last three entries stay zero: they are the side conditions on the weights.
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(Eigen::Index(nodes.size()) + 3);
    for (std::size_t i = 0; i < values.size(); ++i)
        rhs(Eigen::Index(i)) = values[i];
    m_coef = lu.solve(rhs);
    m_nodes = nodes;
    return true;
}

double ThinPlateSpline::operator()(double x, double y) const
{
    if (!valid())
        return 0.0;
    const auto n = Eigen::Index(m_nodes.size());
    Eigen::VectorXd k(n + 3);
    tpsColumn(m_nodes, x, y, k.data());
    return k.dot(m_coef);
}

} // namespace calorvue
