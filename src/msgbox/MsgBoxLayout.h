#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace calorvue {

// The box's outer size and place are kept in twips, everything inside it in
// pixels. Twips per pixel, across and down, at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

constexpr int kMinBoxWidthTwips = 1500;
constexpr int kMaxTextWidthTwips = 5000; // only for a width worked out from the text
constexpr int kDesignHeightTwips = 800;
constexpr int kWorkAreaMarginTwips = 150;

// Push buttons in a row at these lefts, all the same size.
constexpr int kButtonLeftPx[] = {4, 74, 144, 214};
constexpr int kButtonWidthPx = 68;
constexpr int kButtonHeightPx = 24;

// Whole twips of a pixel length.
constexpr int pxToTwips(int px)
{
    return px * kTwipsPerPixel;
}
// Pixels of a twips length, to the nearest pixel.
constexpr int twipsToPx(int t)
{
    return t >= 0 ? (t + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-t + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// The message's lines: CR LF, and a lone CR or LF, all break a line.
QStringList messageLines(const QString &sText);

// Width from the text (lWidth -1): widest line + 20 pixels, at most 5000 twips.
// An explicit width is kept. Either is raised to 1500 twips.
int textWidthTwips(int widestLinePx, int lWidth);

// The title with its countdown: "ERROR! -5", or "5" alone for an empty title.
QString countdownTitle(const QString &title, int autoCloseSeconds);

// The width that the title needs: its width at size 8 plus 90 pixels.
int titleNeedTwips(int titleWidthPx);

// The width that the rightmost button in use needs (its right edge + 15 pixels).
int buttonNeedTwips(int rightmostButton);

// Where the box goes, all in twips. Centred: the middle of the span from the
// screen's origin to the work area's far edge, then kept below the work area's
// top, above its bottom and right of its left. Otherwise the box's corner
// stays at topLeft unless it would come within 150 twips of an edge. The
// top-left corner never leaves the work area.
QPoint placeInWorkArea(const QRect &workAreaTwips, const QSize &boxTwips, const QPoint &topLeft,
                       bool bCenter);

} // namespace calorvue
