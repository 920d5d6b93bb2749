#pragma once
#include <QColor>

namespace calorvue {

// The sixteen channels' line colours of the chart panel (GRAFICO), as the
// panel stores them: 0x00BBGGRR, or a system colour when the top bit is set
// (channel 8: the window background).
inline constexpr quint32 kChartPanelLineColors[16] = {
    65535,    65280,    16776960, 16711935, 255,      8438015,  16761024, 0x80000005,
    12648447, 12648384, 16777152, 16761087, 12632319, 14737632, 16744576, 12180500};

// Channel 1..16's colour without a window to take system colours from: the
// window background of channel 8 is taken as white, which it is in the
// program's style, so the whole-session chart of a report is drawn as the
// panel draws it.
QColor chartPanelColor(int channel);

} // namespace calorvue
