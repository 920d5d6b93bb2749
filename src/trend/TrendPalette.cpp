#include "trend/TrendPalette.h"

#include <QCoreApplication>

namespace calorvue {

namespace {
struct Swatch
{
    QRgb rgb;
    const char *name;
};
// After a palette made for colour-blind readers, lightened where its blue,
// green and vermilion would sink into the dark plot (the vermilion darkens
// most for a protanope).
constexpr Swatch kSwatches[8] = {{0xE69F00, QT_TRANSLATE_NOOP("TrendPalette", "arancione")},
                                 {0x56B4E9, QT_TRANSLATE_NOOP("TrendPalette", "azzurro")},
                                 {0x00B386, QT_TRANSLATE_NOOP("TrendPalette", "verde acqua")},
                                 {0xF0E442, QT_TRANSLATE_NOOP("TrendPalette", "giallo")},
                                 {0x7B8CFF, QT_TRANSLATE_NOOP("TrendPalette", "blu")},
                                 {0xFF7A3D, QT_TRANSLATE_NOOP("TrendPalette", "vermiglio")},
                                 {0xCC79A7, QT_TRANSLATE_NOOP("TrendPalette", "rosa porpora")},
                                 {0xD0D0D0, QT_TRANSLATE_NOOP("TrendPalette", "grigio chiaro")}};
} // namespace

QString TrendLineLook::styleName() const
{
    return dashDot ? QCoreApplication::translate("TrendPalette", "tratto-punto")
                   : QCoreApplication::translate("TrendPalette", "continua");
}

TrendLineLook trendLineLook(int channel)
{
    const int k = (channel - 1) % 8;
    TrendLineLook look;
    look.color = QColor::fromRgb(kSwatches[k].rgb);
    look.dashDot = channel > 8;
    look.colourName = QCoreApplication::translate("TrendPalette", kSwatches[k].name);
    return look;
}

QVector<qreal> trendDashDotPattern()
{
    return {7, 3, 1.5, 3};
}

} // namespace calorvue
