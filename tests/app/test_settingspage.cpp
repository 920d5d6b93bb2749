// The settings page: the period shown by the up-down, trimming, the port list.
#include "app/LanguageSettingBox.h"
#include "app/SettingsPage.h"
#include "app/UpDownArrows.h"
#include "files/DisplayScale.h"
#include "files/LanguageSetting.h"
#include "files/ProgramIni.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace calorvue;

// Every test slot builds its own SettingsPage and calls InitSettingsPage before anything else; the
// sampling period is held as an index on the up-down, from 1 to 9, and shown as a text with a unit
// beside it.
class SettingsPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initShowsOneSecondAndSixteenPorts();
    void arrowsShowThePeriod_data();
    void arrowsShowThePeriod();
    void arrowsStopAtTheEnds();
    void periodCannotBeTyped();
    void loadTrimsAndApplyReadsBack();
    void namesAreTrimmedOnLeavingAndSelectedOnEntering();
    void pastedControlCharactersAreNotStored_data();
    void pastedControlCharactersAreNotStored();
    void displaySizeOffersWhatFitsAndSavesOnConfirmation();
    void languageIsSavedOnConfirmationAndSaidToApplyAtTheNextStart();
};

void SettingsPageTest::initShowsOneSecondAndSixteenPorts()
{
    QWidget area;
    // The parent area is given a fixed size so that the last check can compare the page's centre
    // with the area's centre.
    area.resize(669, 481);
    auto *page = new SettingsPage(&area);
    // Text is put in the operator field before initialising, so the next check shows that
    // InitSettingsPage clears it.
    page->txtOperatore()->setText(QStringLiteral("x"));
    page->InitSettingsPage();
    QCOMPARE(page->txtOperatore()->text(), QString());
    QCOMPARE(page->txtSamplingTime()->text(), QStringLiteral("1"));
    QCOMPARE(page->lblSamplingTimeUM()->text(), QStringLiteral("[sec]"));
    // Index 2 is the default, and it reads "1" with "[sec]", matching the second row of the period
    // table below.
    QCOMPARE(page->updSamplingTime()->value(), 2);
    QCOMPARE(page->cboCommPort()->count(), 16);
    QCOMPARE(page->cboCommPort()->itemText(0), QStringLiteral("COM1"));
    QCOMPARE(page->cboCommPort()->itemText(15), QStringLiteral("COM16"));
    QCOMPARE(page->cboCommPort()->currentIndex(), 0);
    QVERIFY(!page->cboCommPort()->isEditable());
    // InitSettingsPage places the page in the middle of its parent, here the 669 by 481 area.
    QCOMPARE(page->geometry().center(), area.rect().center());
    // Initialising twice does not double the list.
    page->InitSettingsPage();
    QCOMPARE(page->cboCommPort()->count(), 16);
}

void SettingsPageTest::arrowsShowThePeriod_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    // Row i-1 holds what index i shows; for example, index 7 shows "1 [min]". The values use a
    // decimal comma, as in "0,5".
    const char *rows[][2] = {{"0,5", "[sec]"}, {"1", "[sec]"},  {"2", "[sec]"},
                             {"5", "[sec]"},   {"10", "[sec]"}, {"30", "[sec]"},
                             {"1", "[min]"},   {"5", "[min]"},  {"10", "[min]"}};
    // Indices 1 to 9 each become one data row, named after the index.
    for (int i = 1; i <= 9; ++i)
        QTest::addRow("index %d", i) << i << QString::fromLatin1(rows[i - 1][0])
                                     << QString::fromLatin1(rows[i - 1][1]);
}

// Reached from 1 by the up arrow, as the operator does it.
void SettingsPageTest::arrowsShowThePeriod()
{
    QFETCH(int, index);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    SettingsPage page;
    page.InitSettingsPage();
    // The up-down starts at 1, and the up button is clicked index-1 times; for example, index 4
    // takes three clicks and shows "5 [sec]".
    page.updSamplingTime()->setValue(1);
    for (int i = 1; i < index; ++i)
        QTest::mouseClick(page.updSamplingTime()->upButton(), Qt::LeftButton);
    QCOMPARE(page.updSamplingTime()->value(), index);
    QCOMPARE(page.txtSamplingTime()->text(), value);
    QCOMPARE(page.lblSamplingTimeUM()->text(), unit);
    // ApplySettingsPage stores the up-down's index in SamplingIndex, not the seconds it stands
    // for.
    AppSettings s;
    page.ApplySettingsPage(s);
    QCOMPARE(s.SamplingIndex, qint16(index));
}

void SettingsPageTest::arrowsStopAtTheEnds()
{
    SettingsPage page;
    page.InitSettingsPage();
    // At index 9 the up button does not wrap: the value stays at 9 and still reads "10 [min]".
    page.updSamplingTime()->setValue(9);
    page.updSamplingTime()->upButton()->click();
    QCOMPARE(page.updSamplingTime()->value(), 9);
    QCOMPARE(page.txtSamplingTime()->text(), QStringLiteral("10"));
    QCOMPARE(page.lblSamplingTimeUM()->text(), QStringLiteral("[min]"));
    // At index 1 the down button leaves the value at 1, showing the shortest period, "0,5".
    page.updSamplingTime()->setValue(1);
    page.updSamplingTime()->downButton()->click();
    QCOMPARE(page.updSamplingTime()->value(), 1);
    QCOMPARE(page.txtSamplingTime()->text(), QStringLiteral("0,5"));
}

void SettingsPageTest::periodCannotBeTyped()
{
    SettingsPage page;
    page.InitSettingsPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // Typed digits and a backspace leave the text at "1" and the index at 2, so the field accepts
    // no editing, only the arrows.
    page.txtSamplingTime()->setFocus();
    QTest::keyClicks(page.txtSamplingTime(), QStringLiteral("77"));
    QTest::keyClick(page.txtSamplingTime(), Qt::Key_Backspace);
    QCOMPARE(page.txtSamplingTime()->text(), QStringLiteral("1"));
    QCOMPARE(page.updSamplingTime()->value(), 2);
    // The arrow keys work the up-down.
    QTest::keyClick(page.txtSamplingTime(), Qt::Key_Up);
    QCOMPARE(page.txtSamplingTime()->text(), QStringLiteral("2"));
    QTest::keyClick(page.txtSamplingTime(), Qt::Key_Down);
    QTest::keyClick(page.txtSamplingTime(), Qt::Key_Down);
    QCOMPARE(page.txtSamplingTime()->text(), QStringLiteral("0,5"));
}

void SettingsPageTest::loadTrimsAndApplyReadsBack()
{
    SettingsPage page;
    page.InitSettingsPage();
    AppSettings in;
    // Spaces and a tab at the ends of the stored names are dropped when the page shows them, while
    // the spaces inside are kept.
    in.Operator = QStringLiteral("  OPER1  ");
    in.Equipment = QStringLiteral("\tForno 3 ");
    // SamplingIndex 8 shows "5 [min]", and CommPort 10 selects "COM10": ports count from 1, so
    // COM10 is item 9 of the list.
    in.SamplingIndex = 8;
    in.CommPort = 10;
    page.LoadSettingsPage(in);
    QCOMPARE(page.txtOperatore()->text(), QStringLiteral("OPER1"));
    QCOMPARE(page.txtApparecchiatura()->text(), QStringLiteral("Forno 3"));
    QCOMPARE(page.txtSamplingTime()->text(), QStringLiteral("5"));
    QCOMPARE(page.lblSamplingTimeUM()->text(), QStringLiteral("[min]"));
    QCOMPARE(page.cboCommPort()->currentText(), QStringLiteral("COM10"));

    // The inner space and the euro sign survive; only the spaces at the ends are removed when the
    // page applies.
    page.txtApparecchiatura()->setText(QStringLiteral(" Forno \u20AC9 "));
    // out starts as a copy of in, with a configuration name set, to show that ApplySettingsPage
    // leaves fields it does not own, such as Cfg, as they are.
    AppSettings out = in;
    out.Cfg.Name = QStringLiteral("KEEP");
    page.ApplySettingsPage(out);
    QCOMPARE(out.Operator, QStringLiteral("OPER1"));
    QCOMPARE(out.Equipment, QStringLiteral("Forno \u20AC9"));
    QCOMPARE(out.SamplingIndex, qint16(8));
    QCOMPARE(out.CommPort, qint16(10));
    QCOMPARE(out.Cfg.Name, QStringLiteral("KEEP"));
}

void SettingsPageTest::namesAreTrimmedOnLeavingAndSelectedOnEntering()
{
    SettingsPage page;
    page.InitSettingsPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // hasFocus is retried because focus arrives through the event loop; the typed text is kept as
    // typed, spaces included, until the field is left.
    page.txtOperatore()->setFocus();
    QTRY_VERIFY(page.txtOperatore()->hasFocus());
    QTest::keyClicks(page.txtOperatore(), QStringLiteral("  OPER1  "));
    QCOMPARE(page.txtOperatore()->text(), QStringLiteral("  OPER1  "));

    page.txtApparecchiatura()->setText(QStringLiteral("Forno 3"));
    page.txtApparecchiatura()->setFocus();
    QTRY_VERIFY(page.txtApparecchiatura()->hasFocus());
    // Moving focus to the equipment field trims the operator field just left.
    QCOMPARE(page.txtOperatore()->text(), QStringLiteral("OPER1"));
    // Entering the field selects all of it, so the typing below replaces "Forno 3" rather than
    // adding to it.
    QTRY_COMPARE(page.txtApparecchiatura()->selectedText(), QStringLiteral("Forno 3"));
    // Typing replaces the whole selected text.
    QTest::keyClicks(page.txtApparecchiatura(), QStringLiteral("Pressa"));
    QCOMPARE(page.txtApparecchiatura()->text(), QStringLiteral("Pressa"));
}

void SettingsPageTest::pastedControlCharactersAreNotStored_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    // Each of CR and LF becomes a space, so the two names end up two spaces apart; inner runs are
    // not merged.
    QTest::newRow("line break") << QStringLiteral("Mario\r\nRossi") << QStringLiteral("Mario  Rossi");
    // The trailing line break becomes a space, and the end trim then removes it.
    QTest::newRow("trailing line break") << QStringLiteral("OPER1\n") << QStringLiteral("OPER1");
    // The leading tab is trimmed away, and the inner tab becomes a single space.
    QTest::newRow("tab") << QStringLiteral("\tForno\t3") << QStringLiteral("Forno 3");
    // NUL, which ends a field in the parameter file, is stored as a space.
    QTest::newRow("nul") << QStringLiteral("A") + QChar(0) + QStringLiteral("B") << QStringLiteral("A B");
    QTest::newRow("plain") << QStringLiteral("Forno \u20AC 3") << QStringLiteral("Forno \u20AC 3");
}

// The parameter file ends its fields with NUL and its line with CR LF: a
// pasted line break or NUL must not reach it.
void SettingsPageTest::pastedControlCharactersAreNotStored()
{
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    SettingsPage page;
    page.InitSettingsPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // Some platforms' clipboards do not hand the text back unchanged; the test is skipped there
    // rather than failing on a text that never reached the field.
    QGuiApplication::clipboard()->setText(pasted);
    if (QGuiApplication::clipboard()->text() != pasted)
        QSKIP("this platform's clipboard does not keep the text");
    page.txtOperatore()->setFocus();
    QTRY_VERIFY(page.txtOperatore()->hasFocus());
    // Both paths are covered: a paste into the operator field and a plain setText into the
    // equipment field.
    page.txtOperatore()->paste();
    page.txtApparecchiatura()->setText(pasted);
    AppSettings out;
    page.ApplySettingsPage(out);
    QCOMPARE(out.Operator, stored);
    QCOMPARE(out.Equipment, stored);
    // Leaving the field shows what will be stored.
    page.txtApparecchiatura()->setFocus();
    QTRY_VERIFY(page.txtApparecchiatura()->hasFocus());
    QCOMPARE(page.txtOperatore()->text(), stored);
}

// The display size: only the sizes whose window fits the work area, the saved
// one selected, saved on confirmation (to calorvue.ini, never calorvue.par),
// and said to apply at the next start.
void SettingsPageTest::displaySizeOffersWhatFitsAndSavesOnConfirmation()
{
    // A temporary program folder keeps calorvue.ini and calorvue.par writes away from any real
    // folder.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ProgramFolder folder(dir.path());
    QWidget area;
    area.resize(669, 481);
    auto *page = new SettingsPage(&area);
    page->InitSettingsPage();
    QComboBox *sizes = page->cboDimensione();

    // The offered sizes match a window of 802 by 627 scaled by each percentage: 150 % gives about
    // 1203 by 941, which fits inside 1280 by 994, while 175 % would need about 1404 wide.
    page->LoadDisplaySize(folder, QSize(802, 627), QSize(1280, 994), 1.0);
    QStringList offered;
    for (int i = 0; i < sizes->count(); ++i)
        offered << sizes->itemText(i);
    QCOMPARE(offered, (QStringList{"100 %", "125 %", "150 %"}));
    QCOMPARE(sizes->currentText(), QStringLiteral("100 %"));
    // Opened and confirmed without a change: calorvue.ini is not written.
    QVERIFY(page->SaveDisplaySize(folder));
    QVERIFY(!QFile::exists(programIniPath(folder)));

    // Index 2 is "150 %", the largest size offered on this screen.
    sizes->setCurrentIndex(2);
    QVERIFY(page->SaveDisplaySize(folder));
    QCOMPARE(readDisplayScale(folder), 150);
    QVERIFY(!QFile::exists(folder.file(QStringLiteral("calorvue.par"))));

    // Opened again on a wider screen: the saved size selected among more.
    page->LoadDisplaySize(folder, QSize(802, 627), QSize(2560, 1410), 1.0);
    // On 2560 by 1410, 200 % (1604 by 1254) still fits, but 225 % would need about 1411 high, so
    // five sizes are offered.
    QCOMPARE(sizes->count(), 5);
    QCOMPARE(sizes->currentText(), QStringLiteral("150 %"));
    // On a screen too small for it now: the largest that fits.
    page->LoadDisplaySize(folder, QSize(802, 627), QSize(1024, 740), 1.0);
    QCOMPARE(sizes->count(), 1);
    QCOMPARE(sizes->currentText(), QStringLiteral("100 %"));

    // The box, its caption and when it applies are in view inside the page.
    auto *group = page->findChild<QGroupBox *>(QStringLiteral("FrameSchermo"));
    QVERIFY(group);
    QVERIFY(page->rect().contains(group->geometry()));
    auto *when = page->findChild<QLabel *>(QStringLiteral("lblDimensioneAvvio"));
    QVERIFY(when);
    QVERIFY(when->text().contains(QStringLiteral("prossimo avvio")));
    QVERIFY(group->rect().contains(when->geometry()));
    QVERIFY(group->rect().contains(sizes->geometry()));
    QVERIFY(!sizes->accessibleName().isEmpty());
}

// "Lingua": the saved choice selected (automatic when none), a change said at
// once to apply at the next start, written to calorvue.ini only when changed.
void SettingsPageTest::languageIsSavedOnConfirmationAndSaidToApplyAtTheNextStart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ProgramFolder folder(dir.path());
    QWidget area;
    area.resize(669, 481);
    auto *page = new SettingsPage(&area);
    page->InitSettingsPage();
    // The area is shown because isVisible on the note is true only when all its ancestors are
    // shown too.
    area.show();
    LanguageSettingBox *box = page->languageBox();
    QComboBox *choice = box->cboLingua();
    QStringList offered;
    for (int i = 0; i < choice->count(); ++i)
        offered << choice->itemText(i);
    QCOMPARE(offered, (QStringList{"Italiano", "English", "automatico"}));

    // Loading from a folder with no ini gives Automatic, and the next-start note stays hidden
    // until the choice changes.
    box->load(folder);
    QCOMPARE(box->choice(), LanguageChoice::Automatic);
    QVERIFY(!box->lblLinguaAvvio()->isVisible());
    QString error;
    QVERIFY(box->save(folder, &error));
    QVERIFY(!QFile::exists(programIniPath(folder))); // nothing changed, nothing written

    // Changing the selection shows the note at once, before any save.
    choice->setCurrentIndex(choice->findText(QStringLiteral("English")));
    QVERIFY(box->lblLinguaAvvio()->isVisible());
    QVERIFY(box->lblLinguaAvvio()->text().contains(QStringLiteral("prossimo avvio")));
    QVERIFY2(box->save(folder, &error), qPrintable(error));
    QCOMPARE(readLanguageChoice(folder), LanguageChoice::English);
    QVERIFY(!QFile::exists(folder.file(QStringLiteral("calorvue.par"))));

    // Opened again: the saved choice, and nothing yet to say.
    box->load(folder);
    QCOMPARE(choice->currentText(), QStringLiteral("English"));
    QVERIFY(!box->lblLinguaAvvio()->isVisible());
    choice->setCurrentIndex(choice->findText(QStringLiteral("Italiano")));
    QVERIFY(box->save(folder, &error));
    QCOMPARE(readLanguageChoice(folder), LanguageChoice::Italian);

    // The row, and its note when shown, lie inside the Schermo box of the page.
    choice->setCurrentIndex(choice->findText(QStringLiteral("automatico")));
    auto *group = page->findChild<QGroupBox *>(QStringLiteral("FrameSchermo"));
    QVERIFY(group);
    QVERIFY(page->rect().contains(group->geometry()));
    QVERIFY(group->rect().contains(box->geometry()));
    QVERIFY(box->rect().contains(box->lblLinguaAvvio()->geometry()));
    QVERIFY(box->rect().contains(choice->geometry()));
    QVERIFY(!choice->accessibleName().isEmpty());
}

QTEST_MAIN(SettingsPageTest)
#include "test_settingspage.moc"
