#include "trend/TrendPalette.h"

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
constexpr Swatch kSwatches[8] = {{0xE69F00, "arancione"},    {0x56B4E9, "azzurro"},
                                 {0x00B386, "verde acqua"},  {0xF0E442, "giallo"},
                                 {0x7B8CFF, "blu"},          {0xFF7A3D, "vermiglio"},
                                 {0xCC79A7, "rosa porpora"}, {0xD0D0D0, "grigio chiaro"}};
} // namespace

QString TrendLineLook::styleName() const
{
    return dashDot ? QStringLiteral("tratto-punto") : QStringLiteral("continua");
}

TrendLineLook trendLineLook(int channel)
{
    const int k = (channel - 1) % 8;
    TrendLineLook look;
    look.color = QColor::fromRgb(kSwatches[k].rgb);
    look.dashDot = channel > 8;
    look.colourName = QString::fromUtf8(kSwatches[k].name);
    return look;
}

QVector<qreal> trendDashDotPattern()
{
    return {7, 3, 1.5, 3};
}

} // namespace calorvue
