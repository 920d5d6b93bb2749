/*
 * Turns a stored 32-bit colour value into a QColor: with the top bit set, the low byte picks a
 * colour of the application's current palette; otherwise the low three bytes are red, green and
 * blue.
 */
#include "ui/Twips.h"

#include <QGuiApplication>

namespace calorvue {

QColor storedColor(quint32 value)
{
    if (value & 0x80000000u) {
        // The palette is read on each call, so a palette change shows in later results.
        const QPalette pal = QGuiApplication::palette();
        switch (value & 0xFFu) {
        case 0x05:
            return pal.color(QPalette::Base); // window background
        case 0x08:
            return pal.color(QPalette::Text); // window text
        case 0x0F:
            return pal.color(QPalette::Button); // button face
        case 0x10:
            return pal.color(QPalette::Dark); // button shadow
        case 0x12:
            return pal.color(QPalette::ButtonText); // button text
        case 0x14:
            return pal.color(QPalette::Light); // button highlight
        default:
            // Any other system index falls back to the window colour.
            return pal.color(QPalette::Window);
        }
    }
    // Bits 24 to 30 are ignored: 0x030201 gives red 1, green 2, blue 3.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace calorvue
