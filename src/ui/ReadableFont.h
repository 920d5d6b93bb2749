#pragma once
#include <QFont>
#include <QString>

namespace calorvue {

// The font, bold or not, in the smallest pixel size whose glyphs of sample
// (digits for a figure, capitals for a headline) stand at least glyphPixels
// high on screen: what a person reads from a metre away is the height of
// the figures, not the font's nominal size.
QFont fontWithGlyphHeight(QFont base, int glyphPixels, bool bold,
                          const QString &sample = QStringLiteral("0123456789"));

// How high the glyphs of sample stand in that font, in pixels.
int glyphHeight(const QFont &font, const QString &sample = QStringLiteral("0123456789"));

} // namespace calorvue
