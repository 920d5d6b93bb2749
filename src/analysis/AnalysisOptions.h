#pragma once
#include <optional>

namespace calorvue::analysis {

// Comparisons with a band, a limit or a time allow this much, so that double
// arithmetic and exact arithmetic agree on the readings' tenths.
inline constexpr double kTolerance = 1e-9;

// A qualification recipe: the setpoint, the band around it (> 0) and how long
// the wafer must stay in band (seconds, >= 0).
struct Recipe
{
    double setpoint = 0;
    double band = 1;
    double hold = 0;

    bool inBand(double v) const
    {
        return v >= setpoint - band - kTolerance && v <= setpoint + band + kTolerance;
    }
};

struct AnalysisOptions
{
    std::optional<Recipe> recipe;
    std::optional<double> maxRange;  // limit R, °C
    std::optional<double> max3Sigma; // limit X, °C
    std::optional<double> from;      // window start, seconds
    std::optional<double> to;        // window end, seconds
    double rampWindow = 10;          // W, seconds (> 0)

    bool hasOptionsWindow() const { return from.has_value() || to.has_value(); }
};

} // namespace calorvue::analysis
