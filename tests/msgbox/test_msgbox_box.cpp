// The message box as the operator meets it: result codes, keys, the close
// glyph, the default button, the countdown, one box at a time, and the modal
// wait that lets the program's timers run.
#include "BoxDriver.h"
#include "msgbox/CloseGlyph.h"
#include "msgbox/MessageLabel.h"
#include "msgbox/MsgBoxError.h"
#include "msgbox/MsgBoxLayout.h"
#include "msgbox/SMessageModal.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace calorvue;
using calorvue::test::shownBox;
using calorvue::test::whenBoxShown;

namespace {
// Shows a modal box with a fixed message and returns its result code; only style, auto-close
// seconds and title vary. It blocks in the box's own event loop, so any whenBoxShown action must
// be queued before calling it.
short showModal(qint32 style, qint32 autoClose = 0, const QString &title = QString())
{
    return SMessageModal(QStringLiteral("Message"), style, title, autoClose, true, true, -1,
                         QStringLiteral("Tahoma"), nullptr);
}

// sendEvent delivers synchronously to w without the window system. Moves carry no button, presses
// hold the button, and releases hold none, as for a real click.
void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position is w's own mapping of the local point, so code reading global
    // coordinates sees consistent values.
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseMove ? Qt::MouseButtons(Qt::NoButton) : held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
} // namespace

class MsgBoxBehaviour : public QObject
{
    Q_OBJECT
private slots:
    void resultCodeOfEachWayOut_data();
    void resultCodeOfEachWayOut();
    void escapeWithoutCancelButtonLeavesTheBoxOpen_data();
    void escapeWithoutCancelButtonLeavesTheBoxOpen();
    void defaultButtonTakesTheFocus_data();
    void defaultButtonTakesTheFocus();
    void countdownShowsInTitleAndClosesAtTheLimit_data();
    void countdownShowsInTitleAndClosesAtTheLimit();
    void modalBoxClosesItselfAndTimersRunMeanwhile();
    void oneBoxAtATime();
    void closeGlyphLooksAndCloses();
    void errorBoxAsTheProgramShowsIt();
    void accessibleTexts();
    void titleStripDragsTheBox();
};

// The row names give each style's meaning. The low part picks the button set: 0 Ok, 1 Ok Cancel, 2
// Abort Retry Ignore, 3 Yes No Cancel, 4 Yes No, 5 Retry Cancel; 9 and 15 act as Ok here. 0x100 to
// 0x300 name a default button, and 0x4000 adds a fourth button returning 8. In these rows Escape
// gives Cancel's 2 where the set has Cancel and Ok's 1 in Ok sets, and the glyph gives 0.
void MsgBoxBehaviour::resultCodeOfEachWayOut_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("code");

    QTest::newRow("Ok: Ok") << 0 << "button0" << 1;
    QTest::newRow("Ok: Escape") << 0 << "escape" << 1;
    QTest::newRow("Ok: close glyph") << 0 << "glyph" << 0;
    QTest::newRow("Ok: Enter") << 0 << "enter" << 1;
    QTest::newRow("Ok Cancel: Ok") << 1 << "button0" << 1;
    QTest::newRow("Ok Cancel: Cancel") << 1 << "button1" << 2;
    QTest::newRow("Ok Cancel: Escape") << 1 << "escape" << 2;
    QTest::newRow("Abort Retry Ignore: Abort") << 2 << "button0" << 3;
    QTest::newRow("Abort Retry Ignore: Retry") << 2 << "button1" << 4;
    QTest::newRow("Abort Retry Ignore: Ignore") << 2 << "button2" << 5;
    QTest::newRow("Yes No Cancel: Yes") << 3 << "button0" << 6;
    QTest::newRow("Yes No Cancel: No") << 3 << "button1" << 7;
    QTest::newRow("Yes No Cancel: Cancel") << 3 << "button2" << 2;
    QTest::newRow("Yes No Cancel: Escape") << 3 << "escape" << 2;
    // 0x103 is Yes No Cancel with default button 1, which is No, so Enter returns No's 7.
    QTest::newRow("Yes No Cancel: Enter on the default No") << 0x103 << "enter" << 7;
    QTest::newRow("Yes No: Yes") << 4 << "button0" << 6;
    QTest::newRow("Yes No: No") << 4 << "button1" << 7;
    QTest::newRow("Retry Cancel: Retry") << 5 << "button0" << 4;
    QTest::newRow("Retry Cancel: Cancel") << 5 << "button1" << 2;
    QTest::newRow("Retry Cancel: Escape") << 5 << "escape" << 2;
    QTest::newRow("set 9: Ok") << 9 << "button0" << 1;
    QTest::newRow("set 15: Escape") << 15 << "escape" << 1;
    QTest::newRow("error box: glyph") << 0x16 << "glyph" << 0;
    QTest::newRow("extra button: Help") << 0x4004 << "button3" << 8;
    // 0x4300 is the Ok set with the extra button and default 3, that extra Help button, so Enter
    // returns 8.
    QTest::newRow("extra button: Enter on the default Help") << 0x4300 << "enter" << 8;
}

// The action is queued before the modal call, since showModal blocks until the box closes; it then
// runs inside the box's event loop.
void MsgBoxBehaviour::resultCodeOfEachWayOut()
{
    QFETCH(int, style);
    QFETCH(QString, action);
    QFETCH(int, code);
    bool timedOut = false;
    whenBoxShown(
        [action](frmMsgBoxError *box) {
            if (action.startsWith(QLatin1String("button"))) {
                // The row's last character is the button index.
                QPushButton *b = box->cmdButton(action.back().digitValue());
                QVERIFY(b->isVisible());
                QTest::mouseClick(b, Qt::LeftButton);
            } else if (action == QLatin1String("escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (action == QLatin1String("enter")) {
                // Return goes to the focused widget, which the default button holds once the box
                // is shown.
                QTest::keyClick(box->focusWidget(), Qt::Key_Return);
            } else if (action == QLatin1String("glyph")) {
                QVERIFY(box->imgClose()->isVisible());
                // Press and release over the glyph, as a click closes it.
                mouse(box->imgClose(), QEvent::MouseButtonPress, QPoint(10, 10));
                mouse(box->imgClose(), QEvent::MouseButtonRelease, QPoint(10, 10));
            }
        },
        &timedOut);
    QCOMPARE(int(showModal(style)), code);
    // A timeout means the box was forced shut after the deadline; no box may be left showing
    // either.
    QVERIFY(!timedOut);
    QVERIFY(!shownBox());
}

// Sets without Cancel ignore Escape, so a button is pressed afterwards to end the box with a known
// code.
void MsgBoxBehaviour::escapeWithoutCancelButtonLeavesTheBoxOpen_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("code");
    QTest::newRow("Abort Retry Ignore") << 2 << 1 << 4;
    QTest::newRow("Yes No") << 4 << 0 << 6;
}

void MsgBoxBehaviour::escapeWithoutCancelButtonLeavesTheBoxOpen()
{
    QFETCH(int, style);
    QFETCH(int, button);
    QFETCH(int, code);
    bool openAfterEscape = false, glyphHidden = false, timedOut = false;
    whenBoxShown(
        [&, button](frmMsgBoxError *box) {
            // Read before any key: these sets hide the close glyph.
            glyphHidden = box->imgClose()->isHidden();
            QTest::keyClick(box, Qt::Key_Escape);
            // Lets the box's event loop handle Escape before visibility is read.
            QTest::qWait(20);
            openAfterEscape = box->isVisible();
            QTest::mouseClick(box->cmdButton(button), Qt::LeftButton);
        },
        &timedOut);
    QCOMPARE(int(showModal(style)), code);
    QVERIFY(!timedOut);
    QVERIFY(openAfterEscape);
    QVERIFY(glyphHidden);
}

// 0x204 names button 2 for a two-button set, and 0x300 names button 3 with no extra button;
// neither button can take focus.
void MsgBoxBehaviour::defaultButtonTakesTheFocus_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("focused"); // -1: none of the named default
    QTest::newRow("Ok") << 0x10 << 0;
    QTest::newRow("Yes No Cancel, default 2") << 0x203 << 2;
    QTest::newRow("Ok Cancel, default 1") << 0x101 << 1;
    QTest::newRow("Yes No, default 2 not shown") << 0x204 << -1;
    QTest::newRow("Ok, default 3 without extra button") << 0x300 << -1;
    QTest::newRow("Ok Help, default 3") << 0x4300 << 3;
}

void MsgBoxBehaviour::defaultButtonTakesTheFocus()
{
    QFETCH(int, style);
    QFETCH(int, focused);
    // Shown directly rather than through SMessageModal, so the test keeps control and can poll
    // focus.
    frmMsgBoxError box;
    box.prepare(QStringLiteral("text"), style, QString(), 0, true, true, -1, QStringLiteral("Tahoma"));
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // DefaultButton reports the index taken from the style even when that button is absent or
    // hidden.
    const int named = box.DefaultButton();
    if (focused >= 0) {
        QCOMPARE(named, focused);
        // Polls because focus arrives through events after activation.
        QTRY_COMPARE(box.focusWidget(), static_cast<QWidget *>(box.cmdButton(focused)));
    } else {
        // The named index lies past the last button or names a hidden one, and that button does
        // not hold focus.
        QVERIFY(named >= kButtonCount || box.cmdButton(named)->isHidden());
        QVERIFY(named >= kButtonCount || box.focusWidget() != box.cmdButton(named));
    }
}

// Titles show the icon kind's default or the own title, followed by minus the seconds left. With
// 3: -3 on show, -2 and -1 after two ticks, and the third tick closes the box. A negative count
// shows the plain title and closes at the first tick.
void MsgBoxBehaviour::countdownShowsInTitleAndClosesAtTheLimit_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("titles"); // on show, then after each tick that leaves it open
    QTest::addColumn<bool>("glyph");

    QTest::newRow("Information 3") << 0x40 << "" << 3
                                   << QStringList{"Information -3", "Information -2", "Information -1"}
                                   << true;
    QTest::newRow("no icon kind, no title") << 0 << "" << 3 << QStringList{"3", "2", "1"} << true;
    QTest::newRow("own title") << 0x10 << "Attesa" << 2 << QStringList{"Attesa -2", "Attesa -1"} << true;
    QTest::newRow("negative closes at the first tick")
        << 0x40 << "" << -1 << QStringList{"Information"} << true;
    // Without a title, 0x10 reads ERROR!, 0x40 Information and 0x30 Warning!, as these rows
    // expect.
    QTest::newRow("one second") << 0x10 << "" << 1 << QStringList{"ERROR! -1"} << true;
    QTest::newRow("Abort Retry Ignore, no glyph")
        << 0x32 << "" << 2 << QStringList{"Warning! -2", "Warning! -1"} << false;
}

void MsgBoxBehaviour::countdownShowsInTitleAndClosesAtTheLimit()
{
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(int, seconds);
    QFETCH(QStringList, titles);
    QFETCH(bool, glyph);

    frmMsgBoxError box;
    // Each tick counts as one countdown second, so a 20 ms interval lets three seconds pass in
    // about 60 ms.
    box.Timer1()->setInterval(20);
    // bShowClose true: the single-"Ok" set keeps its glyph under auto-close.
    box.prepare(QStringLiteral("text"), style, title, seconds, true, true, -1, QStringLiteral("Tahoma"));
    // prepare must keep the interval set above.
    QCOMPARE(box.Timer1()->interval(), 20);
    QCOMPARE(box.imgClose()->isVisibleTo(&box), glyph);
    QStringList seen{box.lblTitle()->text()};
    // Records the title after each tick while the box is still loaded, so the closing tick adds
    // nothing.
    connect(box.Timer1(), &QTimer::timeout, &box, [&] {
        if (!box.isUnloaded())
            seen << box.lblTitle()->text();
    });
    QSignalSpy unloaded(&box, &frmMsgBoxError::unloaded);
    box.show();
    // Waits up to 2 s for the unload signal instead of sleeping a fixed time.
    QVERIFY(unloaded.wait(2000));
    QCOMPARE(seen, titles);
    QCOMPARE(int(box.ResultCode()), 0);
    QVERIFY(!box.isVisible());
    // A negative count still reports the one tick that closed it: max(-1, 1) is 1.
    QCOMPARE(box.ElapsedSeconds(), std::max(seconds, 1));
    QVERIFY(!box.Timer1()->isActive());
}

// SMessageModal must keep the program's other timers running while it waits.
void MsgBoxBehaviour::modalBoxClosesItselfAndTimersRunMeanwhile()
{
    // The session monitor of the acquisition ticks every 100 ms while an error is shown.
    int ticks = 0;
    QTimer monitor;
    monitor.setInterval(100);
    connect(&monitor, &QTimer::timeout, this, [&] { ++ticks; });
    monitor.start();
    const short code = SMessageModal(QStringLiteral("Chiusura automatica"), 0x40, QString(), 1, false, true,
                                     -1, QStringLiteral("Tahoma"), nullptr);
    QCOMPARE(int(code), 0);
    // At least five 100 ms monitor ticks must land while the modal box is open, so its wait runs
    // the event loop.
    QVERIFY2(ticks >= 5, qPrintable(QStringLiteral("monitor ticks while shown: %1").arg(ticks)));
    QVERIFY(!shownBox());

    // A set without auto-close ignores the seconds asked: only a button ends it.
    bool stillOpen = false, timedOut = false;
    // Style 0x24 is a Yes No set that ignores its seconds argument of 1: it is still open after
    // 1.2 s and ends only through No, code 7.
    whenBoxShown(
        [&](frmMsgBoxError *box) {
            QVERIFY(!box->Timer1()->isActive());
            QCOMPARE(box->lblTitle()->text(), QStringLiteral("Question?"));
            QTest::qWait(1200);
            stillOpen = box->isVisible();
            QTest::mouseClick(box->cmdButton(1), Qt::LeftButton);
        },
        &timedOut);
    QCOMPARE(int(showModal(0x24, 1)), 7);
    QVERIFY(stillOpen);
    QVERIFY(!timedOut);
}

// Opening a box while one is loaded unloads the first. The inner SMessageModal call, made from the
// first box's action, must find the first box hidden and unloaded, and only one box among the
// top-level widgets.
void MsgBoxBehaviour::oneBoxAtATime()
{
    CloseOpenMessageBox(); // nothing loaded: nothing happens
    short inner = -1;
    bool firstHiddenWhileSecondShows = false, timedOut = false;
    int boxesLoaded = 0;
    whenBoxShown(
        [&](frmMsgBoxError *first) {
            QPointer<frmMsgBoxError> firstBox = first;
            // Queued before the inner modal call, which blocks inside the outer action until the
            // second box closes.
            whenBoxShown(
                [&, firstBox](frmMsgBoxError *second) {
                    // QPointer turns a deleted first box into null, which makes this false.
                    firstHiddenWhileSecondShows =
                        firstBox && !firstBox->isVisible() && firstBox->isUnloaded();
                    // Boxes are counted by object name, ignoring case; unloading empties the name,
                    // as closeGlyphLooksAndCloses checks.
                    for (QWidget *w : QApplication::topLevelWidgets())
                        if (w->objectName().toLower() == QLatin1String("frmmsgboxerror"))
                            ++boxesLoaded;
                    QCOMPARE(second->txtMessage()->text(), QStringLiteral("second"));
                    QTest::mouseClick(second->cmdButton(0), Qt::LeftButton);
                },
                &timedOut);
            inner = SMessageModal(QStringLiteral("second"), 0x10, QString(), 0, true, true, -1,
                                  QStringLiteral("Tahoma"), nullptr);
        },
        &timedOut);
    const short outer = SMessageModal(QStringLiteral("first"), 0x13, QString(), 0, true, true, -1,
                                      QStringLiteral("Tahoma"), nullptr);
    QVERIFY(!timedOut);
    QCOMPARE(int(inner), 1);
    QCOMPARE(int(outer), 0); // unloaded by the second box, no button pressed
    QVERIFY(firstHiddenWhileSecondShows);
    QCOMPARE(boxesLoaded, 1);
    QVERIFY(!shownBox());
}

// Checks the glyph's three looks, and that it closes on release even with the right button and
// away from the glyph.
void MsgBoxBehaviour::closeGlyphLooksAndCloses()
{
    frmMsgBoxError box;
    box.prepare(QStringLiteral("text"), 0x10, QString(), 0, true, true, -1, QStringLiteral("Tahoma"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    CloseGlyph *glyph = box.imgClose();
    QCOMPARE(glyph->toolTip(), QStringLiteral("Close"));
    QCOMPARE(glyph->look(), CloseGlyph::Normal);
    // The glyph lies inside the title's rectangle and takes the mouse there.
    const QPoint glyphCentre = glyph->geometry().center();
    QVERIFY(box.lblTitle()->geometry().contains(glyphCentre));
    // childAt must return the glyph, so it lies above the title label.
    QCOMPARE(box.childAt(glyphCentre), static_cast<QWidget *>(glyph));

    mouse(glyph, QEvent::MouseMove, QPoint(10, 10));
    QCOMPARE(glyph->look(), CloseGlyph::Hover);
    // Over the message label the look stays; over the bare background it resets.
    mouse(box.txtMessage(), QEvent::MouseMove, QPoint(2, 2));
    QCOMPARE(glyph->look(), CloseGlyph::Hover);
    // Three pixels in from the bottom-right corner must be free of children, so that move goes to
    // the box itself.
    const QPoint background(box.width() - 3, box.height() - 3);
    QVERIFY(!box.childAt(background));
    mouse(&box, QEvent::MouseMove, background);
    QCOMPARE(glyph->look(), CloseGlyph::Normal);

    QSignalSpy unloaded(&box, &frmMsgBoxError::unloaded);
    // The right button presses the glyph too.
    mouse(glyph, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    QCOMPARE(glyph->look(), CloseGlyph::Pressed);
    mouse(glyph, QEvent::MouseMove, QPoint(11, 11));
    QCOMPARE(glyph->look(), CloseGlyph::Pressed);
    QCOMPARE(unloaded.count(), 0);
    // Released away from the glyph: still closes.
    mouse(glyph, QEvent::MouseButtonRelease, QPoint(60, 60), Qt::RightButton);
    QCOMPARE(unloaded.count(), 1);
    QCOMPARE(int(box.ResultCode()), 0);
    QVERIFY(!box.isVisible());
    // Unloading empties the object name.
    QVERIFY(box.objectName().isEmpty());
}

// ShowMsgBoxError gets no owner and empty text. The action reads the box while it is open, then
// closes it with Escape, which a single-Ok set accepts.
void MsgBoxBehaviour::errorBoxAsTheProgramShowsIt()
{
    bool timedOut = false;
    QString title;
    bool topmost = false, glyph = false, onlyOk = false, centred = false, okFocused = false;
    int widthTwips = 0;
    whenBoxShown(
        [&](frmMsgBoxError *box) {
            title = box->lblTitle()->text();
            topmost = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            glyph = box->imgClose()->isVisible();
            onlyOk = box->cmdButton(0)->isVisible() && box->cmdButton(0)->text() == QLatin1String("Ok") &&
                     box->cmdButton(1)->isHidden() && box->cmdButton(2)->isHidden() &&
                     box->cmdButton(3)->isHidden();
            QCOMPARE(box->cmdButton(0)->x(), 4);
            QCOMPARE(box->iconShown(), MsgBoxIcon::Hand);
            QCOMPARE(box->soundPlayed(), 0x10);
            QVERIFY(!box->Timer1()->isActive());
            okFocused = box->focusWidget() == box->cmdButton(0);
            const QRect wa = box->screen()->availableGeometry();
            // The box's centre must lie within one pixel of the available area's centre
            // horizontally, and the whole box inside that area.
            centred =
                std::abs(box->geometry().center().x() - wa.center().x()) <= 1 && wa.contains(box->geometry());
            widthTwips = box->outerSizeTwips().width();
            QTest::keyClick(box, Qt::Key_Escape);
        },
        &timedOut);
    ShowMsgBoxError(nullptr, QString());
    QVERIFY(!timedOut);
    QCOMPARE(title, QStringLiteral("ERROR!"));
    QVERIFY(topmost);
    QVERIFY(glyph);
    QVERIFY(onlyOk);
    QVERIFY(okFocused);
    QVERIFY(centred);
    QVERIFY(widthTwips >= 1500);
}

// Accessible names keep & literal and turn the message's \r\n into \n.
void MsgBoxBehaviour::accessibleTexts()
{
    frmMsgBoxError box;
    const QString text = QStringLiteral("Salva & esci\r\nriga due");
    box.prepare(text, 0x13, QString(), 0, true, true, -1, QStringLiteral("Tahoma"));
    box.show();
    auto name = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    QCOMPARE(name(box.lblTitle()), QStringLiteral("ERROR!"));
    QCOMPARE(name(box.txtMessage()), QStringLiteral("Salva & esci\nriga due"));
    QCOMPARE(name(box.cmdButton(2)), QStringLiteral("Cancel"));
    QCOMPARE(name(box.imgClose()), QStringLiteral("Close"));
    QCOMPARE(box.windowTitle(), QStringLiteral("ERROR!"));
    // The painted icon is told by the window's description.
    QCOMPARE(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Description),
             QStringLiteral("Error"));
    // An accessible press on the glyph closes like the mouse.
    QSignalSpy unloaded(&box, &frmMsgBoxError::unloaded);
    // The glyph is made visible before its accessible press is tried.
    box.imgClose()->setVisible(true);
    QAccessibleInterface *glyph = QAccessible::queryAccessibleInterface(box.imgClose());
    QVERIFY(glyph->actionInterface());
    glyph->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Polls, since the press may unload the box through later events.
    QTRY_COMPARE(unloaded.count(), 1);
}

// An 800 by 600 work area gives room for the 30 by 20 pixel move.
void MsgBoxBehaviour::titleStripDragsTheBox()
{
    frmMsgBoxError box;
    box.setWorkArea(QRect(0, 0, 800, 600));
    box.prepare(QStringLiteral("text"), 0x10, QString(), 0, true, true, -1, QStringLiteral("Tahoma"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.pos();
    QLabel *title = box.lblTitle();
    const QPoint grip(title->width() / 2, 10);
    QCursor::setPos(title->mapToGlobal(grip));
    mouse(title, QEvent::MouseButtonPress, grip);
    // Only the global position moves by 30 by 20 while the local point stays at the grip, so the
    // box must follow the global delta.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip), QPointF(title->mapToGlobal(grip) + QPoint(30, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(title, &move);
    QTRY_COMPARE(box.pos(), start + QPoint(30, 20));
    QVERIFY(box.isVisible());
}

// Runs the tests under an application object, which the boxes and their modal loops need.
QTEST_MAIN(MsgBoxBehaviour)
#include "test_msgbox_box.moc"
