#pragma once
#include "analysis/AlarmRule.h"
#include "analysis/AnalysisRow.h"
#include "core/ChannelAlarm.h"

#include <deque>
#include <optional>
#include <vector>

namespace calorvue::analysis {

// What an alarm is at a moment: never on (or reset), on and waiting for the
// operator, on and acknowledged, or over.
enum class AlarmState { Off, On, Acknowledged, Cleared };

// An alarm beginning or ending at a row.
struct AlarmChange
{
    enum class Kind { Begin, End };
    Kind kind = Kind::Begin;
    int rule = 0;          // index in the engine's rules
    std::optional<int> tc; // none for the wafer's (range)
    double t = 0;          // the row's time, seconds
    double value = 0;      // the rule's measure that triggered or cleared it
    bool operator==(const AlarmChange &) const = default;
};

// An alarm that is on.
struct ActiveAlarm
{
    int rule = 0;
    std::optional<int> tc;
    AlarmState state = AlarmState::On; // On or Acknowledged
    double since = 0;                  // its begin row's time
    double value = 0;                  // the measure at the latest row that had one
};

// One alarm from its begin to its end, as calorvue-report lists them.
struct AlarmSpan
{
    int rule = 0;
    std::optional<int> tc;
    double begin = 0;
    std::optional<double> end; // none while still on
    double peak = 0;           // the measure at its extreme over the alarm's rows
    bool operator==(const AlarmSpan &) const = default;
};

// Judges rules row by row, the same way live (a pass at a time) and over a
// recording. A row costs O(rules x 16): each alarm keeps only its own state,
// and the ramps look back through a short per-channel queue of the values of
// the last ramp window.
class AlarmEngine
{
public:
    // Seconds that a ramp's two rows must at least be apart.
    static constexpr double kRampWindowS = 10.0;

    explicit AlarmEngine(std::vector<AlarmRule> rules = {});

    const std::vector<AlarmRule> &rules() const { return m_rules; }
    // New rules: every alarm starts again from off.
    void setRules(std::vector<AlarmRule> rules);
    // A new session: every alarm off, no history, no spans.
    void reset();

    // Judges one row (rows in time order). The changes it made, begins and
    // ends in the order of the rules, then channels, the wafer's first.
    const std::vector<AlarmChange> &judge(const AnalysisRow &row);

    // The operator acknowledges every alarm that is on and not yet
    // acknowledged; returns those, in the order of alarmsOn().
    std::vector<ActiveAlarm> acknowledgeAll();

    std::vector<ActiveAlarm> alarmsOn() const;
    bool anyOn() const;
    bool anyUnacknowledged() const;
    // Channels with an alarm on (a wafer's alarm marks none).
    ChannelTable<bool> channelsAlarmed() const;
    // How each channel is marked: Waiting while one of its alarms waits for
    // the operator, Acknowledged when all of its alarms on are acknowledged.
    ChannelAlarms channelAlarms() const;
    // The state of rule r's alarm on channel tc (none: the wafer's).
    AlarmState state(int rule, std::optional<int> tc) const;

    // Every alarm so far, in begin order, then channel, the wafer's first on a tie.
    std::vector<AlarmSpan> spans() const;

private:
    struct Instance
    {
        int rule = 0;
        int tc = 0; // 0 for the wafer's
        AlarmState state = AlarmState::Off;
        std::optional<double> holdSince; // first row of the current run of rows that hold
        double since = 0;
        double value = 0;
        double peak = 0;
        int span = -1; // index in m_spans while on
    };
    struct RampPoint
    {
        double t;
        double v;
    };

    static Instance instanceOf(int rule, int tc);
    void buildInstances();
    std::optional<double> measure(const Instance &a, const AnalysisRow &row) const;
    void updateRamps(const AnalysisRow &row);

    std::vector<AlarmRule> m_rules;
    std::vector<Instance> m_instances;
    std::vector<AlarmChange> m_changes;
    std::vector<AlarmSpan> m_spans;
    bool m_needsMean = false;
    bool m_needsRange = false;
    bool m_needsRamp = false;
    // Per row: the mean and range of its valid values, and each channel's ramp.
    int m_rowN = 0;
    double m_rowMean = 0;
    double m_rowRange = 0;
    ChannelTable<std::optional<double>> m_ramp;
    ChannelTable<std::deque<RampPoint>> m_history;
};

} // namespace calorvue::analysis
