#pragma once
#include <optional>
#include <vector>

namespace calorvue::archive {

// The Individuals and moving range chart of one figure across runs, with the
// four Western Electric rules. The limits come from the first `baseline`
// points (all of them when fewer) and are frozen: later points never move them.
struct DriftChart
{
    int baselineUsed = 0;
    // Null with fewer than two baseline points (and then no rule is checked).
    std::optional<double> center, mrBar, sigma, ucl, lcl;

    struct Point
    {
        double value = 0;
        std::optional<double> mr; // |x_i - x_(i-1)|; none for the first point
        std::vector<int> rules;   // rules met at this point, ascending
        bool above = false;       // the side of the rules met (rule 1-4 name one side each)
    };
    std::vector<Point> points;

    bool anyRuleBroken() const;
};

// Rules at point i (0-based), each on one side of the centre line:
//  1. x_i beyond centre ± 3σ;
//  2. of x_(i-2)..x_i at least two beyond centre ± 2σ on one side, x_i among them;
//  3. of x_(i-4)..x_i at least four beyond centre ± σ on one side, x_i among them;
//  4. x_(i-7)..x_i all on one side of the centre.
// A rule that needs points before the first is not met; comparisons allow
// 1e-9, so with σ = 0 (a flat baseline) rules 1-3 flag any point off the centre.
DriftChart driftChart(const std::vector<double> &values, int baseline);

// σ of the moving ranges: mr_bar / d2 with d2 = 1.128 for ranges of two.
inline constexpr double kD2 = 1.128;
// The moving-range chart's upper limit: D4 · mr_bar, D4 = 3.267.
inline constexpr double kD4 = 3.267;

} // namespace calorvue::archive
