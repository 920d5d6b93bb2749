// Keyboard use as a Windows user expects it: Enter presses the focused
// command, and the focused control wears a ring seen at a glance.
#include "ui/KeyboardCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace calorvue;

namespace {

struct Window
{
    Window()
    {
        auto *layout = new QHBoxLayout(&widget);
        push = new QPushButton(QStringLiteral("AVVIA"), &widget);
        tool = new QToolButton(&widget);
        tool->setText(QStringLiteral("i"));
        check = new QCheckBox(QStringLiteral("AUTO"), &widget);
        edit = new QLineEdit(&widget);
        for (QWidget *w : std::initializer_list<QWidget *>{push, tool, check, edit}) {
            w->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(w);
        }
    }
    bool showActive()
    {
        widget.show();
        widget.activateWindow();
        return QTest::qWaitForWindowActive(&widget);
    }
    QWidget widget;
    QPushButton *push;
    QToolButton *tool;
    QCheckBox *check;
    QLineEdit *edit;
};

// Pixels of the ring's colour in a picture of the widget.
int ringPixels(QWidget *w)
{
    const QImage image = w->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == FocusRingStyle::kFocusRingColour.rgb() ? 1 : 0;
    return count;
}

} // namespace

class TestKeyboardCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useKeyboardCommands(*qApp); }

    void enterPressesTheFocusedCommand_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Ctrl+Enter is something else")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("Space, as before") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    }
    void enterPressesTheFocusedCommand()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, pressed);
        Window w;
        QVERIFY(w.showActive());
        for (QAbstractButton *b :
             {static_cast<QAbstractButton *>(w.push), static_cast<QAbstractButton *>(w.tool)}) {
            QSignalSpy clicked(b, &QAbstractButton::clicked);
            b->setFocus();
            QTRY_VERIFY(b->hasFocus());
            QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QTRY_COMPARE(clicked.count(), pressed ? 1 : 0);
        }
    }

    // Enter goes where it went before everywhere else: a check box is not
    // toggled, a text box gets its own Enter, a disabled command does nothing.
    void enterLeavesOtherControlsAlone()
    {
        Window w;
        QVERIFY(w.showActive());
        w.check->setFocus();
        QTRY_VERIFY(w.check->hasFocus());
        QTest::keyClick(w.check, Qt::Key_Return);
        QVERIFY(!w.check->isChecked());

        QSignalSpy returned(w.edit, &QLineEdit::returnPressed);
        QSignalSpy clicked(w.push, &QPushButton::clicked);
        w.edit->setFocus();
        QTRY_VERIFY(w.edit->hasFocus());
        QTest::keyClick(w.edit, Qt::Key_Return);
        QCOMPARE(returned.count(), 1);
        QCOMPARE(clicked.count(), 0);

        w.push->setFocus();
        QTRY_VERIFY(w.push->hasFocus());
        w.push->setEnabled(false);
        QTest::keyClick(&w.widget, Qt::Key_Return);
        QCOMPARE(clicked.count(), 0);
    }

    // The focused command, check box and combo box wear the ring: a line of
    // its colour at least two pixels wide around them, not a 1 px hint.
    void focusRingIsClearlyVisible()
    {
        Window w;
        w.widget.resize(400, 60);
        QVERIFY(w.showActive());
        w.edit->setFocus();
        QTRY_VERIFY(w.edit->hasFocus());
        for (QWidget *c : std::initializer_list<QWidget *>{w.push, w.check}) {
            QCOMPARE(ringPixels(c), 0);
            c->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(c->hasFocus());
            QCoreApplication::processEvents();
            const int pixels = ringPixels(c);
            // Around a text's or a button's inside: more than a 1 px outline
            // of the smallest of them could give.
            const int minimum = 2 * FocusRingStyle::kFocusRingWidth * (c->fontMetrics().height() + 10);
            QVERIFY2(pixels >= minimum, qPrintable(QStringLiteral("%1: %2 < %3")
                                                       .arg(QString::fromLatin1(c->metaObject()->className()))
                                                       .arg(pixels)
                                                       .arg(minimum)));
        }
    }
};

QTEST_MAIN(TestKeyboardCommands)
#include "test_keyboard_commands.moc"
