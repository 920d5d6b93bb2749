#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

namespace calorvue::bench {

struct Summary
{
    std::size_t count = 0;
    double min = 0;
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// Min, median (mean of the middle two for an even count), nearest-rank p99, max.
inline Summary summarize(std::vector<double> values)
{
    Summary s;
    s.count = values.size();
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    s.min = values.front();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * double(n)));
    s.p99 = values[std::max<std::size_t>(rank, 1) - 1];
    s.max = values.back();
    return s;
}

} // namespace calorvue::bench
