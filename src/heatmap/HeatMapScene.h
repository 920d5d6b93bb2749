#pragma once
#include "core/ChannelAlarm.h"
#include "core/Readings.h"
#include "core/Records.h"

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace calorvue {

// A channel's value for the map: present when the pass gave it a reading.
using ChannelValues = ChannelTable<std::optional<double>>;

// The readings of a pass (fresh or held last), channel by channel.
ChannelValues valuesOf(const PassRecord &pass);

// How the colours are spread: over the pass's own min..max (widened to at
// least kMinAutoSpan), or over a range the operator typed.
struct HeatMapScale
{
    bool automatic = true;
    double min = 0;
    double max = 0;
    bool operator==(const HeatMapScale &) const = default;
};
inline constexpr double kMinAutoSpan = 1.0; // °C

// How the map writes its numbers: the readings with one decimal; the
// differences of two recordings as their table does, signed and with two
// decimals ("+0,06"), so that map and table read alike.
struct HeatMapNumbers
{
    int decimals = 1;
    bool signedValues = false;
    bool operator==(const HeatMapNumbers &) const = default;
};

struct HeatMapMarker
{
    int channel = 0; // 1..16
    int place = 0;   // 1..40
    QPointF at;      // wafer coordinates
    double value = 0;
};

// What one pass puts on the map, before any pixel: the valid channels at their
// places, the spline's nodes, the colour scale, and why there is no surface
// when there is none.
struct HeatMapScene
{
    bool drawable = false;
    QString reason; // when not drawable: a sentence for the operator

    std::vector<HeatMapMarker> markers; // valid channels with a place, by channel
    std::vector<int> nodePlaces;        // distinct places of the markers, ascending
    std::vector<QPointF> nodes;         // their wafer coordinates
    std::vector<double> nodeValues;     // the mean of the channels at each place

    int hottest = 0; // channel; the lowest channel number on a tie; 0: none
    int coldest = 0;
    double hottestValue = 0;
    double coldestValue = 0;

    bool automaticScale = true;
    double low = 0; // the colour scale, °C: low is the first colour, high the last
    double high = 0;

    HeatMapNumbers numbers; // how the captions, the notes and the scale write values

    // Channels with an alarm on: their markers are ringed and their captions
    // boxed in the alarm's colour (all None, the value-initialised, unless told).
    ChannelAlarms alarms{};

    // The scale's fraction of a value (0 at low, 1 at high; outside: beyond).
    double fraction(double v) const { return (v - low) / (high - low); }
};

// havePass false: no reading yet since the session started.
HeatMapScene buildHeatMapScene(const CfgInfo &cfg, const ChannelValues &values, const HeatMapScale &scale,
                               bool havePass = true);

} // namespace calorvue
