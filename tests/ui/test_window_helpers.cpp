// Window helpers: placement on the screen, window size, text selection, fonts.
#include "ui/WindowHelpers.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

using namespace calorvue;

// Checks the window helpers against exact pixel results, using Qt Test's data-driven rows where
// one check covers many cases.
class WindowHelpersTest : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void placeFormOnScreenUsesTheWholeScreen();
    void sideBySide_data();
    void sideBySide();
    void setFormSizePixelsFixesTheSize();
    void selectAllText_data();
    void selectAllText();
    void fontsFallBackToFreeFaces();
};

// Rows pass the screen size, the window's outer size, two percentages and the expected top-left
// corner. For example, centred: free width 1024 − 800 = 224 and half of it is 112; free height 768
// − 600 = 168 and half of it is 84.
void WindowHelpersTest::placement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("centred") << QSize(1024, 768) << QSize(800, 600) << 50.0 << 50.0 << QPoint(112, 84);
    QTest::newRow("top left") << QSize(1024, 768) << QSize(800, 600) << 0.0 << 0.0 << QPoint(0, 0);
    QTest::newRow("bottom right") << QSize(1024, 768) << QSize(800, 600) << 100.0 << 100.0
                                  << QPoint(224, 168);
    // The window is larger than the screen, so the free space is negative and the result is not
    // clamped: (640 − 800) / 2 = −80.
    QTest::newRow("larger than the screen")
        << QSize(640, 480) << QSize(800, 600) << 50.0 << 50.0 << QPoint(-80, -60);
    // (1280 - 326) / 100 * 50 is exactly 477: no rounding error may cut it to 476.
    QTest::newRow("whole result") << QSize(1280, 1024) << QSize(326, 354) << 50.0 << 50.0 << QPoint(477, 335);
    // Half-pixel results go to the lower whole pixel: 955 / 2 = 477.5 gives 477, and 671 / 2 =
    // 335.5 gives 335.
    QTest::newRow("odd free width") << QSize(1280, 1024) << QSize(325, 353) << 50.0 << 50.0
                                    << QPoint(477, 335);
    // Percentages above 100 are not clamped either: 700 × 1.5 = 1050, and 435 × 0.5 = 217.5 gives
    // 217.
    QTest::newRow("beyond 100") << QSize(1024, 768) << QSize(324, 333) << 150.0 << 50.0 << QPoint(1050, 217);
}

void WindowHelpersTest::placement()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, outer);
    QFETCH(double, across);
    QFETCH(double, down);
    QFETCH(QPoint, expected);
    QCOMPARE(placementOnScreen(screen, outer, across, down), expected);
}

// The helper places the outer frame within the primary screen, offset by that screen's top-left
// corner, so the result is checked against the frame geometry and not the client area.
void WindowHelpersTest::placeFormOnScreenUsesTheWholeScreen()
{
    QWidget w;
    w.setFixedSize(300, 200);
    PlaceFormOnScreen(&w, 50, 50);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w.frameGeometry().topLeft(),
             screen.topLeft() + placementOnScreen(screen.size(), w.frameGeometry().size(), 50, 50));
}

// The requested size is the frame's size, and equal minimum and maximum sizes show the size is
// fixed.
void WindowHelpersTest::setFormSizePixelsFixesTheSize()
{
    QWidget w;
    SetFormSizePixels(&w, 800, 600);
    QCOMPARE(w.frameGeometry().size(), QSize(800, 600));
    QCOMPARE(w.minimumSize(), w.maximumSize());
}

void WindowHelpersTest::selectAllText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("name") << QStringLiteral("  OPER1 ");
    QTest::newRow("euro") << QStringLiteral("Forno \u20AC 3");
}

// The cursor is first set to 1, so a selection that starts at 0 can only come from the helper. An
// empty box selects nothing and still takes the typed text.
void WindowHelpersTest::selectAllText()
{
    QFETCH(QString, text);
    QLineEdit box(text);
    box.setCursorPosition(1);
    SelectAllText(&box);
    QCOMPARE(box.selectedText(), text);
    QCOMPARE(box.hasSelectedText(), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(box.selectionStart(), 0);
    // Typing replaces the whole text.
    QTest::keyClicks(&box, QStringLiteral("X"));
    QCOMPARE(box.text(), QStringLiteral("X"));
}

// All three requested families, including one missing from the list, must resolve to a face in the
// list while keeping the point size and bold weight.
void WindowHelpersTest::fontsFallBackToFreeFaces()
{
    const QStringList free{QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const char *family : {"Tahoma", "Verdana", "MS Sans Serif"}) {
        const QFont f = uiFont(QString::fromLatin1(family), 9.75, true);
        QVERIFY(f.bold());
        QCOMPARE(f.pointSizeF(), 9.75);
        QVERIFY2(free.contains(QFontInfo(f).family()), qPrintable(QFontInfo(f).family()));
    }
}

// The other window sits 8 px from the main one. With room on the right it goes at 100 + 800 + 8 =
// 908; with room on the left only it goes at 1000 − 8 − 830 = 162.
void WindowHelpersTest::sideBySide_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("other");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QPoint>("otherAt");
    const QSize other(830, 500);
    QTest::newRow("room on the right")
        << QRect(0, 0, 1920, 1040) << QRect(100, 50, 800, 600) << other << QPoint(100, 50) << QPoint(908, 50);
    QTest::newRow("room on the left only") << QRect(0, 0, 1920, 1040) << QRect(1000, 50, 800, 600) << other
                                           << QPoint(1000, 50) << QPoint(162, 50);
    // Neither side has room, so the main window moves to the work area's left edge and the other
    // window follows at 0 + 800 + 8 = 808.
    QTest::newRow("centred: the main window moves left")
        << QRect(0, 0, 1920, 1040) << QRect(560, 220, 800, 600) << other << QPoint(0, 220)
        << QPoint(808, 220);
    // The main window's commands run down its right side: the overlap falls on its left.
    QTest::newRow("too narrow for both: the two edges, the main window on the right")
        << QRect(0, 0, 1280, 1024) << QRect(240, 200, 800, 600) << other << QPoint(480, 200)
        << QPoint(0, 200);
    // Only the other window is moved up into the work area, to 1040 − 500 = 540. The main window
    // keeps its y of 700.
    QTest::newRow("a work area not at 0, low window kept on it")
        << QRect(1920, 30, 1920, 1010) << QRect(1950, 700, 800, 600) << other << QPoint(1950, 700)
        << QPoint(2758, 540);
}

void WindowHelpersTest::sideBySide()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, other);
    QFETCH(QPoint, mainAt);
    QFETCH(QPoint, otherAt);
    const SideBySide place = placeSideBySide(main, other, screen);
    QCOMPARE(place.main, mainAt);
    QCOMPARE(place.other, otherAt);
    // Both on the work area whenever they fit side by side.
    if (main.width() + 8 + other.width() <= screen.width()) {
        QVERIFY(screen.contains(QRect(place.other, other)));
        QVERIFY(!QRect(place.main, main.size()).intersects(QRect(place.other, other)));
    }
}

QTEST_MAIN(WindowHelpersTest)
#include "test_window_helpers.moc"
