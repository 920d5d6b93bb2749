// The About dialog: its values, its keys, a fresh dialog on every opening.
#include "AppTestSupport.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "Version.h"
#include "app/frmAboutExp.h"
#include "app/frmMain.h"
#include "core/AppVersion.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

class AboutTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheVersionInformation();
    void escapeClosesOnRelease();
    void enterPressesOk();
    void opensModallyFromTheTitleStripEveryTimeAnew();
};

void AboutTest::showsTheVersionInformation()
{
    frmAboutExp about;
    QCOMPARE(about.windowTitle(), QStringLiteral("Informazioni su Calorvue"));
    QCOMPARE(about.lblProductName()->text(), QStringLiteral("Calorvue"));
    QCOMPARE(about.lblVersion()->text(),
             version::Revision == 0 ? QStringLiteral("1.0") : AppVersionText(true));
    QCOMPARE(about.lblComments()->text(), QString::fromUtf8(version::Comments));
    QCOMPARE(about.lblLegalCopyright()->text(), QString::fromUtf8(version::LegalCopyright));
    QCOMPARE(about.lblCompanyName()->text(), QStringLiteral("Calorvue Strumenti & Misure"));
    QCOMPARE(about.lblEMail()->text(), frmAboutExp::supportEMailText());
    QVERIFY(about.lblEMail()->wordWrap());
    QCOMPARE(about.size(), QSize(324, 333));
    QVERIFY(about.cmdOK()->isDefault());
    QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The company name shows its ampersand as typed.
    about.show();
    QVERIFY(about.lblCompanyName()->fontMetrics().horizontalAdvance(about.lblCompanyName()->text()) <=
            about.lblCompanyName()->width());
    // Contacts wrap at their blanks; no address is wider than its label.
    for (QLabel *l : {about.lblEMail(), about.lblWebLink()}) {
        for (const QString &word : l->text().split(QLatin1Char(' ')))
            QVERIFY2(l->fontMetrics().horizontalAdvance(word) <= l->width(), qPrintable(word));
    }
    // It must not run into the logo beside it.
    const QRect company = about.lblCompanyName()->geometry();
    QVERIFY(company.right() < 200);
}

void AboutTest::escapeClosesOnRelease()
{
    frmAboutExp about;
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTest::keyPress(&about, Qt::Key_Escape);
    QVERIFY(about.isVisible());
    // A held key repeats its press and release: nothing until the real release.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&about, &repeatRelease);
    QVERIFY(about.isVisible());
    QTest::keyRelease(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

void AboutTest::enterPressesOk()
{
    frmAboutExp about;
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(&about, Qt::Key_Return);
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
        onNextModal([&](QWidget *modal) {
            auto *about = qobject_cast<frmAboutExp *>(modal);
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
    QVERIFY(w.findChildren<frmAboutExp *>().isEmpty());
}

QTEST_MAIN(AboutTest)
#include "test_about.moc"
