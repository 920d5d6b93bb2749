#pragma once
#include "core/OneBased.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace calorvue {

// How a channel is marked in the views while an alarm is on for it: not at
// all, red while an alarm waits for the operator, amber once every alarm of
// the channel is acknowledged (the colours of the ALLARMI strip).
enum class ChannelAlarm : quint8 { None, Waiting, Acknowledged };
using ChannelAlarms = ChannelTable<ChannelAlarm>;

inline constexpr quint32 kAlarmWaitingRgb = 0xC81E1E;      // red
inline constexpr quint32 kAlarmAcknowledgedRgb = 0xEBA014; // amber

// The mark's colour as 0xRRGGBB (Waiting or Acknowledged).
constexpr quint32 channelAlarmRgb(ChannelAlarm a)
{
    return a == ChannelAlarm::Acknowledged ? kAlarmAcknowledgedRgb : kAlarmWaitingRgb;
}

// What assistive technology says of a marked channel: "in allarme",
// "in allarme, tacitato"; "" when it is not marked.
inline QString channelAlarmText(ChannelAlarm a)
{
    switch (a) {
    case ChannelAlarm::Waiting:
        return QCoreApplication::translate("ChannelAlarm", "in allarme");
    case ChannelAlarm::Acknowledged:
        return QCoreApplication::translate("ChannelAlarm", "in allarme, tacitato");
    case ChannelAlarm::None:
        break;
    }
    return {};
}

// The stronger of two marks (several alarms on one channel, or two channels
// at one place of the map): one that waits wins over one acknowledged.
constexpr ChannelAlarm strongerAlarm(ChannelAlarm a, ChannelAlarm b)
{
    if (a == ChannelAlarm::Waiting || b == ChannelAlarm::Waiting)
        return ChannelAlarm::Waiting;
    if (a == ChannelAlarm::Acknowledged || b == ChannelAlarm::Acknowledged)
        return ChannelAlarm::Acknowledged;
    return ChannelAlarm::None;
}

} // namespace calorvue
