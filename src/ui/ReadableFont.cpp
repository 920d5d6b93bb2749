#include "ui/ReadableFont.h"

#include <QFontMetrics>
#include <algorithm>

namespace calorvue {

int glyphHeight(const QFont &font, const QString &sample)
{
    return QFontMetrics(font).tightBoundingRect(sample).height();
}

QFont fontWithGlyphHeight(QFont base, int glyphPixels, bool bold, const QString &sample)
{
    base.setBold(bold);
    // Capitals and digits are about 0.7 of the font's size: from the glyph
    // height up, one pixel at a time (a dozen steps at most).
    int size = std::max(1, glyphPixels);
    base.setPixelSize(size);
    while (glyphHeight(base, sample) < glyphPixels && size < 4 * glyphPixels)
        base.setPixelSize(++size);
    return base;
}

} // namespace calorvue
