// The program's language whatever the system's: numbers with a decimal comma
// in every view that formats with the default locale, and Qt's own dialogs
// and buttons in Italian.
#include "app/ItalianTexts.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace calorvue;

class ItalianTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The system's language stays what the test runs with (C): the program must not depend on it.
        QLocale::setDefault(QLocale::c());
        QVERIFY2(useItalian(*QCoreApplication::instance()),
                 "Qt's Italian translations (qtbase_it.qm) are missing: scripts/setup.sh installs them");
    }

    void numbersHaveADecimalComma()
    {
        QCOMPARE(QLocale().toString(1372.0, 'f', 1), QStringLiteral("1.372,0"));
        QCOMPARE(QLocale().toString(0.5, 'f', 2), QStringLiteral("0,50"));
        bool ok = false;
        QCOMPARE(QLocale().toDouble(QStringLiteral("-270,5"), &ok), -270.5);
        QVERIFY(ok);
    }

    void qtsOwnTextsAreItalian()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Calorvue"), QStringLiteral("Sostituire?"),
                        QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("S\u00EC"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("No"));
        QFileDialog dialog(nullptr, QStringLiteral("Salva rapporto"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList captions;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            captions << label->text();
        QVERIFY2(captions.contains(QStringLiteral("Cerca in:")), qPrintable(captions.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(ItalianTextsTest)
#include "test_italian.moc"
