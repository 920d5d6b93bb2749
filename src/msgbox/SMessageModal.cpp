/*
 * Keeps to one message box at a time. CloseOpenMessageBox finds a loaded box by its object name
 * and unloads it. SMessageModal closes any such box, then builds and prepares a new one, runs its
 * modal loop and deletes it. The guard pointer is checked after each pass of events, since a box
 * deleted during one makes the call return 0.
 */
#include "msgbox/SMessageModal.h"
#include "msgbox/frmMsgBoxError.h"

#include <QApplication>
#include <QPointer>

namespace calorvue {

void CloseOpenMessageBox()
{
    // Compared without regard to case. unload clears the name, so a box already unloaded is not
    // found again.
    const QString name = QString::fromLatin1(frmMsgBoxError::kName).toLower();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName().toLower() != name)
            continue;
        if (auto *box = qobject_cast<frmMsgBoxError *>(w))
            box->unload();
        else
            w->close();
        return;
    }
}

short SMessageModal(const QString &sText, qint32 sIcon, const QString &sTitle, qint32 lAutoCloseSeconds,
                    bool bShowClose, bool bCenter, qint32 lWidth, const QString &sFont, QWidget *OwnerForm,
                    QWidget *parentWindow)
{
    CloseOpenMessageBox();
    // Held by a guard: a box unloaded from elsewhere is deleted only here.
    QPointer<frmMsgBoxError> box = new frmMsgBoxError(parentWindow);
    box->prepare(sText, sIcon, sTitle, lAutoCloseSeconds, bShowClose, bCenter, lWidth, sFont);
    // Lets pending events run before the box is shown.
    QCoreApplication::processEvents();
    if (!box)
        return 0;
    if (!(OwnerForm && OwnerForm->isMinimized()))
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A box already unloaded is not shown, but its result code is still read.
    if (!box->isUnloaded())
        box->exec();
    if (!box)
        return 0;
    const short code = box->ResultCode();
    // Events still queued for the box are handled before it is deleted.
    QCoreApplication::processEvents();
    delete box.data();
    return code;
}

} // namespace calorvue
