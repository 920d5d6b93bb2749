// Width, height and placement of the laid-out box with the fonts of this
// system: the rules hold and nothing is cut off.
#include "msgbox/CloseGlyph.h"
#include "msgbox/MessageLabel.h"
#include "msgbox/MsgBoxLayout.h"
#include "msgbox/MsgBoxPainting.h"
#include "msgbox/frmMsgBoxError.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace calorvue;

namespace {
// Family handed to msgBoxFont and to prepare; initTestCase also accepts two fallback faces when
// this one resolves to something else.
const QString kFont = QStringLiteral("Tahoma");

// Measures the title as the box shows it, at 8 points with fractional metrics, rounds up to whole
// pixels and converts with titleNeedTwips; by the rules checks, 0 px needs 1350 twips and 400 px
// needs 7350.
int titleNeed(const QString &shownTitle)
{
    return titleNeedTwips(int(std::ceil(QFontMetricsF(msgBoxFont(kFont, 8)).horizontalAdvance(shownTitle))));
}

// Expected width for rows between the bounds: the widest messageLines entry at 10 points, rounded
// up, plus 20 px, in twips. No 1500/5000 clamp is applied, so only rows that fall inside the
// bounds may use it. Example: a widest line of 200.3 px becomes 201 + 20 = 221 px.
int widestLineNeed(const QString &text)
{
    const QFontMetricsF fm(msgBoxFont(kFont, 10));
    qreal widest = 0;
    for (const QString &line : messageLines(text))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return (int(std::ceil(widest)) + 20) * kTwipsPerPixel;
}

// CRLF-separated message with blank lines, a trailing CRLF and lines too long for the 5000-twip
// ceiling, so it always wraps.
const QString kNotFound = QStringLiteral(
    "Il dispositivo Termodisco non \u00e8 stato trovato!\r\n\r\nPossibili cause:\r\n\r\n"
    "- Il sistema Termodisco non \u00e8 acceso;\r\n- Il sistema Termodisco non \u00e8 collegato;\r\n"
    "- Il Bluetooth sul sistema Termodisco non funziona;\r\n"
    "- La seriale o il sistema Bluetooth sul PC non sono presenti o non funzionano.\r\n");
} // namespace

class MsgBoxLayoutRules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void widthAndHeight_data();
    void widthAndHeight();
    void centredInTheWorkArea();
    void atTheMouseKeptInsideTheWorkArea_data();
    void atTheMouseKeptInsideTheWorkArea();
};

void MsgBoxLayoutRules::initTestCase()
{
    // The fallback faces are what the box measures and draws with here.
    const QString family = QFontInfo(msgBoxFont(kFont, 10)).family();
    // On a mismatch the resolved family name is printed as the failure message.
    QVERIFY2(family == kFont || family == QLatin1String("DejaVu Sans") ||
                 family == QLatin1String("Liberation Sans"),
             qPrintable(family));
}

void MsgBoxLayoutRules::widthAndHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    // Countdown seconds; a positive value adds " -N" to the shown title, so width -1 measures the
    // label's text, not the title argument.
    QTest::addColumn<int>("autoClose");
    // -1 lets the text choose the width; any other value is taken as a width in twips, raised to
    // at least 1500.
    QTest::addColumn<int>("lWidth");
    QTest::addColumn<int>("width"); // twips; -1: what the shown title needs; -2: the widest line + 20 px
    QTest::addColumn<bool>("wrapped");
    // The message is laid out before the buttons may widen the box: it keeps
    // the width of the box without them (here 1500 twips, 80 pixels for the text).
    QTest::addColumn<int>("messageWidth"); // -1: the box's width less 20

    // Short text stays at the 1500-twip floor; with style 0x10 the default "ERROR!" title needs
    // more, so the title decides.
    QTest::newRow("empty, no title") << "" << 0 << "" << 0 << -1 << 1500 << false << -1;
    QTest::newRow("short, no title") << "Ok" << 0 << "" << 0 << -1 << 1500 << false << -1;
    QTest::newRow("short, ERROR! needs more") << "Ok" << 0x10 << "" << 0 << -1 << -1 << false << -1;
    // Between the bounds the widest line must fit on one line of the message.
    QTest::newRow("one line between the bounds")
        << QStringLiteral("Impossibile aprire la porta COM3") << 0 << "" << 0 << -1 << -2 << false << -1;
    QTest::newRow("widest line in the middle")
        << QStringLiteral("ATTENZIONE\r\nIl file offset.tcr contiene 15 righe  \r\nfine") << 0x30 << "" << 0
        << -1 << -2 << false << -1;
    // 200 'w' characters exceed the 5000-twip ceiling, so the width stops there and the message
    // must wrap.
    QTest::newRow("very long line") << QString(200, QLatin1Char('w')) << 0x10 << "" << 0 << -1 << 5000 << true
                                    << -1;
    QTest::newRow("long sentence wraps")
        << QStringLiteral("parola ").repeated(40) << 0 << "" << 0 << -1 << 5000 << true << -1;
    QTest::newRow("instrument not found") << kNotFound << 0x16 << "" << 0 << -1 << 5000 << true << -1;
    // An explicit width is not capped at 5000, is raised to 1500 (900 becomes 1500), and a
    // 60-character title can still widen it.
    QTest::newRow("explicit width above 5000 kept")
        << QString(200, QLatin1Char('w')) << 0 << "" << 0 << 7000 << 7000 << true << -1;
    QTest::newRow("explicit width raised to 1500") << "Ok" << 0 << "" << 0 << 900 << 1500 << false << -1;
    QTest::newRow("explicit width raised to the title")
        << "Ok" << 0 << QString(60, QLatin1Char('T')) << 0 << 2000 << -1 << false << -1;
    QTest::newRow("long title beyond 5000")
        << "Ok" << 0 << QStringLiteral("Titolo molto lungo ").repeated(6) << 0 << -1 << -1 << false << -1;
    QTest::newRow("countdown widens the title") << "Ok" << 0x50 << "" << 120 << -1 << -1 << false << -1;
    // The one-character text gives a 1500-twip box, so the message keeps 100 − 20 = 80 px while
    // the buttons widen the box to buttonNeedTwips of the last used slot.
    QTest::newRow("Abort Retry Ignore") << "x" << 2 << "" << 0 << -1 << 227 * 15 << false << 80;
    QTest::newRow("Yes No Cancel") << "x" << 3 << "" << 0 << -1 << 227 * 15 << false << 80;
    QTest::newRow("Ok Cancel") << "x" << 1 << "" << 0 << -1 << 157 * 15 << false << 80;
    QTest::newRow("Yes No") << "x" << 4 << "" << 0 << -1 << 157 * 15 << false << 80;
    QTest::newRow("Retry Cancel") << "x" << 5 << "" << 0 << -1 << 157 * 15 << false << 80;
    // Help sits in slot 3, so Ok plus Help needs as much room as four slots: 297 px.
    QTest::newRow("Ok with Help") << "x" << 0x4000 << "" << 0 << -1 << 297 * 15 << false << 80;
    QTest::newRow("three buttons do not narrow a wide box")
        << QString(200, QLatin1Char('w')) << 3 << "" << 0 << -1 << 5000 << true << -1;
    // A path repeated with no spaces has no break points; it must still break inside the word and
    // wrap rather than be cut.
    QTest::newRow("long word breaks, not cut") << QStringLiteral("/home/operatore/dati/logfiles/").repeated(8)
                                               << 0x10 << "" << 0 << -1 << 5000 << true << -1;
}

void MsgBoxLayoutRules::widthAndHeight()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(int, autoClose);
    QFETCH(int, lWidth);
    QFETCH(int, width);
    QFETCH(bool, wrapped);
    QFETCH(int, messageWidth);

    frmMsgBoxError box;
    box.prepare(text, style, title, autoClose, true, true, lWidth, kFont);
    // Timer1 is stopped right after prepare, so it cannot fire while the checks run.
    box.Timer1()->stop();
    const QSize outer = box.outerSizeTwips();
    if (width == -1)
        width = titleNeed(box.lblTitle()->text());
    if (width == -2)
        width = widestLineNeed(text);
    QCOMPARE(outer.width(), width);
    // The window's pixel size is the twips size through twipsToPx, e.g. 1500 twips gives 100 px.
    QCOMPARE(box.size(), QSize(twipsToPx(outer.width()), twipsToPx(outer.height())));

    // The message: at 8, 40, width of the box less 20, its whole text in height.
    const MessageLabel *message = box.txtMessage();
    const QFontMetricsF fm(message->font());
    QCOMPARE(message->geometry().topLeft(), QPoint(8, 40));
    QCOMPARE(message->width(), messageWidth < 0 ? box.width() - 20 : messageWidth);
    const int lines = int(messageLines(text).size());
    // Unwrapped height is the number of lines times the line spacing, rounded up; a wrapped
    // message must be taller than that.
    const int unwrapped = int(std::ceil(lines * fm.lineSpacing()));
    if (wrapped)
        QVERIFY(message->height() > unwrapped);
    else
        QCOMPARE(message->height(), unwrapped);

    // Buttons 10 pixels below the message; the box ends 10 pixels below them.
    const int buttonTop = message->geometry().bottom() + 1 + 10;
    // Every slot, hidden or not, sits on the button row; only visible buttons must end inside the
    // box.
    for (int i = 0; i < kButtonCount; ++i) {
        QPushButton *b = box.cmdButton(i);
        QCOMPARE(b->y(), buttonTop);
        if (!b->isHidden())
            QVERIFY(b->geometry().right() < box.width());
    }
    // For example, a button row starting at 100 px gives a box (100 + kButtonHeightPx + 10) px
    // tall, converted to twips.
    QCOMPARE(outer.height(), (buttonTop + kButtonHeightPx + 10) * kTwipsPerPixel);

    // The title fits on the strip between the icon and the glyph.
    const QLabel *lbl = box.lblTitle();
    QCOMPARE(lbl->geometry(), QRect(2, 5, box.width(), 25));
    const qreal titleWidth = QFontMetricsF(lbl->font()).horizontalAdvance(lbl->text());
    // 72 px of the label's width are left for the icon and the close glyph.
    QVERIFY2(titleWidth <= box.width() - 72, qPrintable(QString::number(titleWidth)));
    // The 21×21 close glyph sits 8 px from the right edge and 4 px from the top.
    QCOMPARE(box.imgClose()->geometry(), QRect(box.width() - 21 - 8, 4, 21, 21));
}

void MsgBoxLayoutRules::centredInTheWorkArea()
{
    frmMsgBoxError box;
    const QRect wa(0, 0, 1024, 738);
    box.setWorkArea(wa);
    box.prepare(kNotFound, 0x16, QString(), 0, true, true, -1, kFont);
    const QSize px = box.size();
    QCOMPARE(box.outerPosTwips(),
             placeInWorkArea(QRect(0, 0, 1024 * 15, 738 * 15), box.outerSizeTwips(), QPoint(), true));
    // Converting twips to pixels may shift the position by one pixel, so a difference of one is
    // allowed.
    QVERIFY(std::abs(box.x() - (1024 - px.width()) / 2) <= 1);
    QVERIFY(std::abs(box.y() - (738 - px.height()) / 2) <= 1);
    QVERIFY(wa.contains(box.geometry()));
}

void MsgBoxLayoutRules::atTheMouseKeptInsideTheWorkArea_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("atCursor");
    QTest::newRow("room around") << QPoint(200, 150) << true;
    // Near the corners the box cannot sit at the cursor and is pushed back inside the work area.
    QTest::newRow("bottom right corner") << QPoint(1020, 730) << false;
    QTest::newRow("top left corner") << QPoint(1, 1) << false;
}

void MsgBoxLayoutRules::atTheMouseKeptInsideTheWorkArea()
{
    QFETCH(QPoint, cursor);
    QFETCH(bool, atCursor);
    QCursor::setPos(cursor);
    // Where setting the mouse position has no effect, nothing here could be checked, so the row is
    // skipped.
    if (QCursor::pos() != cursor)
        QSKIP("this platform does not move the mouse");
    frmMsgBoxError box;
    const QRect wa(0, 0, 1024, 738);
    box.setWorkArea(wa);
    // Unlike the centred check, the sixth argument is false here, and the box follows the mouse.
    box.prepare(QStringLiteral("Ok"), 0x40, QString(), 0, true, false, -1, kFont);
    // The stored cursor position is in twips: pixels × 15.
    QCOMPARE(box.CursorPosition(), cursor * 15);
    if (atCursor)
        QCOMPARE(box.pos(), cursor);
    // Inside the work area with 10 pixels (150 twips) to spare.
    QVERIFY(wa.adjusted(10, 10, -10, -10).contains(box.geometry()));
    // After clamping, the box touches the 10 px margin on the left or on the right (its right edge
    // at 1014 px), unless it sits at the cursor.
    QVERIFY(box.x() == 10 || box.geometry().right() + 1 == 1024 - 10 || atCursor);
}

QTEST_MAIN(MsgBoxLayoutRules)
#include "test_msgbox_layout.moc"
