#include "ui/RefusingBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

namespace calorvue {

RefusingBox::RefusingBox(QWidget *parent) : QLineEdit(parent) {}

bool RefusingBox::keepFocusIfRefused()
{
    const QString problem = refusal();
    emit problemChanged(problem);
    if (problem.isEmpty())
        return false;
    selectAll();
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool RefusingBox::focusNextPrevChild(bool next)
{
    if (keepFocusIfRefused())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

// Clicks anywhere else in the window are looked at only while the box has the
// focus.
void RefusingBox::focusInEvent(QFocusEvent *event)
{
    if (!m_watching) {
        qApp->installEventFilter(this);
        m_watching = true;
    }
    QLineEdit::focusInEvent(event);
}

void RefusingBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Another window taking over (a message box, another program) is not a
    // move inside this window: the box is checked when the focus comes back.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (!refusal().isEmpty() && isVisible()) {
        QTimer::singleShot(0, this, [this] { keepFocusIfRefused(); });
        return;
    }
    emit problemChanged(QString());
    stopWatching();
}

void RefusingBox::stopWatching()
{
    if (m_watching) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
}

// A press reaches the application after the pressed widget has been given the
// focus, so the box takes it back here and the press goes no further.
bool RefusingBox::eventFilter(QObject *watched, QEvent *event)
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
