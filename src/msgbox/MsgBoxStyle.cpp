/*
 * Decodes the style word. buttonSetOf fills captions and result codes from the low four bits,
 * defaultButtonOf reads bits 8-10, and iconKindOf maps bits 4-7 to a title, a sound, an icon id
 * and an icon. closeGlyphShown combines a decoded set with the auto-close and glyph arguments.
 * frmMsgBoxError::prepare calls these before it lays the box out.
 */
#include "msgbox/MsgBoxStyle.h"

namespace calorvue {

namespace {
SetButton button(const char *caption, short code)
{
    return {QString::fromLatin1(caption), code};
}
} // namespace

ButtonSet buttonSetOf(qint32 sIcon)
{
    ButtonSet set;
    auto &b = set.buttons;
    // Sets 1, 3, 4 and 5 turn auto-close off. Sets 2 and 4 have no Escape button, so escapeButton
    // stays at -1.
    switch (sIcon & kButtonSetMask) {
    case 1:
        b[0] = button("Ok", vbOK);
        b[1] = button("Cancel", vbCancel);
        set.escapeButton = 1;
        set.autoCloseAllowed = false;
        break;
    case 2:
        b[0] = button("Abort", vbAbort);
        b[1] = button("Retry", vbRetry);
        b[2] = button("Ignore", vbIgnore);
        break;
    case 3:
        b[0] = button("Yes", vbYes);
        b[1] = button("No", vbNo);
        b[2] = button("Cancel", vbCancel);
        set.escapeButton = 2;
        set.autoCloseAllowed = false;
        break;
    case 4:
        b[0] = button("Yes", vbYes);
        b[1] = button("No", vbNo);
        set.autoCloseAllowed = false;
        break;
    case 5:
        b[0] = button("Retry", vbRetry);
        b[1] = button("Cancel", vbCancel);
        set.escapeButton = 1;
        set.autoCloseAllowed = false;
        break;
    // Any other value falls here, among them the 6 in ShowMsgBoxError's 22 (0x16). It gives the
    // single Ok, which Escape also presses.
    default: // 0 and 6..15
        b[0] = button("Ok", vbOK);
        set.escapeButton = 0;
        set.singleOk = true;
        break;
    }
    // Bit 14 puts Help in slot 3 whatever the set; slots left in between stay unused. For example,
    // Ok plus Help uses buttons 0 and 3.
    if (sIcon & kExtraButtonBit)
        b[3] = button("Help", vbHelp);
    return set;
}

int defaultButtonOf(qint32 sIcon)
{
    // The masked values 0x400 to 0x700 also fall to button 0.
    switch (sIcon & kDefaultButtonMask) {
    case 0x100:
        return 1;
    case 0x200:
        return 2;
    case 0x300:
        return 3;
    default:
        return 0;
    }
}

bool closeGlyphShown(const ButtonSet &set, qint32 lAutoCloseSeconds, bool bShowClose)
{
    if (!set.singleOk)
        return false;
    // With no countdown the glyph shows; bShowClose counts only when auto-close is asked.
    return lAutoCloseSeconds == 0 ? true : bShowClose;
}

IconKind iconKindOf(qint32 sIcon)
{
    auto kind = [](const char *title, int sound, int id, bool shell, MsgBoxIcon icon) {
        return IconKind{QString::fromLatin1(title), sound, id, shell, icon};
    };
    // Kind 0 and the unlisted kinds give an empty IconKind: no title, silent, no icon. The shell
    // kinds other than disk and folder reuse sound 0x40.
    switch (sIcon & kIconKindMask) {
    case 0x10:
        return kind("ERROR!", 0x10, 32513, false, MsgBoxIcon::Hand);
    case 0x20:
        return kind("Question?", 0x20, 32514, false, MsgBoxIcon::Question);
    case 0x30:
        return kind("Warning!", 0x30, 32515, false, MsgBoxIcon::Exclamation);
    case 0x40:
        return kind("Information", 0x40, 32516, false, MsgBoxIcon::Asterisk);
    case 0x50:
        return kind("Working.. Please Wait", 0x40, 76, true, MsgBoxIcon::ShellWorking);
    case 0x80:
        return kind("", 0, 32517, false, MsgBoxIcon::WinLogo);
    case 0x90:
        return kind("", 0x40, 4, true, MsgBoxIcon::ShellFolder);
    case 0xA0:
        return kind("Printing.. Please Wait", 0x40, 16, true, MsgBoxIcon::ShellPrinter);
    case 0xB0:
        return kind("", 0x40, 22, true, MsgBoxIcon::ShellSearch);
    case 0xF0:
        return kind("", 0x40, 6, true, MsgBoxIcon::ShellDisk);
    default:
        return {};
    }
}

} // namespace calorvue
