/*
 * Maps a design font name and point size to a free sans font sized in pixels at 96 dots per inch.
 */
#include "views/ViewFonts.h"

#include <cmath>

namespace calorvue {

QFont designFont(const QString &family, double points, bool bold)
{
    const QString freeFamily = family == QLatin1String("Verdana") ? QStringLiteral("DejaVu Sans")
                                                                  : QStringLiteral("Liberation Sans");
    QFont f(freeFamily);
    f.setStyleHint(QFont::SansSerif);
    // 12 points give 12 × 96 / 72 = 16 pixels.
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

} // namespace calorvue
