#include "views/ScaleBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLocale>
#include <QTimer>
#include <cmath>

namespace calorvue {

ScaleBox::ScaleBox(QWidget *parent) : QLineEdit(parent) {}

bool ScaleBox::holdsNumber() const
{
    bool ok = false;
    const double v = QLocale().toDouble(text().trimmed(), &ok);
    return ok && std::isfinite(v);
}

double ScaleBox::number() const
{
    return holdsNumber() ? QLocale().toDouble(text().trimmed()) : 0.0;
}

QString ScaleBox::plainNumberText(double value)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    // Adding zero turns -0 into 0.
    return loc.toString(value + 0.0, 'f', QLocale::FloatingPointShortest);
}

bool ScaleBox::keepFocusIfInvalid()
{
    if (holdsNumber())
        return false;
    selectAll();
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool ScaleBox::focusNextPrevChild(bool next)
{
    if (keepFocusIfInvalid())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

// Clicks anywhere else in the window are looked at only while the box has the
// focus.
void ScaleBox::focusInEvent(QFocusEvent *event)
{
    if (!m_watching) {
        qApp->installEventFilter(this);
        m_watching = true;
    }
    QLineEdit::focusInEvent(event);
}

void ScaleBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Another window taking over (a message box, another program) is not a
    // move inside this window: the box is checked when the focus comes back.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (!holdsNumber() && isVisible()) {
        QTimer::singleShot(0, this, [this] { keepFocusIfInvalid(); });
        return;
    }
    if (m_watching) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
}

// A press reaches the application after the pressed widget has been given the
// focus, so the box takes it back here and the press goes no further.
bool ScaleBox::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType()) {
        if (!isVisible()) {
            qApp->removeEventFilter(this);
            m_watching = false;
            return false;
        }
        auto *w = static_cast<QWidget *>(watched);
        if (w != this && !isAncestorOf(w) && w->window() == window() && keepFocusIfInvalid())
            return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

} // namespace calorvue
