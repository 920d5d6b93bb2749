/*
 * Checks the version strings the program reports. The short form must be exactly two plain decimal
 * numbers and the full form three. The full form must begin with the short one and equal the
 * build's project version macro.
 */
#include "core/AppVersion.h"

#include <QRegularExpression>
#include <QTest>

using namespace calorvue;

class TestAppVersion : public QObject
{
    Q_OBJECT
private slots:
    void versionTexts()
    {
        const QString plain = AppVersionText(false);
        const QString full = AppVersionText(true);
        // Plain decimal numbers without leading zeros; the revision only when asked for.
        const QRegularExpression number(QStringLiteral("(0|[1-9][0-9]*)"));
        // The pattern accepts 0 or a number starting with 1 to 9, so "1.0" matches while "01.0",
        // "1." and "1.0.0" do not.
        QVERIFY2(QRegularExpression("^" + number.pattern() + "\\." + number.pattern() + "$")
                     .match(plain)
                     .hasMatch(),
                 qPrintable(plain));
        QVERIFY2(QRegularExpression("^" + number.pattern() + "\\." + number.pattern() + "\\." +
                                    number.pattern() + "$")
                     .match(full)
                     .hasMatch(),
                 qPrintable(full));
        QVERIFY(full.startsWith(plain + "."));
        QCOMPARE(AppTitle(), QStringLiteral("Calorvue"));
    }
    void versionIsTheProjectVersion()
    {
        QCOMPARE(AppVersionText(true), QStringLiteral(CALORVUE_PROJECT_VERSION));
        // Adjacent string literals join at compile time, so the expected caption is one literal;
        // changing the separator text on either side fails this comparison.
        QCOMPARE(AppTitle() + " - Ver. " + AppVersionText(true),
                 QStringLiteral("Calorvue - Ver. " CALORVUE_PROJECT_VERSION));
    }
};

QTEST_GUILESS_MAIN(TestAppVersion)
#include "test_app_version.moc"
