// Pages and command panels, CONFERMA and ANNULLA against the parameter file
// and the status bar, the status bar's double-click shortcuts, and the layout.
#include "AppTestSupport.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "app/CfgPage.h"
#include "app/MainWindowSession.h"
#include "app/SettingsPage.h"
#include "app/StatusInfoBar.h"
#include "app/UpDownArrows.h"
#include "app/frmMain.h"
#include "files/CfgFile.h"
#include "files/ProgramIni.h"
#include "files/ReconnectSettings.h"
#include "ui/Frame3D.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {
// Name of the parameter file in the program folder. Tests read it back byte for byte to see
// exactly what CONFERMA writes, and that ANNULLA and the shortcuts write nothing.
const QString kPar = QStringLiteral("calorvue.par");
}

class NavigationTest : public QObject
{
    Q_OBJECT
private slots:
    void commandsSwitchPagesAndPanels_data();
    void commandsSwitchPagesAndPanels();
    void confermaOnConfigurationPutsPickInForce();
    void confermaAfterPickingNessuna();
    void reopeningAfterConfigurationTurnedInvalid();
    void confermaOnSettingsWritesAllFour();
    void annullaDiscardsEverything();
    void reconnectSettingGoesToTheIniNotThePar();
    void statusDoubleClickOpensEditingPage_data();
    void statusDoubleClickOpensEditingPage();
    void statusDoubleClickIgnoredOnReadingPage();
    void readingHooksAreWired();
    void noCaptionIsCutOff();
    void commandButtonsStandWhereTheirTablesSay_data();
    void commandButtonsStandWhereTheirTablesSay();
};

// Each row lists buttons clicked in order, then the expected page and command panel. Both editing
// pages use panel 1, which holds CONFERMA and ANNULLA. Either button returns to no page and panel
// 0. The last row checks that a page opens again after a confirm.
void NavigationTest::commandsSwitchPagesAndPanels_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("panel");
    using P = frmMain::Page;
    QTest::newRow("configurazione") << QStringList{"cmdConfigurazione"} << int(P::Configurazione) << 1;
    QTest::newRow("impostazioni") << QStringList{"cmdImpostazioni"} << int(P::Impostazioni) << 1;
    QTest::newRow("configurazione, annulla")
        << QStringList{"cmdConfigurazione", "cmdAnnulla"} << int(P::None) << 0;
    QTest::newRow("impostazioni, conferma")
        << QStringList{"cmdImpostazioni", "cmdConferma"} << int(P::None) << 0;
    QTest::newRow("configurazione, conferma, impostazioni")
        << QStringList{"cmdConfigurazione", "cmdConferma", "cmdImpostazioni"} << int(P::Impostazioni) << 1;
}

// Looks each button up by object name and requires it to be visible before clicking. A click on a
// button of a hidden panel therefore fails the test instead of doing nothing unnoticed.
void NavigationTest::commandsSwitchPagesAndPanels()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, page);
    QFETCH(int, panel);
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    for (const QString &name : clicks) {
        auto *button = w.findChild<QPushButton *>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(int(w.currentPage()), page);
    QCOMPARE(w.currentCommandPanel(), panel);
    // Counts every visible panel rather than only the current one. A switch that shows the new
    // panel but forgets to hide the old one gives two and fails.
    int visiblePanels = 0;
    for (int i = 0; i < 3; ++i)
        visiblePanels += w.commandPanel(i)->isVisible() ? 1 : 0;
    QCOMPARE(visiblePanels, 1);
}

// Picking FORNO_A only changes the page. State, status panel 2 and the par file keep (nessuna)
// until CONFERMA. CONFERMA writes the name, loads the cfg (12 TCs, MapPos[12] 40), updates panel
// 2, closes the page, and reports nothing.
void NavigationTest::confermaOnConfigurationPutsPickInForce()
{
    TempProgramFolder tmp;
    QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
    QVERIFY(tmp.write(kPar, paramBytes("(nessuna)", "OPER1", "Forno 3", 2, 3)));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.cmdConfigurazione()->click();
    QVERIFY(pickEntry(w.cfgPage()->cboListCFG(), QStringLiteral("FORNO_A")));
    // Picking alone changes nothing in force.
    QCOMPARE(w.state().Settings.Cfg.Name, QStringLiteral("(nessuna)"));
    QCOMPARE(w.stbInfo()->panelText(2), QStringLiteral("(nessuna)"));

    w.cmdConferma()->click();
    // Only the name changes. Operator, equipment and the numbers 2 and 3 are written back exactly
    // as they were read.
    QCOMPARE(tmp.read(kPar), paramBytes("FORNO_A", "OPER1", "Forno 3", 2, 3));
    QCOMPARE(w.stbInfo()->panelText(2), QStringLiteral("FORNO_A"));
    QCOMPARE(w.state().Settings.Cfg.TcCount, qint16(12));
    QCOMPARE(w.state().Settings.Cfg.MapPos[12], qint16(40));
    QCOMPARE(w.currentPage(), frmMain::Page::None);
    QVERIFY(reporter.texts.isEmpty());
}

// The reverse path. With FORNO_A in force, picking (nessuna) shows it in label 0 at once. CONFERMA
// then writes it and resets Cfg to CfgInfo::nessuna().
void NavigationTest::confermaAfterPickingNessuna()
{
    TempProgramFolder tmp;
    QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
    QVERIFY(tmp.write(kPar, paramBytes("FORNO_A", "", "", 2, 1)));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    QCOMPARE(w.stbInfo()->panelText(2), QStringLiteral("FORNO_A"));
    w.cmdConfigurazione()->click();
    QCOMPARE(w.cfgPage()->cboListCFG()->currentText(), QStringLiteral("FORNO_A"));
    QVERIFY(pickEntry(w.cfgPage()->cboListCFG(), QStringLiteral("(nessuna)")));
    QCOMPARE(w.cfgPage()->lblInfoCFG(0)->text(), QStringLiteral(" (nessuna)"));
    w.cmdConferma()->click();
    // The explicit length of 18 (9 name bytes + 3 + 2 + 2 + 2) is needed. A QByteArray built from
    // the literal alone would stop at its first NUL.
    QCOMPARE(tmp.read(kPar), QByteArray("(nessuna)\0\0\0"
                                        "2\0"
                                        "1\0\r\n",
                                        18));
    QCOMPARE(w.stbInfo()->panelText(2), QStringLiteral("(nessuna)"));
    QCOMPARE(w.state().Settings.Cfg, CfgInfo::nessuna());
}

// FORNO_A is in force from the start, then its file is replaced with content the cfg reader
// refuses. Opening the page meets the refusal. The list falls back to (nessuna), and CONFERMA puts
// (nessuna) in force.
void NavigationTest::reopeningAfterConfigurationTurnedInvalid()
{
    TempProgramFolder tmp;
    QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
    QVERIFY(tmp.write(kPar, paramBytes("FORNO_A", "", "", 2, 1)));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    // The file is written after the window is built. The start-up load therefore saw the valid
    // file, and only the reopen meets the refused one.
    QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), "TC_TYPE=K\r\nTC_COUNT=2\r\n01=1\r\n"));

    w.cmdConfigurazione()->click();
    // Reloading the reselected entry and then the configuration in force
    // reports the invalid file each time it is read.
    QVERIFY(!reporter.texts.isEmpty());
    // The number of reports is not fixed, because the file is read more than once. Each report
    // must still be exactly the kCfgInvalid refusal.
    for (const QString &text : reporter.texts)
        QCOMPARE(text, refusalText(kCfgInvalid));
    QCOMPARE(w.cfgPage()->cboListCFG()->currentText(), QStringLiteral("(nessuna)"));
    // The labels keep showing the configuration in force.
    QCOMPARE(w.cfgPage()->lblInfoCFG(0)->text(), QStringLiteral(" FORNO_A"));
    QCOMPARE(w.cfgPage()->lblInfoCFG(2)->text(), QStringLiteral(" 12"));
    w.cmdConferma()->click();
    QCOMPARE(w.stbInfo()->panelText(2), QStringLiteral("(nessuna)"));
    QCOMPARE(w.state().Settings.Cfg, CfgInfo::nessuna());
}

// Edits operator, equipment, sampling time and port through real input. Nothing is in force until
// CONFERMA writes all four to the par and to status panels 4 and 6.
void NavigationTest::confermaOnSettingsWritesAllFour()
{
    TempProgramFolder tmp;
    QVERIFY(tmp.write(kPar, paramBytes("(nessuna)", "", "", 6, 1)));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    // The window must be active for setFocus to take effect. Without this wait, the QTRY_VERIFY on
    // hasFocus below could time out.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.cmdImpostazioni()->click();
    SettingsPage *page = w.settingsPage();
    QCOMPARE(page->txtSamplingTime()->text(), QStringLiteral("30"));

    page->txtOperatore()->setFocus();
    QTRY_VERIFY(page->txtOperatore()->hasFocus());
    QTest::keyClicks(page->txtOperatore(), QStringLiteral("  OPER1  "));
    page->txtApparecchiatura()->setFocus();
    QTRY_VERIFY(page->txtApparecchiatura()->hasFocus());
    // The operator typed with surrounding spaces is already trimmed once focus leaves the field.
    // The equipment's trailing space is also absent from the par written by CONFERMA.
    QCOMPARE(page->txtOperatore()->text(), QStringLiteral("OPER1"));
    QTest::keyClicks(page->txtApparecchiatura(), QStringLiteral("Forno 3 "));
    // One step up from sampling index 6, shown as 30 [sec], gives index 7, shown as 1 [min]. The
    // par stores the index 7, not the shown value.
    QTest::mouseClick(page->updSamplingTime()->upButton(), Qt::LeftButton);
    QCOMPARE(page->txtSamplingTime()->text(), QStringLiteral("1"));
    QCOMPARE(page->lblSamplingTimeUM()->text(), QStringLiteral("[min]"));
    // COM10 is chosen by its text, and the par then stores port 10.
    page->cboCommPort()->setCurrentIndex(page->cboCommPort()->findText(QStringLiteral("COM10")));
    // Nothing is in force before CONFERMA.
    QCOMPARE(w.stbInfo()->panelText(4), QStringLiteral("30 [sec]"));

    w.cmdConferma()->click();
    QCOMPARE(tmp.read(kPar), paramBytes("(nessuna)", "OPER1", "Forno 3", 7, 10));
    QCOMPARE(w.stbInfo()->panelText(4), QStringLiteral("1 [min]"));
    QCOMPARE(w.stbInfo()->panelText(6), QStringLiteral("COM10"));
    QCOMPARE(w.state().Settings.SamplingIndex, qint16(7));
    QCOMPARE(w.state().Settings.CommPort, qint16(10));
    QCOMPARE(w.currentPage(), frmMain::Page::None);
}

// Edits both pages and closes each with ANNULLA. State, par bytes and all six status panels must
// equal the start. Reopening the settings shows the values in force, not the discarded edits.
void NavigationTest::annullaDiscardsEverything()
{
    TempProgramFolder tmp;
    QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
    const QByteArray par = paramBytes("(nessuna)", "OPER1", "Forno 3", 2, 3);
    QVERIFY(tmp.write(kPar, par));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    const AppSettings before = w.state().Settings;
    QStringList status;
    for (int p = 1; p <= 6; ++p)
        status << w.stbInfo()->panelText(p);

    w.cmdImpostazioni()->click();
    SettingsPage *page = w.settingsPage();
    page->txtOperatore()->setText(QStringLiteral("ALTRO"));
    page->txtApparecchiatura()->setText(QStringLiteral("Forno 9"));
    page->updSamplingTime()->stepUp();
    page->cboCommPort()->setCurrentIndex(11);
    w.cmdAnnulla()->click();

    w.cmdConfigurazione()->click();
    QVERIFY(pickEntry(w.cfgPage()->cboListCFG(), QStringLiteral("FORNO_A")));
    w.cmdAnnulla()->click();

    QCOMPARE(w.state().Settings, before);
    QCOMPARE(tmp.read(kPar), par);
    for (int p = 1; p <= 6; ++p)
        QCOMPARE(w.stbInfo()->panelText(p), status[p - 1]);
    QCOMPARE(w.currentPage(), frmMain::Page::None);
    QCOMPARE(w.currentCommandPanel(), 0);

    // `page` is the same object as before. This checks that reopening reloads its fields from the
    // settings in force: index 2 shows as 1 and port 3 as COM3.
    w.cmdImpostazioni()->click();
    QCOMPARE(page->txtOperatore()->text(), QStringLiteral("OPER1"));
    QCOMPARE(page->txtApparecchiatura()->text(), QStringLiteral("Forno 3"));
    QCOMPARE(page->txtSamplingTime()->text(), QStringLiteral("1"));
    QCOMPARE(page->cboCommPort()->currentText(), QStringLiteral("COM3"));
}

// "Riconnessione automatica" lives in calorvue.ini, group "reconnect":
// CONFERMA writes it there, ANNULLA leaves it, and calorvue.par keeps its bytes.
void NavigationTest::reconnectSettingGoesToTheIniNotThePar()
{
    TempProgramFolder tmp;
    const QByteArray par = paramBytes("(nessuna)", "OPER1", "Forno 3", 2, 3);
    QVERIFY(tmp.write(kPar, par));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);

    w.cmdImpostazioni()->click();
    SettingsPage *page = w.settingsPage();
    QVERIFY(!page->chkReconnect()->isChecked()); // off unless chosen
    // The seconds field is disabled while the box is unchecked and enabled once it is checked.
    QVERIFY(!page->txtReconnectSeconds()->isEnabled());
    page->chkReconnect()->setChecked(true);
    QVERIFY(page->txtReconnectSeconds()->isEnabled());
    page->txtReconnectSeconds()->setValue(120);
    w.cmdConferma()->click();

    // The par keeps every byte, since this setting goes only to the ini.
    QCOMPARE(tmp.read(kPar), par);
    const ReconnectSettings saved = LoadReconnectSettings(tmp.folder);
    QVERIFY(saved.enabled);
    QCOMPARE(saved.seconds, 120);
    // Reads the raw key, which pins down the group and key name in calorvue.ini.
    QCOMPARE(openProgramIni(tmp.folder)->value(QStringLiteral("reconnect/seconds")).toInt(), 120);

    w.cmdImpostazioni()->click();
    QVERIFY(page->chkReconnect()->isChecked());
    QCOMPARE(page->txtReconnectSeconds()->value(), 120);
    // Unchecking and then pressing ANNULLA must leave the saved setting enabled.
    page->chkReconnect()->setChecked(false);
    w.cmdAnnulla()->click();
    QVERIFY(LoadReconnectSettings(tmp.folder).enabled);
    QVERIFY(reporter.texts.isEmpty());
}

// Panels 4 and 6 open Impostazioni with focus on the field that edits them. The other panels open
// Configurazione, and no focus is checked for them.
void NavigationTest::statusDoubleClickOpensEditingPage_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    using P = frmMain::Page;
    QTest::newRow("panel 1") << 1 << int(P::Configurazione) << QString();
    QTest::newRow("panel 2") << 2 << int(P::Configurazione) << QString();
    QTest::newRow("panel 3") << 3 << int(P::Configurazione) << QString();
    QTest::newRow("panel 4") << 4 << int(P::Impostazioni) << QStringLiteral("txtSamplingTime");
    QTest::newRow("panel 5") << 5 << int(P::Configurazione) << QString();
    QTest::newRow("panel 6") << 6 << int(P::Impostazioni) << QStringLiteral("cboCommPort");
}

// Starts on the configuration page with an unconfirmed pick: the shortcut
// closes it without applying, and panels 1, 3, 5 leave it as it is.
void NavigationTest::statusDoubleClickOpensEditingPage()
{
    QFETCH(int, panel);
    QFETCH(int, page);
    QFETCH(QString, focus);
    TempProgramFolder tmp;
    QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.cmdConfigurazione()->click();
    QVERIFY(pickEntry(w.cfgPage()->cboListCFG(), QStringLiteral("FORNO_A")));
    // Read after the pick but before the double-click. The comparison then shows the shortcut
    // writes nothing.
    const QByteArray par = tmp.read(kPar);

    QTest::mouseDClick(w.stbInfo()->panel(panel), Qt::LeftButton);
    QCOMPARE(int(w.currentPage()), page);
    QCOMPARE(w.currentCommandPanel(), 1);
    QCOMPARE(tmp.read(kPar), par);
    // The unconfirmed FORNO_A pick is not applied.
    QCOMPARE(w.state().Settings.Cfg.Name, QStringLiteral("(nessuna)"));
    // QTRY_ is used because focus can settle only after pending events run.
    if (!focus.isEmpty())
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     focus);
    if (panel == 2) // reopened: the list shows the configuration in force again
        QCOMPARE(w.cfgPage()->cboListCFG()->currentText(), QStringLiteral("(nessuna)"));
}

// While on LeggiTC with the reading panel, double-clicks on panels 2, 4 and 6 change neither page
// nor panel. The same holds on the main panel while the session has disabled its commands.
void NavigationTest::statusDoubleClickIgnoredOnReadingPage()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    w.showPage(frmMain::Page::LeggiTC);
    w.showCommandPanel(frmMain::PanelReading);
    for (int panel : {2, 4, 6}) {
        QTest::mouseDClick(w.stbInfo()->panel(panel), Qt::LeftButton);
        QCOMPARE(w.currentPage(), frmMain::Page::LeggiTC);
        QCOMPARE(w.currentCommandPanel(), int(frmMain::PanelReading));
    }
    // Nor while a session is being started from the main panel.
    w.showPage(frmMain::Page::None);
    w.showCommandPanel(frmMain::PanelMain);
    // As the session control does it through the window's session seam.
    auto *session = new MainWindowSession(w);
    session->setMainCommandsEnabled(false);
    session->setAboutEnabled(false);
    // A disabled imgAbout shows that the session's calls reached the window before the
    // double-click.
    QVERIFY(!w.imgAbout()->isEnabled());
    QTest::mouseDClick(w.stbInfo()->panel(4), Qt::LeftButton);
    QCOMPARE(w.currentPage(), frmMain::Page::None);
}

// Each reading button emits its own signal once per click while enabled. cmdStopRec starts
// disabled, so its first click emits nothing and stop counts 1 after two clicks.
void NavigationTest::readingHooksAreWired()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    QSignalSpy lettura(&w, &frmMain::letturaTCClicked);
    QSignalSpy start(&w, &frmMain::startRecClicked);
    QSignalSpy stop(&w, &frmMain::stopRecClicked);
    QSignalSpy fine(&w, &frmMain::fineLetturaClicked);
    QTest::mouseClick(w.cmdLetturaTC(), Qt::LeftButton);
    QCOMPARE(lettura.count(), 1);
    // The button's text has three spaces between the words.
    QCOMPARE(w.cmdLetturaTC()->text(), QStringLiteral("LEGGI   TC"));

    w.showPage(frmMain::Page::LeggiTC);
    w.showCommandPanel(frmMain::PanelReading);
    QVERIFY(w.readingPageBody()->isVisible());
    auto *header = w.picPanelLeggiTC()->findChild<Frame3D *>(QStringLiteral("fra3DLeggiTC"));
    QVERIFY(header && header->caption() == QStringLiteral("LEGGI TC"));
    QCOMPARE(w.picPanelLeggiTC()->geometry(), QRect(4, 5, 657, 469));
    QTest::mouseClick(w.cmdStartRec(), Qt::LeftButton);
    QTest::mouseClick(w.cmdStopRec(), Qt::LeftButton); // disabled at start
    w.cmdStopRec()->setEnabled(true);
    QTest::mouseClick(w.cmdStopRec(), Qt::LeftButton);
    QTest::mouseClick(w.cmdFineLettura(), Qt::LeftButton);
    QCOMPARE(start.count(), 1);
    QCOMPARE(stop.count(), 1);
    QCOMPARE(fine.count(), 1);
}

// Every fixed text fits its control in the fonts that stand in for Tahoma and Verdana.
void NavigationTest::noCaptionIsCutOff()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    // Shows the configuration and settings pages so their children are measured at their shown
    // sizes.
    w.showPage(frmMain::Page::Configurazione);
    w.cfgPage()->show();
    w.settingsPage()->show();
    for (QPushButton *b : w.findChildren<QPushButton *>()) {
        const QStringList lines = b->text().split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // Allows 8 pixels beyond the text width for the button's frame and padding. Each line
            // of a multi-line caption must fit on its own.
            const int need = b->fontMetrics().horizontalAdvance(line) + 8;
            QVERIFY2(need <= b->width(), qPrintable(b->objectName()));
        }
        // All lines stacked at the font's line spacing, plus 4 pixels, must fit the height.
        QVERIFY2(lines.size() * b->fontMetrics().lineSpacing() + 4 <= b->height(),
                 qPrintable(b->objectName()));
        // A wrapped caption still reads whole.
        if (lines.size() > 1)
            QCOMPARE(b->accessibleName(), lines.join(QLatin1Char(' ')));
    }
    for (Frame3D *f : w.findChildren<Frame3D *>()) {
        // Frames with blank captions draw no text and are skipped.
        if (f->caption().trimmed().isEmpty())
            continue;
        const int need = QFontMetrics(f->font()).horizontalAdvance(f->caption()) + 8;
        QVERIFY2(need <= f->width(), qPrintable(f->objectName()));
    }
    for (QLabel *l : w.findChildren<QLabel *>()) {
        // Empty labels are skipped, and so are word-wrapping ones, which have no single-line width
        // to check. Each other label must also lie inside its parent's rectangle.
        if (l->text().isEmpty() || l->wordWrap())
            continue;
        const int need = l->fontMetrics().horizontalAdvance(l->text());
        QVERIFY2(need <= l->contentsRect().width(),
                 qPrintable(l->objectName() + QLatin1Char(' ') + l->text()));
        const QRect inParent = l->geometry();
        QVERIFY2(l->parentWidget()->rect().contains(inParent), qPrintable(l->objectName()));
    }
}

// Each command button at x 60 and its row's top in its panel (AGGIORNA LISTA at
// its own place on the configuration page), its frame's coloured border 60
// twips wide all round it.
void NavigationTest::commandButtonsStandWhereTheirTablesSay_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    const struct
    {
        const char *name;
        int left, top;
    } rows[] = {{"cmdConfigurazione", 60, 60},   {"cmdImpostazioni", 60, 780},
                {"cmdLetturaTC", 60, 1620},      {"cmdApriRegistrazione", 60, 2460},
                {"cmdEsci", 60, 6540},           {"cmdConferma", 60, 60},
                {"cmdAnnulla", 60, 780},         {"cmdStartRec", 60, 60},
                {"cmdStopRec", 60, 780},         {"cmdFineLettura", 60, 6540},
                {"cmdAggiornaLista", 5460, 4620}};
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.left << r.top;
}

void NavigationTest::commandButtonsStandWhereTheirTablesSay()
{
    QFETCH(QString, button);
    QFETCH(int, left);
    QFETCH(int, top);
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show(); // lays the panels out at the window's size
    auto *b = w.findChild<QPushButton *>(button);
    QVERIFY(b);
    // The panel (or page) the table's coordinates are in: the frame's parent.
    QWidget *frame = b->parentWidget();
    QVERIFY(qobject_cast<Frame3D *>(frame));
    QWidget *panel = frame->parentWidget();
    const QList<QWidget *> places{w.commandPanel(0), w.commandPanel(1), w.commandPanel(2), w.cfgPage()};
    QVERIFY(places.contains(panel));
    // The button's corner is mapped into the panel, because the table's coordinates are in the
    // panel's space, not the frame's.
    QCOMPARE(QRect(b->mapTo(panel, QPoint(0, 0)), b->size()), twipsRect(left, top, 1695, 555));
    // The frame extends 60 twips on each side. cmdConferma at (60, 60) gives a frame at (0, 0),
    // 1695 + 120 = 1815 wide and 555 + 120 = 675 high.
    QCOMPARE(frame->geometry(), twipsRect(left - 60, top - 60, 1815, 675));
    // The whole frame, border included, must lie inside its panel.
    QVERIFY(panel->rect().contains(frame->geometry()));
}

QTEST_MAIN(NavigationTest)
#include "test_navigation.moc"
