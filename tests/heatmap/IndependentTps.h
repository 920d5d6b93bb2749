/*
 * Fits a surface through given points and values by building the (n+3)-square linear system of
 * kernel values bordered by the rows 1, x, y, then solving it once in the constructor. Each object
 * therefore holds one fixed fit, and operator() only sums the stored coefficients at a point.
 */
#pragma once
#include <QPointF>
#include <cmath>
#include <utility>
#include <vector>

namespace calorvue::test {

// The thin-plate spline with its linear term, solved here from its definition
// with plain Gaussian elimination (partial pivoting) and no shared code, to
// check the program's solution against.
struct IndependentTps
{
    std::vector<QPointF> nodes;
    std::vector<double> coef; // n weights, then a0, a1, a2

    static double kernel(const QPointF &a, const QPointF &b)
    {
        const double r = std::hypot(a.x() - b.x(), a.y() - b.y());
        // r² log r tends to 0 as r reaches 0, so 0 is used there; this makes the matrix diagonal
        // zero.
        return r > 0 ? r * r * std::log(r) : 0.0;
    }

    IndependentTps(const std::vector<QPointF> &p, const std::vector<double> &z) : nodes(p)
    {
        const std::size_t n = p.size();
        // The three extra unknowns are the linear term; column m holds the right-hand side.
        const std::size_t m = n + 3;
        std::vector<std::vector<double>> a(m, std::vector<double>(m + 1, 0.0));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j)
                a[i][j] = kernel(p[i], p[j]);
            const double row[3] = {1.0, p[i].x(), p[i].y()};
            for (std::size_t k = 0; k < 3; ++k) {
                a[i][n + k] = row[k];
                // Placing the same row as a column keeps the matrix symmetric; the last three
                // rows, with right-hand side 0, make the weights sum to zero and have zero x and y
                // moments.
                a[n + k][i] = row[k];
            }
            a[i][m] = z[i];
        }
        for (std::size_t col = 0; col < m; ++col) {
            std::size_t pivot = col;
            for (std::size_t r = col + 1; r < m; ++r)
                if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                    pivot = r;
            // The diagonal starts at zero, so without this swap the very first step would divide
            // by zero; whole rows move, right-hand side included.
            std::swap(a[col], a[pivot]);
            for (std::size_t r = col + 1; r < m; ++r) {
                const double f = a[r][col] / a[col][col];
                for (std::size_t c = col; c <= m; ++c)
                    a[r][c] -= f * a[col][c];
            }
        }
        coef.assign(m, 0.0);
        // i-- > 0 lets the unsigned index run down through row 0 without wrapping.
        for (std::size_t i = m; i-- > 0;) {
            double s = a[i][m];
            for (std::size_t c = i + 1; c < m; ++c)
                s -= a[i][c] * coef[c];
            coef[i] = s / a[i][i];
        }
    }

    double operator()(double x, double y) const
    {
        const std::size_t n = nodes.size();
        // coef[n] is a0, coef[n+1] multiplies x and coef[n+2] multiplies y.
        double f = coef[n] + coef[n + 1] * x + coef[n + 2] * y;
        for (std::size_t i = 0; i < n; ++i)
            f += coef[i] * kernel(QPointF(x, y), nodes[i]);
        return f;
    }
};

} // namespace calorvue::test
