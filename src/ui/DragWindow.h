#pragma once

class QWidget;

namespace calorvue {

// Called from the mouse press on a drag handle: the window then follows the
// mouse until the button is released. The platform's own window move is used
// where it has one; elsewhere the window is moved from the mouse events.
void DragWindow(QWidget *window);

} // namespace calorvue
