#pragma once
#include <QString>

class QPushButton;
class QWidget;

namespace calorvue {

class Frame3D;

// A command button (1695 x 555 twips, Tahoma 8.25 bold) at leftTwips, topTwips
// of the parent, on a coloured 3D frame 60 twips larger on every side: the
// button's place is the one the layout tables give, the frame shows round it.
QPushButton *addFramedButton(QWidget *parent, const QString &name, const QString &caption, int leftTwips,
                             int topTwips, quint32 frameRgb);

// The header bar that begins each page: 555 twips high, Verdana 12 bold, dark
// blue letters on the colour of the command that opens the page.
Frame3D *addPageHeader(QWidget *page, const QString &name, const QString &caption, int widthTwips,
                       quint32 backRgb);

} // namespace calorvue
