/*
 * Lets a top-level window be dragged from a handle. DragWindow() tries the platform's system move
 * first; only when there is no window handle or the move is refused does it create a ManualDrag.
 * ManualDrag watches every mouse event in the application and moves the window by the cursor's
 * travel until a button release or application deactivation, then deletes itself.
 */
#include "ui/DragWindow.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace calorvue {

namespace {

// Moves the window by the mouse's travel since the press. Watches every
// widget's mouse events, since the press grabbed the mouse for the handle.
class ManualDrag final : public QObject
{
public:
    explicit ManualDrag(QWidget *window)
        : QObject(window), m_window(window), m_startCursor(QCursor::pos()), m_startPos(window->pos())
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto *me = static_cast<QMouseEvent *>(event);
            if (m_window)
                m_window->move(m_startPos + (me->globalPosition().toPoint() - m_startCursor));
            // Events are never consumed, so widgets still get their mouse moves.
            return false;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::ApplicationDeactivate:
            finish();
            return false;
        default:
            return false;
        }
    }

private:
    void finish()
    {
        qApp->removeEventFilter(this);
        // Deferred deletion, because this runs inside the object's own eventFilter().
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QPoint m_startCursor;
    QPoint m_startPos;
};

} // namespace

void DragWindow(QWidget *window)
{
    if (!window)
        return;
    // The handle may be a child widget; the top-level window is what moves.
    window = window->window();
    if (QWindow *handle = window->windowHandle(); handle && handle->startSystemMove())
        return;
    new ManualDrag(window);
}

} // namespace calorvue
