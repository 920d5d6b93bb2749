/*
 * Holds a widget handed in by setContent() in a top-level window of its own, switches it between
 * normal and full screen from a button, F11 or Esc, and on close emits closing() with the widget
 * so its owner can take it back. showState() keeps the full-screen button's text and description
 * in step with the window's state; changeEvent() calls it on every state change, so
 * toggleFullScreen() only has to ask for the new state. The window is only hidden on close, never
 * deleted, so it can be shown again.
 */
#include "trend/view/TrendWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace calorvue {

TrendWindow::TrendWindow(const QString &title, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTrendWindow"));
    setWindowTitle(title);
    // Closing must not destroy the window: the content is still its child when closing() is
    // emitted, and deleting the window would delete the content with it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_fullScreen = new QPushButton(this);
    m_fullScreen->setObjectName(QStringLiteral("cmdTrendFullScreen"));
    m_back = new QPushButton(QCoreApplication::translate("TrendWindow", "RIPORTA NELLA SCHEDA"), this);
    m_back->setObjectName(QStringLiteral("cmdTrendBack"));
    m_back->setAccessibleDescription(QCoreApplication::translate(
        "TrendWindow", "Chiude questa finestra e riporta il grafico nella sua scheda"));
    auto *commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(m_fullScreen);
    commands->addWidget(m_back);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(commands);
    connect(m_fullScreen, &QPushButton::clicked, this, &TrendWindow::toggleFullScreen);
    connect(m_back, &QPushButton::clicked, this, &QWidget::close);
    // Called once here so the button has its text before any window state change arrives.
    showState();
    // Most of the screen it opens on: the point of the window is a big chart.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Four fifths of the screen's usable area, e.g. 1920 x 1040 available gives 1536 x 832.
        resize(area.width() * 4 / 5, area.height() * 4 / 5);
    }
}

void TrendWindow::setContent(QWidget *content)
{
    m_content = content;
    content->setParent(this);
    // The command row was added first; inserting at index 0 with stretch 1 puts the content above
    // it and gives the content all the spare height. The cast holds because the constructor set a
    // QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, content, 1);
    content->show();
}

void TrendWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TrendWindow::showState()
{
    const bool full = isFullScreen();
    m_fullScreen->setText(full ? QCoreApplication::translate("TrendWindow", "FINESTRA")
                               : QCoreApplication::translate("TrendWindow", "SCHERMO INTERO"));
    m_fullScreen->setAccessibleDescription(
        full ? QCoreApplication::translate("TrendWindow", "Torna alla finestra (Esc o F11)")
             : QCoreApplication::translate("TrendWindow", "Mostra il grafico a schermo intero (F11)"));
}

void TrendWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        showState();
    QWidget::changeEvent(event);
}

void TrendWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc acts only in full screen; otherwise it goes on to QWidget like any other key.
    if (event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && isFullScreen())) {
        toggleFullScreen();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TrendWindow::closeEvent(QCloseEvent *event)
{
    // Leaving full screen first makes the window come back in its normal state when it is shown
    // again.
    if (isFullScreen())
        showNormal();
    // The content is still a child at this point; clearing m_content afterwards makes content()
    // return null once it has been handed back.
    emit closing(m_content);
    m_content = nullptr;
    event->accept();
}

} // namespace calorvue
