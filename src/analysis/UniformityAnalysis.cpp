/*
 * Builds every figure of a recording one pass at a time. add() works out the pass's row figures,
 * then updates the per-channel extremes, sums and counts, the ramp tracker and the lowest and
 * highest row mean. It also feeds the pass to the window accumulators: the whole recording, the
 * options' from/to window when it covers the pass, and the current all-in-band streak when a
 * recipe is set. result() reads only this state, so it can be called after any pass. analyseRows
 * runs a whole vector through the same path. compareWithReference and sourceName work on finished
 * summaries.
 */
#include "analysis/UniformityAnalysis.h"

#include <algorithm>
#include <cmath>

namespace calorvue::analysis {

UniformityAnalysis::UniformityAnalysis(AnalysisOptions options)
    : m_options(options), m_ramp(options.rampWindow)
{
}

RowFigures UniformityAnalysis::add(const AnalysisRow &row)
{
    const RowFigures f = rowFigures(row);
    // Counts every pass, including those without a valid cell; result() sets a channel's off flag
    // by comparing its off count with this total.
    ++m_rows;
    m_lastT = row.t;
    for (int c = 1; c <= kChannelCount; ++c) {
        const Cell &cell = row.cells[c];
        ChannelState &ch = m_channels[c];
        // Only a Valid cell moves a channel's extremes and sum and reaches the ramp tracker; Off
        // and Error cells are just counted.
        switch (cell.kind) {
        case Cell::Kind::Valid:
            // With no sample yet both extremes take the first value; after that the strict
            // comparisons move them only on a new lowest or highest.
            if (ch.samples == 0 || cell.tenths < ch.minTenths)
                ch.minTenths = cell.tenths;
            if (ch.samples == 0 || cell.tenths > ch.maxTenths)
                ch.maxTenths = cell.tenths;
            ++ch.samples;
            ch.sumTenths += cell.tenths;
            m_ramp.add(c, row.t, cell.tenths);
            break;
        case Cell::Kind::Off:
            ++ch.offs;
            break;
        case Cell::Kind::Error:
            ++ch.errors;
            break;
        }
    }
    if (f.hasFigures()) {
        // value_or(f.mean) lets the first row with figures seed both bounds with its own mean;
        // means 180.0 then 182.5 give lowest 180.0, highest 182.5.
        m_lowestMean = std::min(m_lowestMean.value_or(f.mean), f.mean);
        m_highestMean = std::max(m_highestMean.value_or(f.mean), f.mean);
    }
    m_whole.add(row, f);
    // Each bound is widened by kTolerance so a row time landing a hair outside from or to still
    // counts; a bound that is not set leaves that side open.
    if (m_options.hasOptionsWindow() && (!m_options.from || row.t >= *m_options.from - kTolerance) &&
        (!m_options.to || row.t <= *m_options.to + kTolerance))
        m_optionsWindow.add(row, f);
    // Recipe state is kept only with a recipe; transient() relies on it and is called only under
    // the same condition.
    if (m_options.recipe)
        addRecipeRow(row, f);
    return f;
}

void UniformityAnalysis::addRecipeRow(const AnalysisRow &row, const RowFigures &f)
{
    const Recipe &r = *m_options.recipe;
    // A row with no figures cannot be judged in or out of band, so it leaves the first-in-band
    // times and the streak start untouched.
    if (!f.hasFigures()) {
        // A row without values neither breaks nor starts a streak, but it is
        // one of the window's rows once the streak has begun.
        if (m_streakStart)
            m_streakWindow.add(row, f);
        return;
    }
    // Decided once, by the first row with figures: heating when its mean is below the setpoint by
    // more than the tolerance, otherwise the overshoot is later measured downward.
    if (!m_heating)
        m_heating = f.mean < r.setpoint - kTolerance;
    // The first row where any one valid cell lies in band; kept once set.
    if (!m_firstInBand) {
        for (int c = 1; c <= kChannelCount; ++c) {
            const Cell &cell = row.cells[c];
            if (cell.isValid() && r.inBand(cell.value())) {
                m_firstInBand = row.t;
                break;
            }
        }
    }
    // The band is an interval: all values are in it when the extremes are.
    const bool allIn = r.inBand(f.min) && r.inBand(f.max);
    // One value out of band ends the streak, and stableFrom() gives nothing until a new streak has
    // lasted the hold.
    if (!allIn) {
        m_streakStart.reset();
        return;
    }
    // The first row with every value in band; later breaks of the streak do not clear it.
    if (!m_allInBand)
        m_allInBand = row.t;
    // A new streak empties the streak window, so the recipe window's summary starts at the
    // streak's first row.
    if (!m_streakStart) {
        m_streakStart = row.t;
        m_streakWindow.reset();
    }
    m_streakWindow.add(row, f);
}

// The streak is stable once the last pass lies at least the hold (less the tolerance) after its
// start, and the time returned is the streak start. For a start at 20 s, a hold of 60 s and a last
// pass at 80 s, it returns 20.
OptDouble UniformityAnalysis::stableFrom() const
{
    if (!m_options.recipe || !m_streakStart || !m_lastT)
        return std::nullopt;
    if (*m_lastT - *m_streakStart >= m_options.recipe->hold - kTolerance)
        return m_streakStart;
    return std::nullopt;
}

Transient UniformityAnalysis::transient() const
{
    Transient tr;
    tr.recipe = *m_options.recipe;
    tr.firstInBandS = m_firstInBand;
    tr.allInBandS = m_allInBand;
    tr.stableFromS = stableFrom();
    // m_heating is set only by a row with figures, and add() has set both mean bounds for such a
    // row before calling addRecipeRow, so the dereferences below have values.
    if (m_heating) {
        const double s = tr.recipe.setpoint;
        // Overshoot past the setpoint in the direction of travel, never below zero: for a setpoint
        // of 250 while heating, a highest mean of 253.5 gives 3.5.
        tr.overshoot = *m_heating ? std::max(0.0, *m_highestMean - s) : std::max(0.0, s - *m_lowestMean);
    }
    return tr;
}

Verdict UniformityAnalysis::verdict(const UniformitySummary &summary) const
{
    Verdict v;
    // Without rows to judge a limit is not met: nothing was shown to be within it.
    auto limitCheck = [&](const QString &name, double limit, OptDouble value) {
        // A check passes only with a value within limit plus tolerance; an empty value, from a
        // window without figure rows, fails.
        v.checks.push_back({name, limit, value, value && *value <= limit + kTolerance});
    };
    if (m_options.maxRange)
        limitCheck(QStringLiteral("range"), *m_options.maxRange, summary.rangeMax);
    if (m_options.max3Sigma)
        limitCheck(QStringLiteral("three_sigma"), *m_options.max3Sigma, summary.threeSigmaMax);
    if (m_options.recipe) {
        // Its value is how long the recording stayed in band, to set against the hold.
        const OptDouble stable = stableFrom();
        // The stable check's value is the time from the streak start to the last pass; its pass
        // comes from stableFrom() alone, not from comparing that value with the hold.
        const OptDouble inBand = stable ? OptDouble(*m_lastT - *stable) : std::nullopt;
        v.checks.push_back({QStringLiteral("stable"), m_options.recipe->hold, inBand, stable.has_value()});
    }
    // With no configured check, pass keeps Verdict's default; otherwise every check must pass.
    if (!v.checks.empty())
        v.pass = std::all_of(v.checks.begin(), v.checks.end(), [](const Check &c) { return c.pass; });
    return v;
}

AnalysisResult UniformityAnalysis::result() const
{
    AnalysisResult r;
    r.rows = m_rows;
    r.durationS = m_lastT;
    for (int c = 1; c <= kChannelCount; ++c) {
        const ChannelState &ch = m_channels[c];
        ChannelSummary &s = r.channels[c];
        // A channel counts as off only when it was Off in every pass; with no passes at all, 0 ==
        // 0 marks it off.
        s.off = ch.offs == m_rows;
        s.samples = ch.samples;
        s.errors = ch.errors;
        if (ch.samples > 0) {
            s.min = double(ch.minTenths) / 10.0;
            s.max = double(ch.maxTenths) / 10.0;
            s.mean = double(ch.sumTenths) / double(10 * ch.samples);
        }
    }
    const OptDouble stable = stableFrom();
    // Window precedence: the options window when one is set, else the stable streak, else the
    // whole recording.
    const WindowAccumulator *window = &m_whole;
    WindowInfo::Source source = WindowInfo::Source::Whole;
    if (m_options.hasOptionsWindow()) {
        window = &m_optionsWindow;
        source = WindowInfo::Source::Options;
    } else if (stable) {
        window = &m_streakWindow;
        source = WindowInfo::Source::Recipe;
    }
    r.window = window->info(source);
    r.uniformity = window->summary();
    if (m_options.recipe)
        r.transient = transient();
    r.maxRampCPerMin = m_ramp.maxCPerMin();
    // The verdict judges the summary of the window chosen above, not necessarily the whole
    // recording.
    r.verdict = verdict(r.uniformity);
    return r;
}

AnalysisResult analyseRows(const std::vector<AnalysisRow> &rows, const AnalysisOptions &options)
{
    UniformityAnalysis a(options);
    for (const AnalysisRow &row : rows)
        a.add(row);
    return a.result();
}

QString sourceName(WindowInfo::Source source)
{
    switch (source) {
    case WindowInfo::Source::Options:
        return QStringLiteral("options");
    case WindowInfo::Source::Recipe:
        return QStringLiteral("recipe");
    // Whole falls through to the default return below.
    case WindowInfo::Source::Whole:
        break;
    }
    return QStringLiteral("whole");
}

ReferenceComparison compareWithReference(const UniformitySummary &recording,
                                         const UniformitySummary &reference)
{
    ReferenceComparison cmp;
    for (int c = 1; c <= kChannelCount; ++c) {
        // Only channels with a mean on both sides get a difference; the others stay empty and
        // cannot be the largest.
        if (!recording.channelMeans[c] || !reference.channelMeans[c])
            continue;
        const double d = *recording.channelMeans[c] - *reference.channelMeans[c];
        cmp.diffMeans[c] = d;
        if (!cmp.maxAbsDiff || std::abs(d) > *cmp.maxAbsDiff)
            cmp.maxAbsDiff = std::abs(d);
    }
    // Means of tenths differ from their decimal value in the last bits, so two
    // differences that are equal in tenths may not be equal as doubles: a tie is
    // anything within far less than a hundredth of a tenth, and goes to the
    // lowest channel number.
    constexpr double kTie = 1e-9;
    // Picks the lowest channel whose absolute difference lies within kTie of the largest, ignoring
    // sign: TC3 at +0.2 and TC7 at −0.2 give TC3.
    for (int c = 1; c <= kChannelCount && cmp.maxAbsDiff; ++c) {
        if (cmp.diffMeans[c] && std::abs(*cmp.diffMeans[c]) >= *cmp.maxAbsDiff - kTie) {
            cmp.maxAbsDiffTc = c;
            break;
        }
    }
    return cmp;
}

} // namespace calorvue::analysis
