// "Riconnessione automatica" as calorvue.ini keeps it: defaults for what is
// missing or damaged, seconds brought into range, a round trip.
#include "TempProgramFolder.h"
#include "files/ProgramIni.h"
#include "files/ReconnectSettings.h"

#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

class TestReconnectSettings : public QObject
{
    Q_OBJECT
private slots:
    void readsWhatTheIniHolds_data()
    {
        QTest::addColumn<QByteArray>("ini"); // empty: no file
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("keepTryingMs");
        // Without a [reconnect] group, enabled is false and seconds is 300; keepTryingMs is 0
        // because retrying is off.
        QTest::newRow("no file") << QByteArray() << false << 300 << qint64(0);
        QTest::newRow("other groups only") << QByteArray("[display]\nsize=2\n") << false << 300 << qint64(0);
        // While enabled, keepTryingMs is seconds times 1000: 90 s gives 90000 ms.
        QTest::newRow("on") << QByteArray("[reconnect]\nenabled=true\nseconds=90\n") << true << 90
                            << qint64(90000);
        // Turned off, the stored 90 seconds is still read, but keepTryingMs drops to 0.
        QTest::newRow("off keeps its seconds")
            << QByteArray("[reconnect]\nenabled=false\nseconds=90\n") << false << 90 << qint64(0);
        // Seconds below the range are raised to 10, giving 10000 ms.
        QTest::newRow("too few seconds")
            << QByteArray("[reconnect]\nenabled=true\nseconds=0\n") << true << 10 << qint64(10000);
        // Seconds above the range are cut to 86400, giving 86400000 ms.
        QTest::newRow("too many seconds") << QByteArray("[reconnect]\nenabled=true\nseconds=999999999\n")
                                          << true << 86400 << qint64(86400000);
        // A non-numeric value falls back to the default 300, not to 0 or to the lower bound 10.
        QTest::newRow("seconds not a number")
            << QByteArray("[reconnect]\nenabled=true\nseconds=dieci\n") << true << 300 << qint64(300000);
    }
    void readsWhatTheIniHolds()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, enabled);
        QFETCH(int, seconds);
        QFETCH(qint64, keepTryingMs);
        TempProgramFolder tmp;
        // Writing only non-empty rows keeps the "no file" case truly without a file, rather than
        // an empty one.
        if (!ini.isEmpty())
            QVERIFY(tmp.write(QStringLiteral("calorvue.ini"), ini));
        const ReconnectSettings r = LoadReconnectSettings(tmp.folder);
        QCOMPARE(r.enabled, enabled);
        QCOMPARE(r.seconds, seconds);
        QCOMPARE(r.keepTryingMs(), keepTryingMs);
    }

    // Saving must merge into the existing calorvue.ini: the [display] group written first has to
    // survive alongside the new [reconnect] values.
    void savedSettingsReadBackAndLeaveOtherGroups()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write(QStringLiteral("calorvue.ini"), "[display]\nsize=2\n"));
        ReconnectSettings r;
        r.enabled = true;
        r.seconds = 45;
        QVERIFY(SaveReconnectSettings(tmp.folder, r));
        const ReconnectSettings back = LoadReconnectSettings(tmp.folder);
        QVERIFY(back.enabled);
        QCOMPARE(back.seconds, 45);
        // Reading through openProgramIni shows the saved settings and the older group share one
        // file.
        QCOMPARE(openProgramIni(tmp.folder)->value(QStringLiteral("display/size")).toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestReconnectSettings)
#include "test_reconnect_settings.moc"
