#pragma once
#include <QPixmap>

namespace calorvue {

// The program's own pictures, drawn by src/resources/draw_artwork.cpp.
QPixmap programIcon();   // 32 x 32
QPixmap programIcon64(); // 64 x 64, for the window icon
QPixmap aboutPicture();  // the information bubble of the title strip, 32 x 32
QPixmap bannerPicture(); // the About dialog's banner, 324 x 56
QPixmap logoPicture();   // the maker's logo, 100 x 77
QPixmap okTickPicture(); // the small green tick of the About dialog's OK

} // namespace calorvue
