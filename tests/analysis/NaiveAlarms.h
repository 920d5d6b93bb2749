#pragma once
// The alarms by their definition, re-judged over the whole history at every
// row: what the engine must agree with, and the benchmark's reference.
#include "analysis/AlarmEngine.h"

#include <cmath>
#include <optional>
#include <vector>

namespace calorvue::naive {

using analysis::AlarmRule;
using analysis::AlarmSpan;
using analysis::AnalysisRow;

// The rule's measure on row i for channel tc (0: the wafer's); none when the
// row is skipped. *rampMissing is set when the channel has a value but no
// earlier row far enough back (a ramp that does not hold).
inline std::optional<double> measureAt(const std::vector<AnalysisRow> &rows, std::size_t i,
                                       const AlarmRule &r, int tc, bool *rampMissing)
{
    *rampMissing = false;
    const AnalysisRow &row = rows[i];
    double sum = 0;
    int n = 0;
    double lo = 0, hi = 0;
    for (const auto &c : row.cells) {
        if (!c.isValid())
            continue;
        lo = n == 0 ? c.value() : std::min(lo, c.value());
        hi = n == 0 ? c.value() : std::max(hi, c.value());
        sum += c.value();
        ++n;
    }
    if (r.kind == AlarmRule::Kind::Range)
        return n > 0 ? std::optional<double>(hi - lo) : std::nullopt;
    if (!row.cells[tc].isValid())
        return std::nullopt;
    const double v = row.cells[tc].value();
    switch (r.kind) {
    case AlarmRule::Kind::High:
    case AlarmRule::Kind::Low:
        return v;
    case AlarmRule::Kind::Deviation:
        return std::fabs(v - sum / n);
    case AlarmRule::Kind::Ramp:
        for (std::size_t j = i; j-- > 0;) {
            if (rows[j].cells[tc].isValid() && row.t - rows[j].t >= 10.0 - 1e-9)
                return std::fabs(v - rows[j].cells[tc].value()) / (row.t - rows[j].t) * 60.0;
        }
        *rampMissing = true;
        return std::nullopt;
    case AlarmRule::Kind::Range:
        break;
    }
    return std::nullopt;
}

inline bool holdsAt(const AlarmRule &r, double m)
{
    return r.kind == AlarmRule::Kind::Low ? m < r.limit - 1e-9 : m > r.limit + 1e-9;
}

inline bool clearsAt(const AlarmRule &r, double m)
{
    return r.kind == AlarmRule::Kind::Low ? m >= r.limit + r.hyst - 1e-9 : m <= r.limit - r.hyst + 1e-9;
}

// The spans of one alarm over rows [0, last]: at every row, whether an alarm
// begins is judged by looking back over all the rows since the last end.
inline void spansOf(const std::vector<AnalysisRow> &rows, int ruleIndex, const AlarmRule &r, int tc,
                    std::vector<AlarmSpan> *out)
{
    std::optional<std::size_t> open;
    std::size_t lastEnd = 0; // rows before this cannot start a run
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bool missing = false;
        const auto m = measureAt(rows, i, r, tc, &missing);
        if (!m)
            continue;
        if (open) {
            AlarmSpan &s = (*out)[*open];
            if (clearsAt(r, *m)) {
                s.end = rows[i].t;
                open.reset();
                lastEnd = i + 1;
            } else {
                s.peak = r.kind == AlarmRule::Kind::Low ? std::min(s.peak, *m) : std::max(s.peak, *m);
            }
            continue;
        }
        // Is there a row s <= i from which every judged row holds, far enough back?
        std::optional<double> earliest;
        for (std::size_t j = i + 1; j-- > lastEnd;) {
            bool miss = false;
            const auto mj = measureAt(rows, j, r, tc, &miss);
            if (!mj) {
                if (miss)
                    break;
                continue;
            }
            if (!holdsAt(r, *mj))
                break;
            earliest = rows[j].t;
        }
        if (earliest && rows[i].t - *earliest >= r.delay - 1e-9) {
            out->push_back(
                {ruleIndex, tc == 0 ? std::nullopt : std::optional<int>(tc), rows[i].t, std::nullopt, *m});
            open = out->size() - 1;
        }
    }
}

inline std::vector<AlarmSpan> alarmSpans(const std::vector<AnalysisRow> &rows,
                                         const std::vector<AlarmRule> &rules)
{
    std::vector<AlarmSpan> spans;
    for (int k = 0; k < int(rules.size()); ++k) {
        const AlarmRule &r = rules[std::size_t(k)];
        if (r.kind == AlarmRule::Kind::Range)
            spansOf(rows, k, r, 0, &spans);
        else if (r.channel != 0)
            spansOf(rows, k, r, r.channel, &spans);
        else
            for (int c = 1; c <= 16; ++c)
                spansOf(rows, k, r, c, &spans);
    }
    std::stable_sort(spans.begin(), spans.end(), [](const AlarmSpan &a, const AlarmSpan &b) {
        if (a.begin != b.begin)
            return a.begin < b.begin;
        return a.tc.value_or(0) < b.tc.value_or(0);
    });
    return spans;
}

} // namespace calorvue::naive
