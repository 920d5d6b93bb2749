// DragWindow: the window follows the mouse from the press until the release.
#include "ui/DragWindow.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

using namespace calorvue;

namespace {
// Builds a mouse event at a global screen point and converts it to the target's local coordinates.
// A move names no triggering button, while a press or release names the left one. The held
// argument gives the buttons still down. sendEvent delivers it at once, so its effect can be
// checked as soon as the call returns.
void send(QWidget *to, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    const QPoint local = to->mapFromGlobal(global);
    QMouseEvent e(type, QPointF(local), QPointF(global),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &e);
}
} // namespace

class DragWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void windowFollowsTheMouseUntilRelease();
    void noWindowIsHarmless();
};

void DragWindowTest::windowFollowsTheMouseUntilRelease()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    auto *handle = new QLabel(QStringLiteral("handle"), &window);
    handle->setGeometry(0, 0, 200, 25);
    window.resize(200, 100);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    const QPoint press = handle->mapToGlobal(QPoint(50, 10));
    // The test needs the real cursor at the press point. Where setPos has no effect, the test is
    // skipped rather than failed.
    QCursor::setPos(press);
    if (QCursor::pos() != press)
        QSKIP("this platform does not move the mouse");

    // Called from the handle's press, with the handle's own widget.
    DragWindow(handle);
    // Holding the left button and moving 40 right and 25 down from the press moves the window by
    // the same offset, starting from where it was shown.
    send(handle, QEvent::MouseMove, press + QPoint(40, 25), Qt::LeftButton);
    QCOMPARE(window.pos(), start + QPoint(40, 25));
    send(handle, QEvent::MouseMove, press + QPoint(-30, 5), Qt::LeftButton);
    // Offsets count from the press point, not from the last move: the second move gives
    // start+(-30,5), not start+(10,30).
    QCOMPARE(window.pos(), start + QPoint(-30, 5));
    send(handle, QEvent::MouseButtonRelease, press + QPoint(-30, 5), Qt::NoButton);
    // Lets any queued handling of the release finish before the mouse is moved again.
    QCoreApplication::processEvents();
    // After the release the mouse no longer moves it.
    send(handle, QEvent::MouseMove, press + QPoint(200, 200), Qt::NoButton);
    QCOMPARE(window.pos(), start + QPoint(-30, 5));
}

// Without a window nothing starts: no window on show follows the mouse.
void DragWindowTest::noWindowIsHarmless()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(200, 100);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    const QPoint start = window.pos();
    const QPoint press = window.mapToGlobal(QPoint(50, 10));
    // With a null handle, the shown and activated window must still stay where it was after a move
    // with the button held.
    DragWindow(nullptr);
    send(&window, QEvent::MouseMove, press + QPoint(40, 25), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(window.pos(), start);
}

QTEST_MAIN(DragWindowTest)
#include "test_drag_window.moc"
