/*
 * Turns alarm rules into alarm instances and judges each row against them, recording begins, ends
 * and spans. The constructor and setRules expand every rule into instances, one per watched
 * channel or one for the wafer, and reset them. judge first computes only the row figures some
 * rule needs: mean and range of the valid tenths, and per-channel ramps. It then asks measure for
 * each instance's value and moves the instance between Off or Cleared, On and Acknowledged. The
 * vector judge returns is reused, and the next judge or reset clears it.
 */
#include "analysis/AlarmEngine.h"

#include <algorithm>
#include <cmath>

namespace calorvue::analysis {

namespace {

// Comparisons allow this much, so that a limit written as 250 is not crossed
// by a reading of 250.0 that arithmetic left at 250.00000000001.
constexpr double kEps = 1e-9;

bool lowKind(const AlarmRule &r)
{
    return r.kind == AlarmRule::Kind::Low;
}

// A Low rule holds strictly below its limit and any other kind strictly above it, so a reading
// exactly at the limit never holds.
bool holds(const AlarmRule &r, double m)
{
    return lowKind(r) ? m < r.limit - kEps : m > r.limit + kEps;
}

// Clearing needs the measure to come back past the limit by hyst. A high rule with limit 250 and
// hyst 5 stays on at 247 and clears at 245 or below, so a value hovering at the limit does not
// toggle the alarm.
bool clears(const AlarmRule &r, double m)
{
    return lowKind(r) ? m >= r.limit + r.hyst - kEps : m <= r.limit - r.hyst + kEps;
}

} // namespace

AlarmEngine::AlarmEngine(std::vector<AlarmRule> rules) : m_rules(std::move(rules))
{
    buildInstances();
}

void AlarmEngine::setRules(std::vector<AlarmRule> rules)
{
    m_rules = std::move(rules);
    buildInstances();
}

AlarmEngine::Instance AlarmEngine::instanceOf(int rule, int tc)
{
    Instance a;
    a.rule = rule;
    a.tc = tc;
    return a;
}

// Instances follow rule order. A range rule gets one for the wafer (tc 0), a rule on one channel
// gets one, and a "*" rule gets one per channel 1..kChannelCount; judge reports its changes in
// this same order. The flags let judge skip mean, range and ramp work that no rule uses.
void AlarmEngine::buildInstances()
{
    m_instances.clear();
    m_needsMean = m_needsRange = m_needsRamp = false;
    for (int i = 0; i < int(m_rules.size()); ++i) {
        const AlarmRule &r = m_rules[std::size_t(i)];
        m_needsMean |= r.kind == AlarmRule::Kind::Deviation;
        m_needsRange |= r.kind == AlarmRule::Kind::Range;
        m_needsRamp |= r.kind == AlarmRule::Kind::Ramp;
        if (r.isWafer()) {
            m_instances.push_back(instanceOf(i, 0));
        } else if (r.channel != 0) {
            m_instances.push_back(instanceOf(i, r.channel));
        } else {
            for (int c = 1; c <= kChannelCount; ++c)
                m_instances.push_back(instanceOf(i, c));
        }
    }
    // Rebuilding drops every old instance's state, so all alarms start Off.
    reset();
}

void AlarmEngine::reset()
{
    for (Instance &a : m_instances) {
        a.state = AlarmState::Off;
        a.holdSince.reset();
        a.span = -1;
    }
    m_changes.clear();
    m_spans.clear();
    for (auto &h : m_history)
        h.clear();
    m_ramp.fill(std::nullopt);
}

// A channel's ramp is the absolute change against the newest kept point at least kRampWindowS
// back, in degrees per minute. History at t=0 with 100.0 and a row at t=12 with 103.0 give 3 / 12
// * 60 = 15. Until such a point exists, the channel has no ramp for the row.
void AlarmEngine::updateRamps(const AnalysisRow &row)
{
    for (int c = 1; c <= kChannelCount; ++c) {
        m_ramp[c].reset();
        const Cell &cell = row.cells[c];
        if (!cell.isValid())
            continue;
        std::deque<RampPoint> &h = m_history[c];
        if (!h.empty() && row.t <= h.back().t)
            continue; // a row out of time order has no ramp and is not kept
        const double latest = row.t - kRampWindowS + kEps;
        // Only the latest value at least a window back is ever needed again:
        // times rise, so the ones before it never will be.
        while (h.size() >= 2 && h[1].t <= latest)
            h.pop_front();
        const double v = cell.value();
        if (!h.empty() && h.front().t <= latest)
            m_ramp[c] = std::fabs(v - h.front().v) / (row.t - h.front().t) * 60.0;
        h.push_back({row.t, v});
    }
}

// Range reads the row's spread and has a value whenever the row had a valid cell. Every other kind
// needs a valid cell on its own channel, and a ramp can still be empty before its window fills.
std::optional<double> AlarmEngine::measure(const Instance &a, const AnalysisRow &row) const
{
    const AlarmRule &r = m_rules[std::size_t(a.rule)];
    if (r.kind == AlarmRule::Kind::Range)
        return m_rowN > 0 ? std::optional<double>(m_rowRange) : std::nullopt;
    const Cell &cell = row.cells[a.tc];
    if (!cell.isValid())
        return std::nullopt;
    switch (r.kind) {
    case AlarmRule::Kind::High:
    case AlarmRule::Kind::Low:
        return cell.value();
    case AlarmRule::Kind::Deviation:
        return std::fabs(cell.value() - m_rowMean);
    case AlarmRule::Kind::Ramp:
        return m_ramp[a.tc];
    case AlarmRule::Kind::Range:
        break;
    }
    return std::nullopt;
}

const std::vector<AlarmChange> &AlarmEngine::judge(const AnalysisRow &row)
{
    m_changes.clear();
    // Sums are kept in integer tenths and turned into degrees once. A row with no valid cell gives
    // mean 0, and measure then gives range rules nothing.
    if (m_needsMean || m_needsRange) {
        qint64 sum = 0;
        qint32 lo = 0;
        qint32 hi = 0;
        m_rowN = 0;
        for (const Cell &cell : row.cells) {
            if (!cell.isValid())
                continue;
            lo = m_rowN == 0 ? cell.tenths : std::min(lo, cell.tenths);
            hi = m_rowN == 0 ? cell.tenths : std::max(hi, cell.tenths);
            sum += cell.tenths;
            ++m_rowN;
        }
        m_rowMean = m_rowN > 0 ? double(sum) / 10.0 / m_rowN : 0.0;
        m_rowRange = double(hi - lo) / 10.0;
    }
    if (m_needsRamp)
        updateRamps(row);

    for (Instance &a : m_instances) {
        const AlarmRule &r = m_rules[std::size_t(a.rule)];
        const bool isRamp = r.kind == AlarmRule::Kind::Ramp;
        const std::optional<double> m = measure(a, row);
        const bool on = a.state == AlarmState::On || a.state == AlarmState::Acknowledged;
        const std::optional<int> tc = a.tc == 0 ? std::nullopt : std::optional<int>(a.tc);
        if (!m) {
            // No reading: neither holds nor breaks the condition. A ramp with
            // no earlier row far enough back does not hold it either.
            if (isRamp && row.cells[a.tc].isValid() && !on)
                a.holdSince.reset();
            continue;
        }
        // An alarm that is on either clears or stays on. Clearing closes its span at this row's
        // time and emits End. Staying on follows the latest value and the span's extreme: lowest
        // for Low, highest otherwise.
        if (on) {
            if (clears(r, *m)) {
                a.state = AlarmState::Cleared;
                a.holdSince.reset();
                m_spans[std::size_t(a.span)].end = row.t;
                a.span = -1;
                m_changes.push_back({AlarmChange::Kind::End, a.rule, tc, row.t, *m});
                continue;
            }
            a.value = *m;
            a.peak = lowKind(r) ? std::min(a.peak, *m) : std::max(a.peak, *m);
            m_spans[std::size_t(a.span)].peak = a.peak;
            continue;
        }
        // A row whose measure does not hold breaks the run, so the delay must be met by
        // consecutive holding rows.
        if (!holds(r, *m)) {
            a.holdSince.reset();
            continue;
        }
        if (!a.holdSince)
            a.holdSince = row.t;
        // The delay counts from the run's first row. With delay 30 and a run from t=100, the alarm
        // stays off at t=129 and begins at the first holding row at t=130 or later. A Cleared
        // alarm takes this same path and can begin again with a new span.
        if (row.t - *a.holdSince < r.delay - kEps)
            continue;
        a.state = AlarmState::On;
        a.since = row.t;
        a.value = a.peak = *m;
        a.span = int(m_spans.size());
        m_spans.push_back({a.rule, tc, row.t, std::nullopt, *m});
        m_changes.push_back({AlarmChange::Kind::Begin, a.rule, tc, row.t, *m});
    }
    return m_changes;
}

std::vector<ActiveAlarm> AlarmEngine::acknowledgeAll()
{
    std::vector<ActiveAlarm> done;
    for (Instance &a : m_instances) {
        if (a.state != AlarmState::On)
            continue;
        a.state = AlarmState::Acknowledged;
        done.push_back(
            {a.rule, a.tc == 0 ? std::nullopt : std::optional<int>(a.tc), a.state, a.since, a.value});
    }
    return done;
}

std::vector<ActiveAlarm> AlarmEngine::alarmsOn() const
{
    std::vector<ActiveAlarm> on;
    for (const Instance &a : m_instances) {
        if (a.state == AlarmState::On || a.state == AlarmState::Acknowledged)
            on.push_back(
                {a.rule, a.tc == 0 ? std::nullopt : std::optional<int>(a.tc), a.state, a.since, a.value});
    }
    return on;
}

bool AlarmEngine::anyOn() const
{
    return std::any_of(m_instances.begin(), m_instances.end(), [](const Instance &a) {
        return a.state == AlarmState::On || a.state == AlarmState::Acknowledged;
    });
}

bool AlarmEngine::anyUnacknowledged() const
{
    return std::any_of(m_instances.begin(), m_instances.end(),
                       [](const Instance &a) { return a.state == AlarmState::On; });
}

ChannelTable<bool> AlarmEngine::channelsAlarmed() const
{
    ChannelTable<bool> marked;
    marked.fill(false);
    for (const Instance &a : m_instances) {
        if (a.tc != 0 && (a.state == AlarmState::On || a.state == AlarmState::Acknowledged))
            marked[a.tc] = true;
    }
    return marked;
}

// An On alarm sets its channel to Waiting outright, while an acknowledged one is merged with the
// channel's mark through strongerAlarm. Wafer alarms mark no channel.
ChannelAlarms AlarmEngine::channelAlarms() const
{
    ChannelAlarms marks;
    marks.fill(ChannelAlarm::None);
    for (const Instance &a : m_instances) {
        if (a.tc == 0)
            continue;
        if (a.state == AlarmState::On)
            marks[a.tc] = ChannelAlarm::Waiting;
        else if (a.state == AlarmState::Acknowledged)
            marks[a.tc] = strongerAlarm(marks[a.tc], ChannelAlarm::Acknowledged);
    }
    return marks;
}

// No channel means tc 0, the wafer's instance. A pair with no instance reports Off.
AlarmState AlarmEngine::state(int rule, std::optional<int> tc) const
{
    for (const Instance &a : m_instances) {
        if (a.rule == rule && a.tc == tc.value_or(0))
            return a.state;
    }
    return AlarmState::Off;
}

// A copy is sorted so that m_spans keeps the creation order that open instances index into. The
// stable sort keeps spans with equal begin and channel in the order they began.
std::vector<AlarmSpan> AlarmEngine::spans() const
{
    std::vector<AlarmSpan> sorted = m_spans;
    std::stable_sort(sorted.begin(), sorted.end(), [](const AlarmSpan &a, const AlarmSpan &b) {
        if (a.begin != b.begin)
            return a.begin < b.begin;
        return a.tc.value_or(0) < b.tc.value_or(0);
    });
    return sorted;
}

} // namespace calorvue::analysis
