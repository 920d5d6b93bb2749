#include "msgbox/MsgBoxError.h"
#include "msgbox/SMessageModal.h"

namespace calorvue {

void ShowMsgBoxError(QWidget *owner, const QString &sMsgTextError)
{
    // 0x16: error icon kind with button set 6, the single "Ok".
    SMessageModal(sMsgTextError, 22, QString(), 0, true, true, -1, QStringLiteral("Tahoma"), nullptr, owner);
}

} // namespace calorvue
