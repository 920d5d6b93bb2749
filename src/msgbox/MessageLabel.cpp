/*
 * Draws the message text itself instead of leaving it to QLabel. Each line is wrapped with
 * QTextLayout, and one routine does both the measuring and the painting, so the height that
 * heightForWidth reports is always the height that paintEvent fills. An empty line still moves
 * down by one line spacing.
 */
#include "msgbox/MessageLabel.h"
#include "msgbox/MsgBoxLayout.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace calorvue {

MessageLabel::MessageLabel(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("txtMessage"));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void MessageLabel::setMessage(const QString &sText)
{
    // Kept with plain line feeds, which is also what accessibility tools read.
    setText(messageLines(sText).join(QLatin1Char('\n')));
}

int MessageLabel::heightForWidth(int width) const
{
    return layoutText(width, nullptr);
}

void MessageLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    layoutText(width(), &p);
}

// With a null painter only the height is worked out. Every wrapped line, and every empty line,
// adds one line spacing of the label's font to y.
int MessageLabel::layoutText(int width, QPainter *painter) const
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QFontMetricsF fm(font());
    qreal y = 0;
    for (const QString &line : text().split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            y += fm.lineSpacing();
            continue;
        }
        QTextLayout layout(line, font());
        layout.setTextOption(option);
        layout.beginLayout();
        qreal top = y;
        // Line positions are relative to the layout's own top, hence y - top. The whole layout is
        // then drawn at top.
        for (QTextLine tl = layout.createLine(); tl.isValid(); tl = layout.createLine()) {
            tl.setLineWidth(width);
            tl.setPosition(QPointF(0, y - top));
            y += fm.lineSpacing();
        }
        layout.endLayout();
        if (painter)
            layout.draw(painter, QPointF(0, top));
    }
    // Rounded up so that a fractional last line is not clipped. For example, three lines at a
    // spacing of 15.6 give 46.8, reported as 47.
    return int(std::ceil(y));
}

} // namespace calorvue
