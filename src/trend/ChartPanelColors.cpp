/*
 * Converts a stored 0x00BBGGRR panel colour to a QColor, taking system colours as white.
 */
#include "trend/ChartPanelColors.h"

namespace calorvue {

QColor chartPanelColor(int channel)
{
    const quint32 value = kChartPanelLineColors[channel - 1];
    if (value & 0x80000000u)
        return QColor(255, 255, 255);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace calorvue
