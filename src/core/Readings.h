#pragma once
#include "core/OneBased.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace calorvue {

// The range of a reading in °C: a field outside it is out of range
// ("COMMERR1"), and the chart's scale starts at the whole of it.
inline constexpr double kLowestValidC = -270.0;
inline constexpr double kHighestValidC = 1372.0;

// What became of one channel in one pass of the cycle, as it is shown and
// recorded. A plain value: any consumer (views, recording, statistics) takes
// it without reading the cycle's working tables back.
struct ChannelOutcome
{
    enum class State : quint8 {
        Good,     // a converted reading of this pass
        Off,      // channel not in use: "OFF"
        HeldLast, // a bad reading tolerated: the last good value is shown again
        Error     // "COMMERR0/1/2" (or, read from a file, a cell that is none of these)
    };

    int Channel = 0;             // 1..16; 0 in a pass that did not take this channel
    QString Text;                // exactly as shown and recorded: "+0123.4", "OFF", "COMMERR1"
    std::optional<double> Value; // °C, when Text is a reading (Good or HeldLast)
    State Kind = State::Off;

    bool hasValue() const { return Value.has_value(); }
    bool operator==(const ChannelOutcome &) const = default;
};

// One pass: the sixteen outcomes and when they were taken. A pass that found
// a bad reading at a period of 5 s or more is abandoned and repeated at once:
// it still ends (the chart moves on) but it is not Complete, and its outcomes
// hold only the channels taken before the bad one.
struct PassRecord
{
    qint64 DueOffsetMs = 0;                // nominal time of the pass since the session's start
    QDateTime WallTime;                    // wall clock when the pass ended
    ChannelTable<ChannelOutcome> Outcomes; // channel 1..16
    bool Board1Failed = false;
    bool Board2Failed = false;
    bool Complete = true;

    bool operator==(const PassRecord &) const = default;
};

} // namespace calorvue
