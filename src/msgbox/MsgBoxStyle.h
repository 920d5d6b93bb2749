#pragma once
#include <QString>
#include <QtGlobal>

#include <array>

namespace calorvue {

// The style word of the message box follows the system message box:
// bits 0-3 button set, 4-7 icon kind, 8-10 default button, bit 14 extra button.
constexpr qint32 kButtonSetMask = 0x0F;
constexpr qint32 kIconKindMask = 0xF0;
constexpr qint32 kDefaultButtonMask = 0x700;
constexpr qint32 kExtraButtonBit = 0x4000;

// Result codes of the system message box; 0 = closed without a button.
enum MsgBoxResult : short {
    vbClosed = 0,
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
    vbHelp = 8,
};

// Buttons 0..2 come from the set; button 3 is the extra "Help" button.
constexpr int kButtonCount = 4;

struct SetButton
{
    QString caption;
    short code = 0; // 0: the button is not in use
};

struct ButtonSet
{
    std::array<SetButton, kButtonCount> buttons;
    int escapeButton = -1;        // the button Escape presses; -1 none
    bool autoCloseAllowed = true; // false: auto-close counts as 0
    bool singleOk = false;        // the single-"Ok" sets, which may show the close glyph
};

ButtonSet buttonSetOf(qint32 sIcon);

// 0..3: the button that takes the focus when the box becomes active.
int defaultButtonOf(qint32 sIcon);

// Close glyph: single-"Ok" sets show it unless auto-close is asked, where
// bShowClose decides; every other set hides it.
bool closeGlyphShown(const ButtonSet &set, qint32 lAutoCloseSeconds, bool bShowClose);

// What the system would draw for an icon kind; mapped to stock icons on show.
enum class MsgBoxIcon {
    None,
    Hand,        // IDI_HAND 32513
    Question,    // IDI_QUESTION 32514
    Exclamation, // IDI_EXCLAMATION 32515
    Asterisk,    // IDI_ASTERISK 32516
    WinLogo,     // IDI_WINLOGO 32517
    ShellWorking,
    ShellFolder,
    ShellPrinter,
    ShellSearch,
    ShellDisk,
};

struct IconKind
{
    QString defaultTitle; // "" when the kind has none
    int sound = 0;        // MessageBeep type; 0 = silent
    int iconId = 0;       // system icon id, or Shell32.dll icon number when shell
    bool shellIcon = false;
    MsgBoxIcon icon = MsgBoxIcon::None;
};

IconKind iconKindOf(qint32 sIcon);

} // namespace calorvue
