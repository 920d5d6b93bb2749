#include "recipe/RecipeBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

namespace calorvue {

RecipeBox::RecipeBox(analysis::RecipeField field, QWidget *parent) : QLineEdit(parent), m_field(field) {}

void RecipeBox::setValue(std::optional<double> value)
{
    setText(value ? analysis::fieldText(*value) : QString());
}

bool RecipeBox::keepFocusIfRefused()
{
    const analysis::FieldText r = reading();
    emit problemChanged(r.problem);
    if (r.ok)
        return false;
    selectAll();
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool RecipeBox::focusNextPrevChild(bool next)
{
    if (keepFocusIfRefused())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

// Clicks anywhere else in the window are looked at only while the box has the
// focus.
void RecipeBox::focusInEvent(QFocusEvent *event)
{
    if (!m_watching) {
        qApp->installEventFilter(this);
        m_watching = true;
    }
    QLineEdit::focusInEvent(event);
}

void RecipeBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Another window taking over (a message box, another program) is not a
    // move inside this window: the box is checked when the focus comes back.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (!reading().ok && isVisible()) {
        QTimer::singleShot(0, this, [this] { keepFocusIfRefused(); });
        return;
    }
    emit problemChanged(QString());
    stopWatching();
}

void RecipeBox::stopWatching()
{
    if (m_watching) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
}

// A press reaches the application after the pressed widget has been given the
// focus, so the box takes it back here and the press goes no further.
bool RecipeBox::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType()) {
        if (!isVisible()) {
            stopWatching();
            return false;
        }
        auto *w = static_cast<QWidget *>(watched);
        if (w != this && !isAncestorOf(w) && w->window() == window() && keepFocusIfRefused())
            return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

} // namespace calorvue
