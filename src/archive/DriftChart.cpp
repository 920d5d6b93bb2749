/*
 * Builds an individuals and moving-range chart from a series of values. It takes the centre line
 * and sigma from the first baseline points only, then checks each point against four run rules on
 * each side of the centre. The rules are counted by beyond(), which looks at a window of points
 * ending at the current one.
 */
#include "archive/DriftChart.h"

#include "analysis/AnalysisOptions.h"

#include <algorithm>
#include <cmath>

namespace calorvue::archive {

using analysis::kTolerance;

bool DriftChart::anyRuleBroken() const
{
    return std::any_of(points.begin(), points.end(), [](const Point &p) { return !p.rules.empty(); });
}

namespace {

// Whether at least `need` of the `window` points ending at i lie beyond
// centre + k·σ (above) or centre − k·σ (below), x_i among them.
bool beyond(const std::vector<double> &x, std::size_t i, std::size_t window, std::size_t need, double center,
            double offset, bool above)
{
    // A window that would reach before the first point cannot be met, so rule 4 is never flagged
    // before the eighth point.
    if (i + 1 < window)
        return false;
    auto out = [&](double v) {
        return above ? v > center + offset + kTolerance : v < center - offset - kTolerance;
    };
    // The current point must itself be outside, which makes the rules on the two sides exclusive
    // for one point.
    if (!out(x[i]))
        return false;
    std::size_t n = 0;
    for (std::size_t j = i + 1 - window; j <= i; ++j)
        n += out(x[j]) ? 1 : 0;
    return n >= need;
}

} // namespace

DriftChart driftChart(const std::vector<double> &x, int baseline)
{
    DriftChart c;
    const std::size_t m = x.size();
    // Clamped to zero and to the series length: baseline 20 with 3 values gives baselineUsed 3.
    c.baselineUsed = int(std::min<std::size_t>(std::size_t(std::max(baseline, 0)), m));
    c.points.resize(m);
    for (std::size_t i = 0; i < m; ++i) {
        c.points[i].value = x[i];
        if (i > 0)
            c.points[i].mr = std::fabs(x[i] - x[i - 1]);
    }
    const std::size_t b = std::size_t(c.baselineUsed);
    // One point has no moving range, so no limits are set and every point's rules stay empty.
    if (b < 2)
        return c;
    double sum = 0, mrSum = 0;
    for (std::size_t i = 0; i < b; ++i)
        sum += x[i];
    for (std::size_t i = 1; i < b; ++i)
        mrSum += *c.points[i].mr;
    const double center = sum / double(b);
    // Example: x = {10, 12, 11} gives center 11, mrBar (2 + 1) / 2 = 1.5 and sigma 1.5 / 1.128 ≈
    // 1.33.
    const double sigma = mrSum / double(b - 1) / kD2;
    c.center = center;
    c.mrBar = mrSum / double(b - 1);
    c.sigma = sigma;
    c.ucl = center + 3 * sigma;
    c.lcl = center - 3 * sigma;
    for (std::size_t i = 0; i < m; ++i) {
        for (const bool above : {true, false}) {
            std::vector<int> &rules = c.points[i].rules;
            const std::size_t before = rules.size();
            if (beyond(x, i, 1, 1, center, 3 * sigma, above))
                rules.push_back(1);
            if (beyond(x, i, 3, 2, center, 2 * sigma, above))
                rules.push_back(2);
            if (beyond(x, i, 5, 4, center, sigma, above))
                rules.push_back(3);
            if (beyond(x, i, 8, 8, center, 0, above))
                rules.push_back(4);
            if (rules.size() > before)
                c.points[i].above = above;
        }
        // Rules were appended one side at a time, so they are sorted to keep the ascending order
        // that Point::rules promises.
        std::sort(c.points[i].rules.begin(), c.points[i].rules.end());
    }
    return c;
}

} // namespace calorvue::archive
