// The display size: which sizes fit the screen, and what calorvue.ini keeps.
#include "files/DisplayScale.h"
#include "files/ProgramIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace calorvue;

// Registers QList<int> as a metatype so that the "sizes" column can hold the list of percentages
// expected for each row.
Q_DECLARE_METATYPE(QList<int>)

class TestDisplayScale : public QObject
{
    Q_OBJECT
private slots:
    void fittingSizes_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("workArea");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QList<int>>("sizes");
        // The 800 × 600 window with its frame.
        const QSize window(802, 627);
        // With the 802 × 627 window in a 1280 × 994 work area, 125 % needs 1002.5 × 783.75 and
        // fits, and 150 % needs 1203 × 940.5 and fits. 175 % needs 1403.5 in width and fails.
        QTest::newRow("1280 × 1024 with a panel")
            << window << QSize(1280, 994) << 1.0 << QList<int>{100, 125, 150};
        QTest::newRow("1920 × 1080") << window << QSize(1920, 1050) << 1.0 << QList<int>{100, 125, 150};
        // At 200 % the window needs 1604 × 1254, which fits inside 2560 × 1410, so every size up
        // to 200 is offered.
        QTest::newRow("2560 × 1440") << window << QSize(2560, 1410) << 1.0
                                     << QList<int>{100, 125, 150, 175, 200};
        // The fit is inclusive: 800 × 600 doubled is exactly 1600 × 1200. In the next row one
        // pixel less in height drops 200 %.
        QTest::newRow("just wide and tall enough for 200 %")
            << QSize(800, 600) << QSize(1600, 1200) << 1.0 << QList<int>{100, 125, 150, 175, 200};
        QTest::newRow("a pixel short of 200 %")
            << QSize(800, 600) << QSize(1600, 1199) << 1.0 << QList<int>{100, 125, 150, 175};
        // 100 % is still listed even though 802 × 627 is larger than 640 × 480.
        QTest::newRow("a small screen still offers 100 %")
            << window << QSize(640, 480) << 1.0 << QList<int>{100};
        // Running at 150 % the program sees the screen a third smaller: the
        // sizes are those of the screen's own pixels all the same.
        QTest::newRow("measured while at 150 %")
            << window << QSize(1280, 700) << 1.5 << QList<int>{100, 125, 150};
    }
    void fittingSizes()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, workArea);
        // The work area is given together with the factor the program runs at. In the last row,
        // 1280 × 700 at 1.5 is 1920 × 1050 in the screen's pixels, and it expects the same list as
        // the 1920 × 1050 row.
        QFETCH(double, factor);
        QFETCH(QList<int>, sizes);
        QCOMPARE(fittingDisplayScales(window, workArea, factor), sizes);
    }

    void keptInTheIniFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const ProgramFolder folder(dir.path());
        QCOMPARE(readDisplayScale(folder), 100); // nothing saved yet
        // Called here without an error string; the unwritable-folder test passes one to receive
        // the message.
        QVERIFY(writeDisplayScale(folder, 175));
        QCOMPARE(readDisplayScale(folder), 175);
        // The value is kept under the key display/scalePercent, and is read here directly through
        // openProgramIni rather than through readDisplayScale.
        QCOMPARE(openProgramIni(folder)->value(QStringLiteral("display/scalePercent")).toInt(), 175);
        // Writing 100 back must read 100 again, the same value as the default.
        QVERIFY(writeDisplayScale(folder, 100));
        QCOMPARE(readDisplayScale(folder), 100);
    }

    // A hand-edited value that is not one of the sizes reads as 100 %.
    void unknownValuesReadAsDefault_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::newRow("not offered") << "130";
        QTest::newRow("huge") << "5000";
        QTest::newRow("letters") << "grande";
        QTest::newRow("negative") << "-150";
    }
    void unknownValuesReadAsDefault()
    {
        QFETCH(QString, saved);
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        // Stores the raw text without going through writeDisplayScale. The object from
        // openProgramIni is a temporary, destroyed at the end of this statement and so before the
        // read.
        openProgramIni(folder)->setValue(QStringLiteral("display/scalePercent"), saved);
        QCOMPARE(readDisplayScale(folder), 100);
    }

    void factorText()
    {
        // The factor is the percentage divided by 100, returned as bytes with no trailing zeros:
        // 200 gives "2", not "2.0".
        QCOMPARE(displayScaleFactorText(125), QByteArray("1.25"));
        QCOMPARE(displayScaleFactorText(200), QByteArray("2"));
        QCOMPARE(displayScaleFactorText(175), QByteArray("1.75"));
    }

    void unwritableFolderSaysSo()
    {
        // Nobody, root included, makes files under /proc.
        const ProgramFolder folder(QStringLiteral("/proc/calorvue-none"));
        QString error;
        // A failed write returns false and fills the error text, which must name calorvue.ini;
        // QVERIFY2 prints that text if it does not.
        QVERIFY(!writeDisplayScale(folder, 150, &error));
        QVERIFY2(error.contains(QStringLiteral("calorvue.ini")), qPrintable(error));
    }
};

// Runs the tests with a core application and no GUI. The .moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDisplayScale)
#include "test_display_scale.moc"
