/*
 * Recomputes the whole analysis result from the full row list on every call. analyse first turns
 * each row into Figures (count, mean, extremes, sample sigma, range, nonuniformity) and keeps them
 * in figs at the same index as rows. Channel summaries, the recipe transient and the largest ramp
 * read every row. The window then takes rows by the options' from/to, else from the stable start
 * the recipe found, else all of them; uniformity comes only from window rows that have values, and
 * the verdict compares it with the options' limits. Rows are read in stored order, with later
 * indices treated as later times.
 */
#pragma once
// A second, deliberately plain reading of the uniformity figures: every
// figure recomputed from all the rows, with the obvious loops (two-pass
// sigma, backward scan for the stable start, forward search for each ramp
// partner). The tests hold the incremental analysis against it, and the
// benchmark uses it as the recompute-everything reference.
#include "analysis/AnalysisResult.h"
#include "analysis/AnalysisRow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calorvue::analysis::naive {

// Per-row statistics over the valid cells only; minTc and maxTc keep the first channel on a tie,
// since the comparisons are strict.
struct Figures
{
    int n = 0;
    double mean = 0, min = 0, max = 0, range = 0, sigma = 0;
    int minTc = 0, maxTc = 0;
    OptDouble nonuniformity;
};

// The mean is summed in integer tenths: cells 20.0 and 20.1 give 200 + 201 = 401 tenths, so the
// mean is 401 / 10 / 2 = 20.05. Sigma divides by n - 1 and is 0 for a single value.
inline Figures figures(const AnalysisRow &row)
{
    Figures f;
    long long tenths = 0;
    for (int c = 1; c <= kChannelCount; ++c) {
        if (!row.cells[c].isValid())
            continue;
        const double v = row.cells[c].value();
        if (f.n == 0 || v < f.min)
            f.min = v, f.minTc = c;
        if (f.n == 0 || v > f.max)
            f.max = v, f.maxTc = c;
        tenths += row.cells[c].tenths;
        ++f.n;
    }
    // A row with no valid cells keeps every figure at zero, and callers skip it through n == 0.
    if (f.n == 0)
        return f;
    f.mean = double(tenths) / 10.0 / f.n;
    double sq = 0;
    for (int c = 1; c <= kChannelCount; ++c)
        if (row.cells[c].isValid())
            sq += (row.cells[c].value() - f.mean) * (row.cells[c].value() - f.mean);
    f.sigma = f.n > 1 ? std::sqrt(sq / (f.n - 1)) : 0.0;
    f.range = f.max - f.min;
    // Nonuniformity is range over twice the absolute mean: values 20.0 and 22.0 give 100 * 2 / 42
    // ≈ 4.76 %. A zero tenths sum means a zero mean, so the figure is left empty rather than
    // divided by zero.
    if (tenths != 0)
        f.nonuniformity = 100.0 * f.range / (2.0 * std::abs(f.mean));
    return f;
}

// A row without valid cells passes vacuously, which is why callers first check that the row has
// figures.
inline bool allIn(const Recipe &r, const AnalysisRow &row)
{
    for (int c = 1; c <= kChannelCount; ++c)
        if (row.cells[c].isValid() && !r.inBand(row.cells[c].value()))
            return false;
    return true;
}

inline AnalysisResult analyse(const std::vector<AnalysisRow> &rows, const AnalysisOptions &o)
{
    AnalysisResult r;
    r.rows = qint64(rows.size());
    if (!rows.empty())
        r.durationS = rows.back().t;
    std::vector<Figures> figs;
    for (const AnalysisRow &row : rows)
        figs.push_back(figures(row));

    // Channel summaries cover all rows, not the window. off stays true only when every row's cell
    // is Off, including when there are no rows at all.
    for (int c = 1; c <= kChannelCount; ++c) {
        ChannelSummary &s = r.channels[c];
        double sum = 0;
        s.off = true;
        for (const AnalysisRow &row : rows) {
            const Cell &cell = row.cells[c];
            if (cell.kind != Cell::Kind::Off)
                s.off = false;
            if (cell.kind == Cell::Kind::Error)
                ++s.errors;
            if (!cell.isValid())
                continue;
            ++s.samples;
            sum += cell.value();
            s.min = std::min(s.min.value_or(cell.value()), cell.value());
            s.max = std::max(s.max.value_or(cell.value()), cell.value());
        }
        if (s.samples > 0)
            s.mean = sum / double(s.samples);
    }

    // stable and stableIndex are set together, and the window choice below relies on that.
    OptDouble stable;
    std::optional<std::size_t> stableIndex;
    if (o.recipe) {
        const Recipe &rc = *o.recipe;
        Transient tr;
        tr.recipe = rc;
        // firstInBandS is the first row where any valid cell is in band; allInBandS is the first
        // row with values where all of them are.
        for (std::size_t i = 0; i < rows.size() && !tr.firstInBandS; ++i)
            for (int c = 1; c <= kChannelCount; ++c)
                if (rows[i].cells[c].isValid() && rc.inBand(rows[i].cells[c].value())) {
                    tr.firstInBandS = rows[i].t;
                    break;
                }
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (figs[i].n > 0 && allIn(rc, rows[i])) {
                tr.allInBandS = rows[i].t;
                break;
            }
        // Backwards: the earliest row from which every later row with values is in band.
        std::optional<std::size_t> start;
        // Example: rows at t = 0 (out of band), 10 (in), 20 (no values), 30 (in) give start = row
        // 1. Empty rows are stepped over, and the first out-of-band row met from the end stops the
        // scan.
        for (std::size_t k = rows.size(); k-- > 0;) {
            if (figs[k].n == 0)
                continue;
            if (!allIn(rc, rows[k]))
                break;
            start = k;
        }
        // Time held is measured to the last row even when that row has no values; kTolerance lets
        // a hold of exactly rc.hold pass.
        if (start && rows.back().t - rows[*start].t >= rc.hold - kTolerance) {
            stable = rows[*start].t;
            stableIndex = start;
        }
        tr.stableFromS = stable;
        // Overshoot is judged from the first row with values: if its mean is below the setpoint,
        // it is the highest row mean above the setpoint, clamped at 0; otherwise it is the
        // setpoint minus the lowest mean. Setpoint 100, first mean 25 and highest mean 103 give 3.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (figs[i].n == 0)
                continue;
            double hi = -1e300, lo = 1e300;
            for (const Figures &f : figs)
                if (f.n > 0)
                    hi = std::max(hi, f.mean), lo = std::min(lo, f.mean);
            tr.overshoot = figs[i].mean < rc.setpoint - kTolerance ? std::max(0.0, hi - rc.setpoint)
                                                                   : std::max(0.0, rc.setpoint - lo);
            break;
        }
        r.transient = tr;
    }

    // Each valid sample is paired only with the first later valid sample at least rampWindow away.
    // 20.0 to 25.0 over 30 s gives 5 / 30 * 60 = 10 per minute, and the largest such rate over all
    // channels is kept.
    for (int c = 1; c <= kChannelCount; ++c)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].cells[c].isValid())
                continue;
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                if (!rows[j].cells[c].isValid())
                    continue;
                const double dt = rows[j].t - rows[i].t;
                if (dt >= o.rampWindow - kTolerance && dt > 0) {
                    const double ramp =
                        std::abs(rows[j].cells[c].value() - rows[i].cells[c].value()) / dt * 60.0;
                    r.maxRampCPerMin = std::max(r.maxRampCPerMin.value_or(ramp), ramp);
                    break;
                }
            }
        }

    // Window priority: an options window, else the recipe's stable start, else the whole run. from
    // and to are each open when absent.
    std::vector<std::size_t> window;
    r.window.source = WindowInfo::Source::Whole;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (o.hasOptionsWindow()) {
            r.window.source = WindowInfo::Source::Options;
            if ((!o.from || rows[i].t >= *o.from - kTolerance) && (!o.to || rows[i].t <= *o.to + kTolerance))
                window.push_back(i);
        } else if (stable) {
            r.window.source = WindowInfo::Source::Recipe;
            if (i >= *stableIndex)
                window.push_back(i);
        } else {
            window.push_back(i);
        }
    }
    r.window.rows = qint64(window.size());
    if (!window.empty()) {
        r.window.fromS = rows[window.front()].t;
        r.window.toS = rows[window.back()].t;
    }
    // The uniformity mean is the mean of the row means, so every row weighs the same however many
    // channels it has.
    UniformitySummary &u = r.uniformity;
    int withFigures = 0;
    double sumMeans = 0, sumRanges = 0;
    ChannelTable<double> sums;
    ChannelTable<int> counts;
    ChannelTable<OptDouble> lows, highs;
    for (std::size_t i : window) {
        const Figures &f = figs[i];
        if (f.n == 0)
            continue;
        ++withFigures;
        sumMeans += f.mean;
        sumRanges += f.range;
        u.rangeMax = std::max(u.rangeMax.value_or(f.range), f.range);
        u.sigmaMax = std::max(u.sigmaMax.value_or(f.sigma), f.sigma);
        u.threeSigmaMax = std::max(u.threeSigmaMax.value_or(3 * f.sigma), 3 * f.sigma);
        if (f.nonuniformity)
            u.nonuniformityPctMax =
                std::max(u.nonuniformityPctMax.value_or(*f.nonuniformity), *f.nonuniformity);
        for (int c = 1; c <= kChannelCount; ++c)
            if (rows[i].cells[c].isValid()) {
                const double v = rows[i].cells[c].value();
                sums[c] += v, ++counts[c];
                lows[c] = std::min(lows[c].value_or(v), v);
                highs[c] = std::max(highs[c].value_or(v), v);
            }
    }
    if (withFigures > 0) {
        u.mean = sumMeans / withFigures;
        u.rangeMean = sumRanges / withFigures;
    }
    for (int c = 1; c <= kChannelCount; ++c) {
        if (counts[c] == 0)
            continue;
        u.channelMeans[c] = sums[c] / counts[c];
        u.channelSpans[c] = *highs[c] - *lows[c];
        // The 1e-9 margins keep the lower channel as hottest or coldest when two channel means are
        // equal.
        if (!u.hottestTc || *u.channelMeans[c] > *u.channelMeans[*u.hottestTc] + 1e-9)
            u.hottestTc = c;
        if (!u.coldestTc || *u.channelMeans[c] < *u.channelMeans[*u.coldestTc] - 1e-9)
            u.coldestTc = c;
    }

    // A check is added only when its option is set. Range and three-sigma fail when the window had
    // no figures, and the stable check measures the time from the stable start to the last row.
    Verdict &v = r.verdict;
    if (o.maxRange)
        v.checks.push_back({QStringLiteral("range"), *o.maxRange, u.rangeMax,
                            u.rangeMax && *u.rangeMax <= *o.maxRange + kTolerance});
    if (o.max3Sigma)
        v.checks.push_back({QStringLiteral("three_sigma"), *o.max3Sigma, u.threeSigmaMax,
                            u.threeSigmaMax && *u.threeSigmaMax <= *o.max3Sigma + kTolerance});
    if (o.recipe)
        v.checks.push_back({QStringLiteral("stable"), o.recipe->hold,
                            stable ? std::optional<double>(rows.back().t - *stable) : std::nullopt,
                            stable.has_value()});
    // pass stays unset when no check was asked for, and is otherwise the AND of every check.
    if (!v.checks.empty()) {
        v.pass = true;
        for (const Check &c : v.checks)
            v.pass = *v.pass && c.pass;
    }
    return r;
}

} // namespace calorvue::analysis::naive
