#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

class QLineEdit;
class QWidget;

namespace calorvue {

// Selects the whole text of a text box, so that typing replaces it.
void SelectAllText(QLineEdit *textBox);

// Makes the window's outer size (frame and caption included, as far as the
// window system has told us its frame) the given pixels, and fixes it there.
void SetFormSizePixels(QWidget *window, int widthPx, int heightPx);

// Where a window of outer size `outer` goes on a screen of size `screen`:
// (free width) / 100 * across, (free height) / 100 * down. Nothing is clamped.
QPoint placementOnScreen(QSize screen, QSize outer, double across, double down);

// Places the window on its whole screen (not the work area) by placementOnScreen.
void PlaceFormOnScreen(QWidget *window, double across, double down);

// Where a main window (outer rectangle `main`) and a second window of outer
// size `other` go so that both are seen at once on the work area `screen`:
// the second right of the main one, or left of it; when neither side has the
// room, the main window moves to the work area's left edge with the second
// beside it; when the two are wider than the work area, the main window takes
// the right edge and the second the left one, so that they overlap as little
// as they can and the overlap never hides the main window's commands (on its
// right side). Tops are the main window's, the second's kept on the work area.
struct SideBySide
{
    QPoint main;
    QPoint other;
};
SideBySide placeSideBySide(QRect main, QSize other, QRect screen);

// Moves `other` (and `main` if need be) as placeSideBySide says, on main's screen.
void ShowBeside(QWidget *main, QWidget *other);

} // namespace calorvue

#include <QFont>
#include <QString>

namespace calorvue {

// The layout tables name Windows fonts (Tahoma, Verdana, MS Sans Serif); where
// they are missing the nearest free fonts stand in: Liberation Sans has Arial's
// metrics (close to Tahoma), DejaVu Sans is as wide as Verdana.
QFont uiFont(const QString &family, double pointSize, bool bold = false);

} // namespace calorvue
