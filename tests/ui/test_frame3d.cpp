// Frame3D: surface colours, click, and what accessibility tools read.
#include "ui/Frame3D.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

using namespace calorvue;

class Frame3DTest : public QObject
{
    Q_OBJECT
private slots:
    void storedColours_data();
    void storedColours();
    void surface_data();
    void surface();
    void captionIsDrawnInTheForeColour();
    void clickOnlyWhenClickableAndEnabled();
    void accessibleNameFollowsCaption();
    void pressActionForClickableFrames();
};

void Frame3DTest::storedColours_data()
{
    // Each row pairs a stored colour number with the QColor that storedColor must turn it into.
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << 255u << QColor(255, 0, 0);
    // The stored value keeps red in the low byte and blue in the high byte, so 0xFF0000 is blue.
    QTest::newRow("blue") << 16711680u << QColor(0, 0, 255);
    // 14401700 is 0xDBC0A4: the low byte A4 gives red 164, C0 gives green 192 and DB gives blue
    // 219.
    QTest::newRow("about panel") << 14401700u << QColor(164, 192, 219);
    QTest::newRow("fill 159,193,255") << 16761247u << QColor(159, 193, 255);
    // storedFromRgb goes the other way, turning an ordinary 0xRRGGBB value into the stored order
    // so that it reads back unchanged.
    QTest::newRow("from hex B3C697") << storedFromRgb(0xB3C697) << QColor(0xB3, 0xC6, 0x97);
    // kSysButtonFace is not a fixed colour; it must read as the application palette's button
    // colour.
    QTest::newRow("button face") << kSysButtonFace << QGuiApplication::palette().color(QPalette::Button);
}

void Frame3DTest::storedColours()
{
    QFETCH(quint32, stored);
    QFETCH(QColor, colour);
    QCOMPARE(storedColor(stored), colour);
}

void Frame3DTest::surface_data()
{
    QTest::addColumn<int>("gradient");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    // These match what the setters in surface() store: 192 gives (192,0,0) and 14737632, which is
    // 0xE0E0E0, gives (224,224,224).
    const QColor back(192, 0, 0), fill(224, 224, 224);
    QTest::newRow("plain") << 0 << back << back << back << back;
    // An invalid QColor marks an axis that the row does not check. Across compares the left and
    // right edges, down compares the top and bottom.
    QTest::newRow("across") << 1 << back << fill << QColor() << QColor();
    QTest::newRow("down") << 2 << QColor() << QColor() << back << fill;
}

void Frame3DTest::surface()
{
    QFETCH(int, gradient);
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    Frame3D f;
    f.resize(200, 60);
    // The frame has no border, so the pixels one in from each edge show the surface itself.
    f.setBordertype(0);
    f.setBackcolor(192);
    f.setFillcolor(14737632);
    f.setFillgradient(gradient);
    // grab renders the widget without showing it on screen.
    const QImage img = f.grab().toImage();
    // A tolerance of under 8 per channel allows for the gradient having moved slightly off its end
    // colours one pixel in from the edge.
    auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8 &&
               qAbs(a.blue() - b.blue()) < 8;
    };
    if (left.isValid()) {
        QVERIFY2(near(img.pixelColor(1, 30), left), qPrintable(img.pixelColor(1, 30).name()));
        QVERIFY2(near(img.pixelColor(198, 30), right), qPrintable(img.pixelColor(198, 30).name()));
    }
    if (top.isValid()) {
        QVERIFY2(near(img.pixelColor(100, 1), top), qPrintable(img.pixelColor(100, 1).name()));
        QVERIFY2(near(img.pixelColor(100, 58), bottom), qPrintable(img.pixelColor(100, 58).name()));
    }
}

void Frame3DTest::captionIsDrawnInTheForeColour()
{
    Frame3D f;
    f.resize(200, 40);
    f.setBackcolor(16777215);
    f.setForecolor(255);
    f.setBordertype(0);
    f.setBold(true);
    // On a white background with a red fore colour, strongly red pixels can only come from the
    // bold caption.
    auto countRed = [&f] {
        const QImage img = f.grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += (c.red() > 200 && c.green() < 80 && c.blue() < 80) ? 1 : 0;
            }
        return n;
    };
    QCOMPARE(countRed(), 0);
    f.setCaption(QStringLiteral("ERROR"));
    QVERIFY(countRed() > 10);
    // An empty caption must draw nothing again, not leave the old text behind.
    f.setCaption(QString());
    QCOMPARE(countRed(), 0);
}

void Frame3DTest::clickOnlyWhenClickableAndEnabled()
{
    Frame3D f;
    f.resize(80, 30);
    f.show();
    QSignalSpy clicked(&f, &Frame3D::clicked);
    QTest::mouseClick(&f, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    f.setClickable(true);
    QTest::mouseClick(&f, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Released outside: no click.
    QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(clicked.count(), 1);
    f.setEnabled(false);
    QTest::mouseClick(&f, Qt::LeftButton);
    // press() also emits nothing while the frame is disabled.
    f.press();
    QCOMPARE(clicked.count(), 1);
}

void Frame3DTest::accessibleNameFollowsCaption()
{
    Frame3D f;
    f.setCaption(QStringLiteral("CONFIGURAZIONE"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&f);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("CONFIGURAZIONE"));
    QCOMPARE(iface->role(), QAccessible::StaticText);
    // The name copies the caption exactly, leading space included.
    f.setCaption(QStringLiteral(" ERROR: x"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral(" ERROR: x"));
    // An explicit accessible name overrides the caption.
    f.setAccessibleName(QStringLiteral("Barra"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Barra"));
}

void Frame3DTest::pressActionForClickableFrames()
{
    Frame3D f;
    f.setCaption(QStringLiteral("01"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&f);
    QAccessibleActionInterface *actions = iface->actionInterface();
    // A frame that is not clickable may have no action interface at all, or one with no actions.
    // Both are accepted.
    QVERIFY(!actions || actions->actionNames().isEmpty());
    f.setClickable(true);
    QCOMPARE(iface->role(), QAccessible::Button);
    // The interface is asked again after setClickable, since the frame's role has changed to
    // Button.
    actions = iface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QSignalSpy clicked(&f, &Frame3D::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    f.setEnabled(false);
    // Disabling a clickable frame removes the press action it offered.
    QVERIFY(actions->actionNames().isEmpty());
}

QTEST_MAIN(Frame3DTest)
#include "test_frame3d.moc"
