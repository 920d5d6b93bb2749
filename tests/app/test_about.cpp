// The About dialog: its values, its keys, a fresh dialog on every opening.
#include "AppTestSupport.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "Version.h"
#include "app/frmAboutExp.h"
#include "app/frmMain.h"
#include "core/AppVersion.h"
#include "files/UseLanguage.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

// Tests the About dialog: its Italian labels, size and window flags; its title, date and banner
// once English is installed; how Escape presses and releases close it; Enter as OK; and opening it
// modally from the main window's title strip. Every test builds its own dialog, and the English
// test puts Italian back when it ends, so the other tests can expect Italian text.
// escapeClosesOnRelease runs once per row that escapeClosesOnRelease_data adds, taking each row's
// step string and whether the dialog should close.
class AboutTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheVersionInformation();
    void englishTitleAndDate();
    void escapeClosesOnRelease_data();
    void escapeClosesOnRelease();
    void enterPressesOk();
    void opensModallyFromTheTitleStripEveryTimeAnew();
};

void AboutTest::showsTheVersionInformation()
{
    frmAboutExp about;
    QCOMPARE(about.windowTitle(), QStringLiteral("Informazioni su Calorvue"));
    QCOMPARE(about.lblProductName()->text(), QStringLiteral("Calorvue"));
    // A zero revision shows the plain "1.0", any other revision the full AppVersionText(true).
    QCOMPARE(about.lblVersion()->text(),
             version::Revision == 0 ? QStringLiteral("1.0") : AppVersionText(true));
    QCOMPARE(about.lblComments()->text(), QString::fromUtf8(version::Comments));
    QCOMPARE(about.lblLegalCopyright()->text(), QString::fromUtf8(version::LegalCopyright));
    QCOMPARE(about.lblCompanyName()->text(), QStringLiteral("Calorvue Strumenti & Misure"));
    QCOMPARE(about.lblEMail()->text(), frmAboutExp::supportEMailText());
    QVERIFY(about.lblEMail()->wordWrap());
    QCOMPARE(about.size(), QSize(324, 333));
    QVERIFY(about.cmdOK()->isDefault());
    // The title bar must offer no close button, and the next line checks that it offers no
    // minimize or maximize button either.
    QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The company name shows its ampersand as typed.
    about.show();
    // Measured only after show(), so the label has its laid-out width.
    QVERIFY(about.lblCompanyName()->fontMetrics().horizontalAdvance(about.lblCompanyName()->text()) <=
            about.lblCompanyName()->width());
    // Contacts wrap at their blanks; no address is wider than its label.
    for (QLabel *l : {about.lblEMail(), about.lblWebLink()}) {
        // Every blank-separated word must fit the label's width by itself, so wrapping never has
        // to split a word.
        for (const QString &word : l->text().split(QLatin1Char(' ')))
            QVERIFY2(l->fontMetrics().horizontalAdvance(word) <= l->width(), qPrintable(word));
    }
    // It must not run into the logo beside it.
    const QRect company = about.lblCompanyName()->geometry();
    QVERIFY(company.right() < 200);
}

// The title and the date of the last update in the program's language (the
// version information writes the date in Italian).
void AboutTest::englishTitleAndDate()
{
    // The Italian locale parses Comments with the "d MMMM yyyy" format; an invalid result fails
    // here, before the language is switched.
    const QDate date =
        QLocale(QLocale::Italian, QLocale::Italy).toDate(QString::fromUtf8(version::Comments), "d MMMM yyyy");
    QVERIFY2(date.isValid(), version::Comments);
    QVERIFY(installLanguage(*QCoreApplication::instance(), Language::English));
    // The guard reinstalls Italian even when a failing check returns early, so the tests after
    // this one still see Italian text.
    const auto backToItalian =
        qScopeGuard([] { installLanguage(*QCoreApplication::instance(), Language::Italian); });
    frmAboutExp about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Calorvue"));
    QCOMPARE(about.lblComments()->text(),
             QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("d MMMM yyyy")));
    // The English date must differ from the raw text, or the test would pass with the date left
    // untranslated.
    QVERIFY(about.lblComments()->text() != QString::fromUtf8(version::Comments));
    // The banner's tagline is drawn in English too.
    const auto *banner = about.findChild<QLabel *>(QStringLiteral("imgBanner"));
    QVERIFY(banner);
    const QImage shown = banner->pixmap().toImage();
    // Both images are converted to the shown pixmap's format, so only their pixels are compared.
    QCOMPARE(shown, QImage(QStringLiteral(":/calorvue/banner_en.png")).convertToFormat(shown.format()));
    QVERIFY(shown != QImage(QStringLiteral(":/calorvue/banner.png")).convertToFormat(shown.format()));
}

// Steps: P press, R release, rP / rR the same marked as autorepeat, "." a pause
// longer than a release waits for its pair (the dialog must still be open).
void AboutTest::escapeClosesOnRelease_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("closes");
    QTest::newRow("tap") << "P R" << true;
    QTest::newRow("held, repeats marked") << "P . rR rP rR rP . R" << true;
    // Qt missed a repeat pair: its release and press come unmarked.
    QTest::newRow("held, a repeat pair unmarked") << "P . rR rP R P . rR rP R P . R" << true;
    QTest::newRow("release of a press made elsewhere") << "R ." << false;
    QTest::newRow("only repeats seen") << "rR rP rR ." << false;
}

void AboutTest::escapeClosesOnRelease()
{
    QFETCH(QString, steps);
    QFETCH(bool, closes);
    frmAboutExp about;
    about.show();
    // Key events are sent only once the dialog is shown and active.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    const QStringList list = steps.split(QLatin1Char(' '));
    for (int i = 0; i < list.size(); ++i) {
        const QString &step = list[i];
        if (step == QLatin1String(".")) {
            // Three kRepeatPairMs is longer than the dialog waits for a release's pair, so any
            // pending decision is made before the visibility check.
            QTest::qWait(3 * frmAboutExp::kRepeatPairMs);
            QVERIFY2(about.isVisible(), qPrintable(QStringLiteral("closed before step %1").arg(i)));
            continue;
        }
        // A leading 'r' marks the event as autorepeat and a trailing 'P' makes it a press, so "rR"
        // is an autorepeat release.
        const bool repeat = step.startsWith(QLatin1Char('r'));
        const auto type = step.endsWith(QLatin1Char('P')) ? QEvent::KeyPress : QEvent::KeyRelease;
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(&about, &key);
        // Only the last step may close the dialog; any earlier step must leave it open.
        if (i + 1 < list.size())
            QVERIFY2(about.isVisible(), qPrintable(QStringLiteral("closed at step %1").arg(i)));
    }
    if (closes) {
        // Closing can come after a delay, so visibility is polled for up to ten kRepeatPairMs.
        QTRY_VERIFY_WITH_TIMEOUT(!about.isVisible(), 10 * frmAboutExp::kRepeatPairMs);
        // Escape accepts the dialog rather than rejecting it.
        QCOMPARE(about.result(), int(QDialog::Accepted));
    } else {
        QVERIFY(about.isVisible());
    }
}

void AboutTest::enterPressesOk()
{
    frmAboutExp about;
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(&about, Qt::Key_Return);
    // Return triggers the default OK button, which closes the dialog at once.
    QVERIFY(!about.isVisible());
}

void AboutTest::opensModallyFromTheTitleStripEveryTimeAnew()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    QCOMPARE(w.imgAbout()->cursor().shape(), Qt::PointingHandCursor);
    QList<QString> versions;
    QList<QObject *> dialogs;
    for (int i = 0; i < 2; ++i) {
        // The callback is queued before the click; it runs inside the modal loop that the click
        // opens, and clicking OK ends that loop so the next round can begin.
        onNextModal([&](QWidget *modal) {
            auto *about = qobject_cast<frmAboutExp *>(modal);
            // A missing or different modal widget is left unrecorded, and the count check then
            // fails.
            if (!about)
                return;
            dialogs << about;
            versions << about->lblVersion()->text();
            QVERIFY(about->isModal());
            about->cmdOK()->click();
        });
        QTest::mouseClick(w.imgAbout(), Qt::LeftButton);
    }
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(versions[0], versions[1]);
    // After both openings no About dialog is left as a child of the main window.
    QVERIFY(w.findChildren<frmAboutExp *>().isEmpty());
}

QTEST_MAIN(AboutTest)
#include "test_about.moc"
