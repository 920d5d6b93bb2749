#pragma once
#include <QColor>
#include <QPalette>
#include <QRect>

namespace calorvue {

// Layout tables are in twips: 15 twips to a pixel at 96 dots per inch.
constexpr int twips(int t)
{
    return (t + 7) / 15;
}
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Colours are stored red in the low byte, blue in the high byte. A value with
// the top bit set names a system colour: mapped to the application's palette.
QColor storedColor(quint32 value);

// Stored value of an RGB colour (red in the low byte).
constexpr quint32 storedValue(int r, int g, int b)
{
    return quint32(r) | (quint32(g) << 8) | (quint32(b) << 16);
}

// Stored value of a colour written as RGB hex (0xRRGGBB), as the layout tables give them.
constexpr quint32 storedFromRgb(quint32 rrggbb)
{
    return storedValue(int((rrggbb >> 16) & 0xFF), int((rrggbb >> 8) & 0xFF), int(rrggbb & 0xFF));
}

// System colours, as stored (top bit set).
inline constexpr quint32 kSysButtonFace = 0x8000000F;
inline constexpr quint32 kSysButtonText = 0x80000012;

} // namespace calorvue
