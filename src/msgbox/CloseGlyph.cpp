#include "msgbox/CloseGlyph.h"

#include <QMouseEvent>
#include <QPainter>

namespace calorvue {

CloseGlyph::CloseGlyph(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("imgClose"));
    setFixedSize(kSize, kSize);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setToolTip(QStringLiteral("Close"));
    setAccessibleName(QStringLiteral("Close"));
    // click() comes only from accessibility tools and code: the mouse is
    // handled below, since a release anywhere closes.
    connect(this, &QAbstractButton::clicked, this, &CloseGlyph::closeRequested);
}

void CloseGlyph::setLook(Look look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void CloseGlyph::paintEvent(QPaintEvent *)
{
    static const QColor faces[] = {QColor(232, 80, 40), QColor(250, 128, 96), QColor(176, 48, 16)};
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(faces[m_look].darker(140), 1));
    p.setBrush(faces[m_look]);
    p.drawRoundedRect(square, 3, 3);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    const qreal a = 6.5, b = kSize - 6.5;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(a, b), QPointF(b, a));
}

void CloseGlyph::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    setLook(Pressed);
    event->accept();
}

void CloseGlyph::mouseMoveEvent(QMouseEvent *event)
{
    if (m_look != Pressed && rect().contains(event->position().toPoint()))
        setLook(Hover);
    event->accept();
}

void CloseGlyph::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_pressed)
        return;
    m_pressed = false;
    emit closeRequested();
}

void CloseGlyph::leaveEvent(QEvent *event)
{
    // The title label lies over the glyph's surroundings: do not stay lit
    // when the pointer leaves through it.
    if (m_look == Hover)
        setLook(Normal);
    QAbstractButton::leaveEvent(event);
}

} // namespace calorvue
