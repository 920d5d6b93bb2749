#pragma once
#include "analysis/AnalysisRow.h"

#include <optional>

namespace calorvue::analysis {

// The figures of one row over its valid values. With n = 0 the row has no
// figures: only n and the tenths sums are meaningful.
struct RowFigures
{
    int n = 0;
    double mean = 0;
    double min = 0;
    int minTc = 0;
    double max = 0;
    int maxTc = 0;
    double range = 0;
    double sigma = 0;
    double threeSigma = 0;
    std::optional<double> nonuniformityPct; // none when the mean is 0

    // Exact integer parts, for the recipe's band checks and the summaries.
    qint64 sumTenths = 0;
    qint32 minTenths = 0;
    qint32 maxTenths = 0;

    bool hasFigures() const { return n > 0; }
    bool operator==(const RowFigures &) const = default;
};

RowFigures rowFigures(const AnalysisRow &row);

} // namespace calorvue::analysis
