/*
 * Shows a separate top-level window with its own HeatMapView, which copies the source map on each
 * of the source's sceneChanged signals. The source is held only as a pointer: when the source is
 * destroyed, the pointer is cleared and the window closes, and closing deletes it. The full-screen
 * button toggles the window state, and changeEvent refreshes the button's text on every window
 * state change, whatever caused it.
 */
#include "uniformity/MapWindow.h"

#include "heatmap/view/HeatMapView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace calorvue {

MapWindow::MapWindow(const HeatMapView *source, QWidget *parent)
    : QWidget(parent, Qt::Window), m_source(source)
{
    setObjectName(QStringLiteral("mapWindow"));
    setWindowTitle(QCoreApplication::translate("MapWindow", "Calorvue - Mappa di uniformità"));
    // Closing destroys the window, so a QPointer that holds it, as the tab's does, reads null
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    m_map = new HeatMapView(this);
    m_fullScreen = new QPushButton(this);
    connect(m_fullScreen, &QPushButton::clicked, this, &MapWindow::toggleFullScreen);
    auto *closeButton = new QPushButton(QCoreApplication::translate("MapWindow", "CHIUDI"), this);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(m_fullScreen);
    commands->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_map, 1);
    layout->addLayout(commands);

    connect(source, &HeatMapView::sceneChanged, this, &MapWindow::follow);
    // The tab's map goes with the main window; this one with it.
    connect(source, &QObject::destroyed, this, [this] {
        // Cleared before close so that follow, should it run during the closing, never
        // dereferences the destroyed source.
        m_source = nullptr;
        close();
    });
    // Copies the source once now, rather than waiting for its next scene change.
    follow();
    // The window is not yet full screen, so this sets the button's initial text.
    showFullScreenText();
    resize(720, 640);
}

void MapWindow::follow()
{
    if (m_source)
        m_map->showSameAs(*m_source);
}

void MapWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void MapWindow::showFullScreenText()
{
    m_fullScreen->setText(isFullScreen() ? QCoreApplication::translate("MapWindow", "ESCI DA SCHERMO INTERO")
                                         : QCoreApplication::translate("MapWindow", "SCHERMO INTERO"));
}

void MapWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        showFullScreenText();
}

void MapWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F11) {
        toggleFullScreen();
        return;
    }
    // Esc in a window that is not full screen goes on to the base class like any other key.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        showNormal();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace calorvue
