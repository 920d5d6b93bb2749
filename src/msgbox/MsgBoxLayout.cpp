#include "msgbox/MsgBoxLayout.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace calorvue {

QStringList messageLines(const QString &sText)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return sText.split(lineBreak);
}

int textWidthTwips(int widestLinePx, int lWidth)
{
    int width = lWidth;
    if (lWidth == -1)
        width = std::min(pxToTwips(widestLinePx + 20), kMaxTextWidthTwips);
    return std::max(width, kMinBoxWidthTwips);
}

QString countdownTitle(const QString &title, int autoCloseSeconds)
{
    if (autoCloseSeconds <= 0)
        return title;
    const QString count = QString::number(autoCloseSeconds);
    return title.isEmpty() ? count : title + QStringLiteral(" -") + count;
}

int titleNeedTwips(int titleWidthPx)
{
    return pxToTwips(titleWidthPx + 90);
}

int buttonNeedTwips(int rightmostButton)
{
    return pxToTwips(kButtonLeftPx[rightmostButton] + kButtonWidthPx + 15);
}

QPoint placeInWorkArea(const QRect &wa, const QSize &box, const QPoint &topLeft, bool bCenter)
{
    // QRect's right()/bottom() are the last pixel row; the work area's edges
    // are the first twip beyond it.
    const int waLeft = wa.x(), waTop = wa.y();
    const int waRight = wa.x() + wa.width(), waBottom = wa.y() + wa.height();
    const int w = box.width(), h = box.height();
    int left = topLeft.x(), top = topLeft.y();
    if (bCenter) {
        top = int(std::lround(std::abs(waBottom / 2.0 - h / 2.0)));
        left = int(std::lround(std::abs(waRight / 2.0 - w / 2.0)));
        if (top < waTop)
            top = waTop;
        if (top > waBottom - h)
            top = waBottom - h;
        if (left < waLeft)
            left = waLeft;
    } else {
        const int m = kWorkAreaMarginTwips;
        if (top + h + m > waBottom)
            top = waBottom - h - m;
        else if (waTop > top - m)
            top = waTop + m;
        if (left + w + m > waRight)
            left = waRight - w - m;
        else if (waLeft > left - m)
            left = waLeft + m;
    }
    // A box larger than the work area keeps its title strip (drag handle and
    // close glyph) on the screen rather than its bottom edge.
    return {std::max(left, waLeft), std::max(top, waTop)};
}

} // namespace calorvue
