#pragma once
#include <QString>

class QWidget;

namespace calorvue {

// The "ERROR!" box: the text, "Ok", error icon and sound, close glyph, centred
// in the work area, modal. Returns when the operator has closed it.
void ShowMsgBoxError(QWidget *owner, const QString &sMsgTextError);

} // namespace calorvue
