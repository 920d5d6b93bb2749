// The style word, width rules, countdown text and placement of the message box,
// without a window.
#include "msgbox/MsgBoxLayout.h"
#include "msgbox/MsgBoxStyle.h"

#include <QtTest>

using namespace calorvue;

class MsgBoxRules : public QObject
{
    Q_OBJECT
private slots:
    void buttonSetsGiveCaptionsCodesAndEscape_data();
    void buttonSetsGiveCaptionsCodesAndEscape();
    void extraButtonIsHelpWithCode8();
    void defaultButtonFromBits8To10_data();
    void defaultButtonFromBits8To10();
    void closeGlyphOnlyForSingleOkSets_data();
    void closeGlyphOnlyForSingleOkSets();
    void iconKindsGiveTitleSoundAndIcon_data();
    void iconKindsGiveTitleSoundAndIcon();
    void widthFromTextIsBetween1500And5000Twips_data();
    void widthFromTextIsBetween1500And5000Twips();
    void titleAndButtonNeeds();
    void countdownTitle_data();
    void countdownTitle();
    void messageLinesBreakAtCrLfCrAndLf();
    void placementInWorkArea_data();
    void placementInWorkArea();
};

void MsgBoxRules::buttonSetsGiveCaptionsCodesAndEscape_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("codes");
    // Index of the button Escape triggers; -1 when the set has none (Abort Retry Ignore and Yes
    // No).
    QTest::addColumn<int>("escape");
    // Only single-Ok sets and Abort Retry Ignore allow auto-close.
    QTest::addColumn<bool>("autoClose");

    const QStringList ok{"Ok"};
    QTest::newRow("0 Ok") << 0 << ok << QList<int>{1} << 0 << true;
    QTest::newRow("1 Ok Cancel") << 1 << QStringList{"Ok", "Cancel"} << QList<int>{1, 2} << 1 << false;
    QTest::newRow("2 Abort Retry Ignore")
        << 2 << QStringList{"Abort", "Retry", "Ignore"} << QList<int>{3, 4, 5} << -1 << true;
    QTest::newRow("3 Yes No Cancel") << 3 << QStringList{"Yes", "No", "Cancel"} << QList<int>{6, 7, 2} << 2
                                     << false;
    QTest::newRow("4 Yes No") << 4 << QStringList{"Yes", "No"} << QList<int>{6, 7} << -1 << false;
    QTest::newRow("5 Retry Cancel") << 5 << QStringList{"Retry", "Cancel"} << QList<int>{4, 2} << 1 << false;
    // Set values 6 to 15 have no set of their own and fall back to a single Ok.
    for (int set = 6; set <= 15; ++set)
        QTest::addRow("%d Ok", set) << set << ok << QList<int>{1} << 0 << true;
    // Only bits 0-3 choose the set: icon kind and default button do not change it.
    QTest::newRow("0x16 error Ok") << 0x16 << ok << QList<int>{1} << 0 << true;
    // 0x234 keeps 4 in its low four bits, so it is Yes No whatever its icon kind and default
    // button.
    QTest::newRow("0x234 Yes No") << 0x234 << QStringList{"Yes", "No"} << QList<int>{6, 7} << -1 << false;
}

void MsgBoxRules::buttonSetsGiveCaptionsCodesAndEscape()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, codes);
    QFETCH(int, escape);
    QFETCH(bool, autoClose);
    const ButtonSet set = buttonSetOf(style);
    for (int i = 0; i < kButtonCount; ++i) {
        const SetButton &b = set.buttons[std::size_t(i)];
        if (i < captions.size()) {
            QCOMPARE(b.caption, captions[i]);
            QCOMPARE(int(b.code), codes[i]);
        } else {
            // Slots past the set's captions must carry code 0, which marks them as unused.
            QCOMPARE(int(b.code), 0);
        }
    }
    QCOMPARE(set.escapeButton, escape);
    QCOMPARE(set.autoCloseAllowed, autoClose);
    // singleOk is true exactly when the set is the lone Ok button.
    QCOMPARE(set.singleOk, captions == QStringList{"Ok"});
}

void MsgBoxRules::extraButtonIsHelpWithCode8()
{
    // Bit 0x4000 adds Help with code 8 in slot 3 of Yes No Cancel; without it slot 3 stays empty,
    // as the last line checks.
    const ButtonSet set = buttonSetOf(0x4003);
    QCOMPARE(set.buttons[2].caption, QStringLiteral("Cancel"));
    QCOMPARE(set.buttons[3].caption, QStringLiteral("Help"));
    QCOMPARE(int(set.buttons[3].code), 8);
    QCOMPARE(int(buttonSetOf(3).buttons[3].code), 0);
}

// The default button is (style >> 8) & 7 when that is 0 to 3, else 0; e.g. 0x213 gives 2 and 0x500
// gives 0.
void MsgBoxRules::defaultButtonFromBits8To10_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("button");
    QTest::newRow("none") << 0x03 << 0;
    QTest::newRow("0x100") << 0x103 << 1;
    QTest::newRow("0x200") << 0x213 << 2;
    QTest::newRow("0x300") << 0x300 << 3;
    QTest::newRow("0x400 other") << 0x400 << 0;
    QTest::newRow("0x700 other") << 0x700 << 0;
    QTest::newRow("0x500 other") << 0x500 << 0;
}

void MsgBoxRules::defaultButtonFromBits8To10()
{
    QFETCH(int, style);
    QFETCH(int, button);
    QCOMPARE(defaultButtonOf(style), button);
}

// A single-Ok set shows the glyph when auto-close is 0 or showClose is true; any non-zero
// auto-close, negative too, hides it unless showClose is set. Sets with more than one button never
// show it.
void MsgBoxRules::closeGlyphOnlyForSingleOkSets_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("autoClose");
    QTest::addColumn<bool>("showClose");
    QTest::addColumn<bool>("glyph");
    QTest::newRow("Ok, no auto-close, showClose false") << 0 << 0 << false << true;
    QTest::newRow("Ok, auto-close, showClose true") << 6 << 5 << true << true;
    QTest::newRow("Ok, auto-close, showClose false") << 6 << 5 << false << false;
    QTest::newRow("Ok, negative auto-close, showClose false") << 0 << -1 << false << false;
    QTest::newRow("Ok Cancel") << 1 << 0 << true << false;
    QTest::newRow("Abort Retry Ignore with auto-close") << 2 << 5 << true << false;
    QTest::newRow("Yes No") << 4 << 0 << true << false;
}

void MsgBoxRules::closeGlyphOnlyForSingleOkSets()
{
    QFETCH(int, style);
    QFETCH(int, autoClose);
    QFETCH(bool, showClose);
    QFETCH(bool, glyph);
    QCOMPARE(closeGlyphShown(buttonSetOf(style), autoClose, showClose), glyph);
}

void MsgBoxRules::iconKindsGiveTitleSoundAndIcon_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("sound");
    QTest::addColumn<int>("iconId");
    QTest::addColumn<bool>("shell");
    QTest::addColumn<int>("icon");
    // The icon kind comes from bits 4 to 7, so 0x16 is kind 0x10; the shell kinds all use sound
    // 0x40.
    QTest::newRow("0x10") << 0x16 << "ERROR!" << 0x10 << 32513 << false << int(MsgBoxIcon::Hand);
    QTest::newRow("0x20") << 0x20 << "Question?" << 0x20 << 32514 << false << int(MsgBoxIcon::Question);
    QTest::newRow("0x30") << 0x30 << "Warning!" << 0x30 << 32515 << false << int(MsgBoxIcon::Exclamation);
    QTest::newRow("0x40") << 0x40 << "Information" << 0x40 << 32516 << false << int(MsgBoxIcon::Asterisk);
    QTest::newRow("0x50") << 0x50 << "Working.. Please Wait" << 0x40 << 76 << true
                          << int(MsgBoxIcon::ShellWorking);
    QTest::newRow("0x80") << 0x80 << "" << 0 << 32517 << false << int(MsgBoxIcon::WinLogo);
    QTest::newRow("0x90") << 0x90 << "" << 0x40 << 4 << true << int(MsgBoxIcon::ShellFolder);
    QTest::newRow("0xA0") << 0xA0 << "Printing.. Please Wait" << 0x40 << 16 << true
                          << int(MsgBoxIcon::ShellPrinter);
    QTest::newRow("0xB0") << 0xB0 << "" << 0x40 << 22 << true << int(MsgBoxIcon::ShellSearch);
    QTest::newRow("0xF0") << 0xF0 << "" << 0x40 << 6 << true << int(MsgBoxIcon::ShellDisk);
    // Kinds with no entry give no title, no sound and no icon.
    for (int kind : {0x00, 0x60, 0x70, 0xC0, 0xD0, 0xE0})
        QTest::addRow("0x%02X none", kind) << kind << "" << 0 << 0 << false << int(MsgBoxIcon::None);
}

void MsgBoxRules::iconKindsGiveTitleSoundAndIcon()
{
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(int, sound);
    QFETCH(int, iconId);
    QFETCH(bool, shell);
    QFETCH(int, icon);
    const IconKind kind = iconKindOf(style);
    QCOMPARE(kind.defaultTitle, title);
    QCOMPARE(kind.sound, sound);
    QCOMPARE(kind.iconId, iconId);
    QCOMPARE(kind.shellIcon, shell);
    QCOMPARE(int(kind.icon), icon);
}

void MsgBoxRules::widthFromTextIsBetween1500And5000Twips_data()
{
    // widestPx is the widest line in pixels; the text width is (widestPx + 20) × 15 twips, clamped
    // to 1500..5000.
    QTest::addColumn<int>("widestPx");
    QTest::addColumn<int>("lWidth");
    QTest::addColumn<int>("twips");
    QTest::newRow("empty text") << 0 << -1 << 1500;
    QTest::newRow("just below the floor") << 79 << -1 << 1500;
    QTest::newRow("at the floor") << 80 << -1 << 1500;
    // 81 px gives (81 + 20) × 15 = 1515 twips.
    QTest::newRow("above the floor") << 81 << -1 << 1515;
    QTest::newRow("middle") << 200 << -1 << 3300;
    // 313 px gives 333 × 15 = 4995, the last width below the ceiling; 314 px would give 5010, so
    // it is clamped to 5000.
    QTest::newRow("at the ceiling") << 313 << -1 << 4995;
    QTest::newRow("beyond the ceiling") << 314 << -1 << 5000;
    QTest::newRow("far beyond") << 2000 << -1 << 5000;
    // Any lWidth but -1 replaces the text width, is never capped, and is only raised to 1500, 0
    // and -2 included.
    QTest::newRow("explicit width kept above 5000") << 2000 << 7000 << 7000;
    QTest::newRow("explicit width ignores the text") << 2000 << 2000 << 2000;
    QTest::newRow("explicit width raised to 1500") << 0 << 1000 << 1500;
    QTest::newRow("explicit 0 raised to 1500") << 0 << 0 << 1500;
    QTest::newRow("negative other than -1 raised") << 500 << -2 << 1500;
}

void MsgBoxRules::widthFromTextIsBetween1500And5000Twips()
{
    QFETCH(int, widestPx);
    QFETCH(int, lWidth);
    QFETCH(int, twips);
    QCOMPARE(textWidthTwips(widestPx, lWidth), twips);
}

void MsgBoxRules::titleAndButtonNeeds()
{
    // A title with no text still needs 1350 twips (90 px); each title pixel adds 15 twips, so 400
    // px gives 490 × 15.
    QCOMPARE(titleNeedTwips(0), 1350);
    QCOMPARE(titleNeedTwips(400), 7350);
    // The argument is the index of the last used slot: 87 px for slot 0, plus 70 px per slot, so
    // 297 px for slot 3.
    QCOMPARE(buttonNeedTwips(0), (4 + 68 + 15) * 15);
    QCOMPARE(buttonNeedTwips(1), 157 * 15);
    QCOMPARE(buttonNeedTwips(2), 227 * 15);
    QCOMPARE(buttonNeedTwips(3), 297 * 15);
    QCOMPARE(twipsToPx(1500), 100);
    // 5000 twips and 800 twips do not divide by 15 and give 333 and 53; negative values convert
    // too (-150 gives -10).
    QCOMPARE(twipsToPx(5000), 333);
    QCOMPARE(twipsToPx(800), 53);
    QCOMPARE(twipsToPx(-150), -10);
}

void MsgBoxRules::countdownTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    // A positive count is appended as " -N"; with no title only the number is shown, and 0 or a
    // negative count leaves the title as it is.
    QTest::newRow("ERROR! 5") << "ERROR!" << 5 << "ERROR! -5";
    QTest::newRow("no title") << "" << 5 << "5";
    QTest::newRow("no auto-close") << "ERROR!" << 0 << "ERROR!";
    QTest::newRow("negative shows no count") << "Information" << -3 << "Information";
    QTest::newRow("two digits") << "Information" << 12 << "Information -12";
}

void MsgBoxRules::countdownTitle()
{
    QFETCH(QString, title);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    QCOMPARE(calorvue::countdownTitle(title, seconds), shown);
}

void MsgBoxRules::messageLinesBreakAtCrLfCrAndLf()
{
    // CRLF counts as one break, a lone CR or LF as one each; empty text still gives one empty
    // line, and a trailing break gives a trailing empty line.
    QCOMPARE(messageLines(QStringLiteral("a\r\n\r\nb\rc\nd")), (QStringList{"a", "", "b", "c", "d"}));
    QCOMPARE(messageLines(QString()), QStringList{QString()});
    QCOMPARE(messageLines(QStringLiteral("x\r\n")), (QStringList{"x", ""}));
}

void MsgBoxRules::placementInWorkArea_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<QPoint>("place");

    // Work area and box are in twips, 15 per pixel.
    const QRect screen(0, 0, 1024 * 15, 738 * 15); // task bar of 30 pixels at the bottom
    const QSize box(3000, 1500);
    // Centred: x = (15360 − 3000) / 2 = 6180 and y = (11070 − 1500) / 2 = 4785.
    QTest::newRow("centred") << screen << box << QPoint() << true << QPoint(6180, 4785);
    // A panel at the top: the middle of 0..bottom lies inside, kept as it is.
    QTest::newRow("centred, panel on top")
        << QRect(0, 450, 15360, 11070) << box << QPoint() << true << QPoint(6180, 5010);
    QTest::newRow("centred, middle above the work area")
        << QRect(0, 3000, 15360, 2000) << box << QPoint() << true << QPoint(6180, 3000);
    QTest::newRow("centred, work area right of the origin")
        << QRect(20000, 0, 15360, 11070) << box << QPoint() << true << QPoint(20000, 4785);
    QTest::newRow("at the mouse, room around")
        << screen << box << QPoint(3000, 2000) << false << QPoint(3000, 2000);
    QTest::newRow("at the mouse, near the bottom right")
        << screen << box << QPoint(15000, 10800) << false << QPoint(15360 - 3000 - 150, 11070 - 1500 - 150);
    QTest::newRow("at the mouse, just fits")
        << screen << box << QPoint(15360 - 3150, 11070 - 1650) << false << QPoint(15360 - 3150, 11070 - 1650);
    QTest::newRow("at the mouse, one twip over")
        << screen << box << QPoint(15360 - 3149, 11070 - 1649) << false << QPoint(15360 - 3150, 11070 - 1650);
    QTest::newRow("at the mouse, at the top left corner")
        << screen << box << QPoint(0, 0) << false << QPoint(150, 150);
    QTest::newRow("at the mouse, within the margin")
        << screen << box << QPoint(149, 149) << false << QPoint(150, 150);
    QTest::newRow("at the mouse, on the margin")
        << screen << box << QPoint(150, 150) << false << QPoint(150, 150);
    QTest::newRow("at the mouse, second screen")
        << QRect(15360, 0, 15360, 11070) << box << QPoint(15400, 100) << false << QPoint(15510, 150);
    // Larger than the work area: the title strip stays on the screen.
    QTest::newRow("at the mouse, taller than the work area")
        << screen << QSize(3000, 12000) << QPoint(3000, 2000) << false << QPoint(3000, 0);
    QTest::newRow("centred, taller than the work area")
        << screen << QSize(3000, 12000) << QPoint() << true << QPoint(6180, 0);
}

void MsgBoxRules::placementInWorkArea()
{
    QFETCH(QRect, workArea);
    QFETCH(QSize, box);
    QFETCH(QPoint, cursor);
    QFETCH(bool, centre);
    QFETCH(QPoint, place);
    QCOMPARE(placeInWorkArea(workArea, box, cursor, centre), place);
}

QTEST_GUILESS_MAIN(MsgBoxRules)
#include "test_msgbox_rules.moc"
