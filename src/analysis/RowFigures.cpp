#include "analysis/RowFigures.h"

#include <cmath>
#include <cstdlib>

namespace calorvue::analysis {

RowFigures rowFigures(const AnalysisRow &row)
{
    RowFigures f;
    qint64 sum = 0;
    qint64 sumSq = 0;
    for (int c = 1; c <= kChannelCount; ++c) {
        const Cell &cell = row.cells[c];
        if (!cell.isValid())
            continue;
        const qint64 v = cell.tenths;
        // Strict comparisons keep the lowest channel number on a tie.
        if (f.n == 0 || v < f.minTenths) {
            f.minTenths = qint32(v);
            f.minTc = c;
        }
        if (f.n == 0 || v > f.maxTenths) {
            f.maxTenths = qint32(v);
            f.maxTc = c;
        }
        sum += v;
        sumSq += v * v;
        ++f.n;
    }
    f.sumTenths = sum;
    if (f.n == 0)
        return f;
    const qint64 n = f.n;
    // Each figure is one correctly rounded division of exact integers.
    f.mean = double(sum) / double(10 * n);
    f.min = double(f.minTenths) / 10.0;
    f.max = double(f.maxTenths) / 10.0;
    const qint64 rangeTenths = qint64(f.maxTenths) - f.minTenths;
    f.range = double(rangeTenths) / 10.0;
    if (n > 1) {
        // n·Σx² − (Σx)² is exact and never negative; variance in tenths².
        const qint64 spread = n * sumSq - sum * sum;
        f.sigma = std::sqrt(double(spread) / double(n * (n - 1))) / 10.0;
    }
    f.threeSigma = 3.0 * f.sigma;
    if (sum != 0) // 100·range / (2·|mean|) = 50·range·n / |Σ|, in tenths
        f.nonuniformityPct = double(50 * rangeTenths * n) / double(std::llabs(sum));
    return f;
}

} // namespace calorvue::analysis
