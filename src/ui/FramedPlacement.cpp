#include "ui/FramedPlacement.h"

#include "ui/WindowHelpers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace calorvue {

namespace {
// The frame of a top-level window as the window system reports it now.
QMargins frameOf(const QWidget *w)
{
    const QRect outer = w->frameGeometry();
    const QRect client = w->geometry();
    return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                    outer.bottom() - client.bottom());
}
} // namespace

FramedPlacement::FramedPlacement(QWidget *window, QSize outer, double across, double down)
    : QObject(window), m_window(window), m_outer(outer), m_across(across), m_down(down)
{
    m_source = [w = window] { return frameOf(w); };
    // The frame extents come as a property of the window, which Qt does not
    // turn into an event of its own: a short tick looks at the frame until the
    // deadline, besides the moves and resizes that framing brings.
    m_tick.setInterval(40);
    connect(&m_tick, &QTimer::timeout, this, &FramedPlacement::check);
    window->installEventFilter(this);
}

QSize FramedPlacement::clientSize(QSize outer, const QMargins &frame)
{
    return QSize(qMax(1, outer.width() - frame.left() - frame.right()),
                 qMax(1, outer.height() - frame.top() - frame.bottom()));
}

void FramedPlacement::apply()
{
    const QMargins frame = m_source();
    m_applied = frame;
    m_everApplied = true;
    if (m_outer.isValid())
        m_window->setFixedSize(clientSize(m_outer, frame));
    QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize client = m_outer.isValid() ? clientSize(m_outer, frame) : m_window->size();
    const QSize outer(client.width() + frame.left() + frame.right(),
                      client.height() + frame.top() + frame.bottom());
    const QRect whole = screen->geometry();
    // A window's position is its frame's top-left corner.
    m_window->move(whole.topLeft() + placementOnScreen(whole.size(), outer, m_across, m_down));
}

void FramedPlacement::check()
{
    if (m_until.hasExpired()) {
        m_tick.stop();
        return;
    }
    if (!m_everApplied || m_source() != m_applied)
        apply();
}

bool FramedPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            m_until = QDeadlineTimer(m_watchMs);
            m_tick.start();
            check();
            break;
        case QEvent::Hide:
            m_tick.stop();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            // The window manager framing the window moves its client area.
            if (m_tick.isActive())
                check();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace calorvue
