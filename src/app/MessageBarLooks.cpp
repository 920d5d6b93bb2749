/*
 * Sets how the message bar looks: InitMessageBar gives it its design state once, ApplyMessageLook
 * shows a message in one of four looks, and ApplyCleanLook empties it between messages.
 * ApplyMessageLook sets every property that any look changes, so a message never keeps bold or
 * colours from the one before. The colour constants reach the bar without storedFromRgb, so they
 * are already in the form the Frame3D setters take.
 */
#include "app/MessageBarLooks.h"

#include "ui/Frame3D.h"
#include "ui/Twips.h"
#include "ui/WindowHelpers.h"

namespace calorvue {

namespace {
constexpr quint32 kBlack = 0;
constexpr quint32 kLightGrey = 14737632; // 224,224,224
constexpr quint32 kRed = 255;
constexpr quint32 kBlue = 16711680;
constexpr quint32 kWhite = 16777215;
constexpr quint32 kDarkRed = 192;         // 192,0,0
constexpr quint32 kDesignFill = 16761247; // 159,193,255
const QString kBlank = QStringLiteral(" ");
} // namespace

void InitMessageBar(Frame3D &bar)
{
    bar.setObjectName(QStringLiteral("fra3DMsg"));
    bar.setBordertype(1);
    bar.setBevelwidth(3);
    bar.setCaptionalignment(3);
    bar.setCaption(QString());
    bar.setFont(uiFont(QStringLiteral("Tahoma"), 9.75));
    bar.setForecolor(kSysButtonText);
    bar.setBackcolor(kSysButtonFace);
    bar.setFillcolor(kDesignFill);
    bar.setFillgradient(0);
}

void ApplyMessageLook(Frame3D &bar, MessageLook look, const QString &text)
{
    bar.setCaption(kBlank);
    quint32 fore = kBlack;
    quint32 colour = kLightGrey;
    bool bold = false;
    // Every look puts a blank before the text; Error only adds its prefix after that blank.
    QString caption = kBlank + text;
    switch (look) {
    case MessageLook::Normal:
        break;
    case MessageLook::Recording:
        bold = true;
        fore = kRed;
        break;
    case MessageLook::WorkInProgress:
        fore = kBlue;
        break;
    case MessageLook::Error:
        bold = true;
        fore = kWhite;
        colour = kDarkRed;
        caption = kBlank + QStringLiteral("ERROR: ") + text;
        break;
    }
    bar.setBold(bold);
    bar.setForecolor(fore);
    // Back and fill take the same colour with the gradient off, so the bar is one flat colour
    // whatever ApplyCleanLook left behind.
    bar.setBackcolor(colour);
    bar.setFillcolor(colour);
    bar.setFillgradient(0);
    bar.setCaption(caption);
}

void ApplyCleanLook(Frame3D &bar)
{
    bar.setCaption(kBlank);
    bar.setBold(false);
    bar.setForecolor(kBlack);
    bar.setFillcolor(kLightGrey);
    // The back colour is not set here, so the gradient starts from the last message's colour.
    bar.setFillgradient(1);
}

} // namespace calorvue
