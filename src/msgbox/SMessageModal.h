#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

namespace calorvue {

// Unloads the message box that is still loaded, if any: at most one exists.
void CloseOpenMessageBox();

// Shows the program's message box modally and returns the code of the button
// pressed (1 OK ... 7 No, 8 Help), or 0 when it was closed by its glyph or by
// itself. The rest of the program's events go on meanwhile; input to its
// other windows is blocked.
//   sIcon: style word (button set, icon kind, default button, extra button)
//   sTitle: "" for the icon kind's default title
//   lAutoCloseSeconds: 0 never; negative closes at the first tick
//   bShowClose: the close glyph, for the single-"Ok" sets with auto-close
//   bCenter: centred in the work area, else at the mouse
//   lWidth: outer width in twips, -1 from the text
//   OwnerForm: a minimised owner spares the box from staying on top
//   parentWindow: the window the box belongs to (screen, stacking)
short SMessageModal(const QString &sText, qint32 sIcon, const QString &sTitle, qint32 lAutoCloseSeconds,
                    bool bShowClose, bool bCenter, qint32 lWidth, const QString &sFont, QWidget *OwnerForm,
                    QWidget *parentWindow = nullptr);

} // namespace calorvue
