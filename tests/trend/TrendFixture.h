#pragma once
#include "trend/TrendSeries.h"

#include <cmath>
#include <limits>

namespace calorvue::test {

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// One pass with every channel at the same value (NaN: no value).
inline TrendSeries::PassValues allChannels(double v)
{
    TrendSeries::PassValues out;
    out.fill(v);
    return out;
}

// A heating run: each channel ramps from 25 °C to 150 °C in rampS seconds
// and holds, with its own lag and offset, a small deterministic ripple and
// now and then a pass without a value.
inline TrendSeries heatingRun(int passes, qint64 periodMs = 500, double rampS = 1800)
{
    TrendSeries s;
    s.reserve(std::size_t(passes));
    for (int i = 0; i < passes; ++i) {
        const double t = double(i) * double(periodMs) / 1000.0;
        TrendSeries::PassValues v;
        for (int c = 0; c < TrendSeries::kChannels; ++c) {
            const double lag = 20.0 * c;
            const double x = std::clamp((t - lag) / rampS, 0.0, 1.0);
            const double ripple = 0.3 * std::sin(t * 0.7 + c) + 0.1 * std::sin(t * 13.1 + 2 * c);
            v[std::size_t(c)] = 25.0 + (125.0 + 0.15 * (c - 7.5)) * (1 - std::pow(1 - x, 2.5)) + ripple;
            if ((i * 7 + c * 13) % 997 == 0)
                v[std::size_t(c)] = kNoValue;
        }
        s.append(qint64(i) * periodMs, v);
    }
    return s;
}

} // namespace calorvue::test
