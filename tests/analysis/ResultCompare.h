/*
 * Compares two AnalysisResult values figure by figure and reports the first one that disagrees, so
 * a test can check that two ways of computing an analysis give the same answer. near() matches
 * absent optionals only with each other and compares present numbers with a tolerance that is
 * absolute below 1 and relative above. show() renders a figure for the failure message.
 * differences() checks rows and duration, then each channel's counts, extremes and uniformity
 * figures, then the window, the overall uniformity, the transient, the ramp and the verdict's
 * checks, in that fixed order, and returns at the first mismatch.
 */
#pragma once
#include "analysis/AnalysisResult.h"

#include <QString>
#include <cmath>

namespace calorvue::analysis::test {

// Equal when both are null, or both hold numbers within 1e-9 (relative for
// large numbers): the two ways of computing round differently.
inline bool near(const OptDouble &a, const OptDouble &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // When both are absent the !a test ends it with true. Otherwise the tolerance grows with |b|
    // once |b| passes 1: for b = 250 it is 2.5e-7, while for b = 0.3 it stays 1e-9.
    return !a || std::abs(*a - *b) <= 1e-9 * std::max(1.0, std::abs(*b));
}

inline QString show(const OptDouble &v)
{
    // Seventeen significant digits are enough to round-trip a double, so two values that fail
    // near() never print alike in the message.
    return v ? QString::number(*v, 'g', 17) : QStringLiteral("null");
}

// The first figure in which the two results differ, empty when none does.
inline QString differences(const AnalysisResult &a, const AnalysisResult &b)
{
// CV_CHECK compares optional figures with near() and puts both values in its message. CV_EQ
// compares counts, flags and names exactly and gives only the figure's name. Both return from
// differences(), which is why only the first mismatch is ever reported.
#define CV_CHECK(name, x, y)                                                                                 \
    if (!near(x, y))                                                                                         \
        return QStringLiteral(name ": %1 vs %2").arg(show(x), show(y));
#define CV_EQ(name, x, y)                                                                                    \
    if ((x) != (y))                                                                                          \
        return QStringLiteral(name " differs");
    CV_EQ("rows", a.rows, b.rows);
    CV_CHECK("duration", a.durationS, b.durationS);
    // Channels are indexed from 1 to kChannelCount. Each channel's uniformity mean and span are
    // checked in the same pass as its summary.
    for (int c = 1; c <= kChannelCount; ++c) {
        const ChannelSummary &x = a.channels[c], &y = b.channels[c];
        CV_EQ("channel off", x.off, y.off);
        CV_EQ("channel samples", x.samples, y.samples);
        CV_EQ("channel errors", x.errors, y.errors);
        CV_CHECK("channel min", x.min, y.min);
        CV_CHECK("channel max", x.max, y.max);
        CV_CHECK("channel mean", x.mean, y.mean);
        CV_CHECK("channel_means", a.uniformity.channelMeans[c], b.uniformity.channelMeans[c]);
        CV_CHECK("channel spans", a.uniformity.channelSpans[c], b.uniformity.channelSpans[c]);
    }
    CV_EQ("window source", a.window.source, b.window.source);
    CV_EQ("window rows", a.window.rows, b.window.rows);
    CV_CHECK("window from", a.window.fromS, b.window.fromS);
    CV_CHECK("window to", a.window.toS, b.window.toS);
    const UniformitySummary &u = a.uniformity, &v = b.uniformity;
    CV_CHECK("mean", u.mean, v.mean);
    CV_CHECK("range_max", u.rangeMax, v.rangeMax);
    CV_CHECK("range_mean", u.rangeMean, v.rangeMean);
    CV_CHECK("sigma_max", u.sigmaMax, v.sigmaMax);
    CV_CHECK("three_sigma_max", u.threeSigmaMax, v.threeSigmaMax);
    CV_CHECK("nonuniformity_pct_max", u.nonuniformityPctMax, v.nonuniformityPctMax);
    CV_EQ("hottest", u.hottestTc, v.hottestTc);
    CV_EQ("coldest", u.coldestTc, v.coldestTc);
    // Once presence is known to match, reading b.transient whenever a.transient is set is guarded.
    CV_EQ("transient given", a.transient.has_value(), b.transient.has_value());
    if (a.transient) {
        CV_CHECK("first_in_band", a.transient->firstInBandS, b.transient->firstInBandS);
        CV_CHECK("all_in_band", a.transient->allInBandS, b.transient->allInBandS);
        CV_CHECK("stable_from", a.transient->stableFromS, b.transient->stableFromS);
        CV_CHECK("overshoot", a.transient->overshoot, b.transient->overshoot);
    }
    CV_CHECK("max_ramp", a.maxRampCPerMin, b.maxRampCPerMin);
    CV_EQ("verdict pass", a.verdict.pass, b.verdict.pass);
    // The counts must match before the loop below indexes b's checks with a's indices.
    CV_EQ("check count", a.verdict.checks.size(), b.verdict.checks.size());
    for (std::size_t i = 0; i < a.verdict.checks.size(); ++i) {
        CV_EQ("check name", a.verdict.checks[i].name, b.verdict.checks[i].name);
        CV_EQ("check pass", a.verdict.checks[i].pass, b.verdict.checks[i].pass);
        CV_CHECK("check value", a.verdict.checks[i].value, b.verdict.checks[i].value);
    }
#undef CV_CHECK
#undef CV_EQ
    return QString();
}

} // namespace calorvue::analysis::test
