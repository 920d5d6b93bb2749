#pragma once
#include "analysis/AnalysisOptions.h"
#include "core/OneBased.h"

#include <QString>
#include <optional>
#include <vector>

namespace calorvue::analysis {

using OptDouble = std::optional<double>;

// One channel over the whole recording.
struct ChannelSummary
{
    bool off = true;    // every cell of it is OFF
    qint64 samples = 0; // valid values
    qint64 errors = 0;
    OptDouble min, max, mean;
    bool operator==(const ChannelSummary &) const = default;
};

// The rows the uniformity summary and the verdict look at.
struct WindowInfo
{
    enum class Source { Options, Recipe, Whole };
    Source source = Source::Whole;
    OptDouble fromS, toS; // times of its first and last row
    qint64 rows = 0;      // n = 0 rows included
    bool operator==(const WindowInfo &) const = default;
};
QString sourceName(WindowInfo::Source source); // "options", "recipe", "whole"

struct UniformitySummary
{
    OptDouble mean; // mean of the row means
    OptDouble rangeMax, rangeMean, sigmaMax, threeSigmaMax, nonuniformityPctMax;
    std::optional<int> hottestTc, coldestTc;
    ChannelTable<OptDouble> channelMeans;
    // Per channel, max − min of its valid values in the window (null when none).
    ChannelTable<OptDouble> channelSpans;
    bool operator==(const UniformitySummary &) const = default;
};

struct Transient
{
    Recipe recipe;
    OptDouble firstInBandS, allInBandS, stableFromS, overshoot;
    bool operator==(const Transient &o) const
    {
        return recipe.setpoint == o.recipe.setpoint && recipe.band == o.recipe.band &&
               recipe.hold == o.recipe.hold && firstInBandS == o.firstInBandS && allInBandS == o.allInBandS &&
               stableFromS == o.stableFromS && overshoot == o.overshoot;
    }
};

struct Check
{
    QString name; // "range", "three_sigma", "stable"
    double limit = 0;
    OptDouble value;
    bool pass = false;
    bool operator==(const Check &) const = default;
};

struct Verdict
{
    std::optional<bool> pass; // none: no check was given
    std::vector<Check> checks;
    bool operator==(const Verdict &) const = default;
};

struct AnalysisResult
{
    qint64 rows = 0;
    OptDouble durationS; // t of the last row
    ChannelTable<ChannelSummary> channels;
    WindowInfo window;
    UniformitySummary uniformity;
    std::optional<Transient> transient;
    OptDouble maxRampCPerMin;
    Verdict verdict;
    bool operator==(const AnalysisResult &) const = default;
};

// The recording against a reference analysed with the same options.
struct ReferenceComparison
{
    ChannelTable<OptDouble> diffMeans;
    OptDouble maxAbsDiff;
    std::optional<int> maxAbsDiffTc;
    bool operator==(const ReferenceComparison &) const = default;
};
ReferenceComparison compareWithReference(const UniformitySummary &recording,
                                         const UniformitySummary &reference);

} // namespace calorvue::analysis
