#pragma once
#include "msgbox/MsgBoxStyle.h"

#include <QFont>
#include <QPixmap>

class QPainter;
class QStyle;

namespace calorvue {

// A face the system may lack (Tahoma, MS Sans Serif) falls back to close free
// faces, so that measuring and drawing use the same font.
QFont msgBoxFont(const QString &face, qreal pointSize, bool bold = false);

// White along the top and left edges, turning pale yellow towards the bottom
// right corner, where blue has fallen by a third (RGB 255, 255, 170).
void paintMsgBoxGradient(QPainter &painter, const QSize &inner);

// The stock icon of an icon kind, 32 x 32; null for none.
QPixmap msgBoxIconPixmap(MsgBoxIcon icon, const QStyle *style);

// What the painted icon stands for, for accessibility tools; "" for none.
QString msgBoxIconDescription(MsgBoxIcon icon);

} // namespace calorvue
