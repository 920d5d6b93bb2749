/*
 * Makes keyboard use clearer across the whole application. useKeyboardCommands installs two
 * pieces: an application-wide event filter that turns Return or keypad Enter on a focused push or
 * tool button into a click, and a proxy style that draws a thick coloured ring on focused
 * controls. The ring is drawn by one shared helper, called from the three style hooks after or
 * instead of the base drawing.
 */
#include "ui/KeyboardCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>

namespace calorvue {

namespace {

// Draws an unfilled ring kFocusRingWidth wide just inside area, leaving the painter's state as it
// found it.
void paintRing(QPainter *painter, const QRect &area)
{
    // An area too small to hold two ring widths gets no ring at all.
    if (area.width() < 2 * FocusRingStyle::kFocusRingWidth ||
        area.height() < 2 * FocusRingStyle::kFocusRingWidth)
        return;
    painter->save();
    // Without antialiasing the ring falls on whole pixels and stays sharp.
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(FocusRingStyle::kFocusRingColour, FocusRingStyle::kFocusRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edges, so the rectangle is pulled inward to keep the
    // stroke inside area: with width 2, half is 1 and the rectangle shrinks by (1, 1, -2, -2).
    const int half = FocusRingStyle::kFocusRingWidth / 2;
    painter->drawRect(area.adjusted(half, half, -half - 1 + FocusRingStyle::kFocusRingWidth % 2,
                                    -half - 1 + FocusRingStyle::kFocusRingWidth % 2));
    painter->restore();
}

// A null option counts as not focused.
bool focused(const QStyleOption *option)
{
    return option && (option->state & QStyle::State_HasFocus);
}

} // namespace

void useKeyboardCommands(QApplication &app)
{
    // The application takes the style; the filter is parented to the application and goes with it.
    app.setStyle(new FocusRingStyle);
    app.installEventFilter(new EnterPressesCommand(&app));
}

bool EnterPressesCommand::eventFilter(QObject *watched, QEvent *event)
{
    // Every other event passes on untouched.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // The keypad modifier is masked off so keypad Enter counts like Return; any other modifier, or
    // a held key repeating, leaves the event alone.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
        return false;
    // Check boxes and other buttons that are neither push nor tool buttons keep their own Enter
    // handling.
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || !(qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)))
        return false;
    if (!button->hasFocus() || !button->isEnabled() || !button->isVisible())
        return false;
    // Returning true after the click keeps the button's own key handling from also seeing this
    // Enter.
    button->click();
    return true;
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    // Check boxes, tool buttons and tabs ask for this where their focus goes:
    // the ring replaces the style's own thin line. A push button wears its
    // ring at its edge (below).
    if (element == PE_FrameFocusRect) {
        // Push buttons skip the ring here because drawControl draws theirs at the button's edge.
        if (focused(option) && !qobject_cast<const QPushButton *>(widget))
            paintRing(painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    // The base draws first so the ring lies on top, inset 2 pixels from the button's edge.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && focused(option))
        paintRing(painter, option->rect.adjusted(2, 2, -2, -2));
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const
{
    // Drawn after the base so the ring covers the combo box's own focus tint, inset 1 pixel.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // A combo box only tints its frame.
    if (control == CC_ComboBox && focused(option))
        paintRing(painter, option->rect.adjusted(1, 1, -1, -1));
}

} // namespace calorvue
