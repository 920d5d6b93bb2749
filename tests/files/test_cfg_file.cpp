/*
 * Tests LoadCfg and ListCfgFiles against .cfg files written under dati/configs in a temporary
 * program folder. Each result goes through shown(), which is expected to fill the target on
 * success. On failure it must leave the target unchanged and pass one text to the
 * RecordingReporter. kFornoA is a valid 18-line base file, and fornoWith swaps a single line of it
 * to probe each parsing rule. Listing tests also load every offered name, so the listing and
 * LoadCfg must agree on what is loadable.
 */
#include "CountingPump.h"
#include "RecordingReporter.h"
#include "ShownResult.h"
#include "TempProgramFolder.h"
#include "files/CfgFile.h"

#include <QDir>
#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {

const QStringList kFornoA = {"TC_TYPE=K", "TC_COUNT=12", "01=1",  "02=2",  "03=3",  "04=5",
                             "05=7",      "06=9",        "07=12", "08=14", "09=16", "10=21",
                             "11=25",     "12=40",       "13=0",  "14=0",  "15=0",  "16=38"};

// Every line, the last included, ends with CR LF; toLatin1 gives one byte per character for these
// ASCII lines.
QByteArray crLf(const QStringList &lines)
{
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// A valid file with one line replaced (index 0 = line 1).
QStringList fornoWith(int index, const QString &line)
{
    QStringList lines = kFornoA;
    lines[index] = line;
    return lines;
}

// A CfgInfo with non-default fields, so that comparing against a fresh sentinel() proves a refused
// load wrote nothing into the target.
CfgInfo sentinel()
{
    CfgInfo c;
    c.Name = QStringLiteral("ATTUALE");
    c.TcType = QStringLiteral("J");
    c.TcCount = 3;
    c.MapPos[2] = 17;
    c.InUse[2] = true;
    return c;
}

} // namespace

class TestCfgFile : public QObject
{
    Q_OBJECT
private slots:
    void workedExampleLoads()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/configs/FORNO_A.cfg", crLf(kFornoA)));
        RecordingReporter reporter;
        CfgInfo target = sentinel();
        QVERIFY(shown(LoadCfg(tmp.folder, "FORNO_A"), target, reporter));
        QVERIFY(reporter.texts.isEmpty());
        QCOMPARE(target.Name, QStringLiteral("FORNO_A"));
        QCOMPARE(target.TcType, QStringLiteral("K"));
        QCOMPARE(target.TcCount, qint16(12));
        const int pos[16] = {1, 2, 3, 5, 7, 9, 12, 14, 16, 21, 25, 40, 0, 0, 0, 38};
        for (int n = 1; n <= 16; ++n) {
            QCOMPARE(target.MapPos[n], qint16(pos[n - 1]));
            // Only channels 1 to 12 are within TC_COUNT; channels 13 to 15 also have position 0,
            // so they would be out of use regardless.
            QCOMPARE(target.InUse[n], n <= 12);
        }
    }

    void lineRules_data()
    {
        // Rows marked invalid leave the later columns unchecked, since lineRules returns right
        // after checking the report.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("mapPos");
        QTest::addColumn<bool>("inUse");

        // A TC_COUNT that is above 16 or not a number keeps the file valid but stores 0, so no
        // channel is in use.
        QTest::newRow("count 0") << crLf(fornoWith(1, "TC_COUNT=0")) << true << "K" << 0 << 1 << 1 << false;
        QTest::newRow("count 17") << crLf(fornoWith(1, "TC_COUNT=17")) << true << "K" << 0 << 1 << 1 << false;
        QTest::newRow("count x") << crLf(fornoWith(1, "TC_COUNT=x")) << true << "K" << 0 << 1 << 1 << false;
        // A line without its key is taken whole as the value, so " 16 " trims to a count of 16.
        QTest::newRow("count line missing its key")
            << crLf(fornoWith(1, " 16 ")) << true << "K" << 16 << 16 << 38 << true;
        QTest::newRow("count 8: channel 8 in use")
            << crLf(fornoWith(1, "TC_COUNT=8")) << true << "K" << 8 << 8 << 14 << true;
        QTest::newRow("count 8: channel 9 not")
            << crLf(fornoWith(1, "TC_COUNT=8")) << true << "K" << 8 << 9 << 16 << false;
        // Values round half to even: 12.5 gives 12, 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("count 12.5 rounds to even")
            << crLf(fornoWith(1, "TC_COUNT=12.5")) << true << "K" << 12 << 12 << 40 << true;
        // The range is checked before rounding: 16.4 is refused although it would round to 16, and
        // likewise 40.4 and 0.6 against positions 1 to 40.
        QTest::newRow("count 16.4 out of range")
            << crLf(fornoWith(1, "TC_COUNT=16.4")) << true << "K" << 0 << 1 << 1 << false;
        // A position outside 1 to 40 keeps the file valid but stores 0, which leaves that channel
        // out of use.
        QTest::newRow("07=0") << crLf(fornoWith(8, "07=0")) << true << "K" << 12 << 7 << 0 << false;
        QTest::newRow("07=41") << crLf(fornoWith(8, "07=41")) << true << "K" << 12 << 7 << 0 << false;
        QTest::newRow("07=-3") << crLf(fornoWith(8, "07=-3")) << true << "K" << 12 << 7 << 0 << false;
        QTest::newRow("07= 40 (blanks)")
            << crLf(fornoWith(8, "07=  40 ")) << true << "K" << 12 << 7 << 40 << true;
        QTest::newRow("07=2.5 rounds to 2")
            << crLf(fornoWith(8, "07=2.5")) << true << "K" << 12 << 7 << 2 << true;
        QTest::newRow("07=3.5 rounds to 4")
            << crLf(fornoWith(8, "07=3.5")) << true << "K" << 12 << 7 << 4 << true;
        QTest::newRow("07=40.4 out of range")
            << crLf(fornoWith(8, "07=40.4")) << true << "K" << 12 << 7 << 0 << false;
        QTest::newRow("07=0.6 out of range")
            << crLf(fornoWith(8, "07=0.6")) << true << "K" << 12 << 7 << 0 << false;
        // Repeated exact key prefixes are all stripped, while a key written in another case is not
        // recognized, so the whole line becomes the value.
        QTest::newRow("key repeated") << crLf(fornoWith(8, "07=07=5")) << true << "K" << 12 << 7 << 5 << true;
        QTest::newRow("TC_TYPE=TC_TYPE=K")
            << crLf(fornoWith(0, "TC_TYPE=TC_TYPE=K")) << true << "K" << 12 << 1 << 1 << true;
        QTest::newRow("tc_type=K") << crLf(fornoWith(0, "tc_type=K")) << true << "tc_type=K" << 12 << 1 << 1
                                   << true;
        // The expected value shows the type line decoded as Windows-1252 rather than Latin-1.
        QTest::newRow("type in Windows-1252") << QByteArray("TC_TYPE=K \xB0\x80\r\n") + crLf(kFornoA.mid(1))
                                              << true << "K \u00B0\u20AC" << 12 << 1 << 1 << true;
        // Lines after the 18th are ignored; channel 16 stays out of use because it is above the
        // count of 12.
        QTest::newRow("20 lines: last two ignored")
            << crLf(kFornoA + QStringList{"xx", "17=3"}) << true << "K" << 12 << 16 << 38 << false;
        QTest::newRow("no final line end")
            << crLf(kFornoA).chopped(2) << true << "K" << 12 << 16 << 38 << false;
        // CR, LF and CR LF each end a line here, even mixed within one file, and a missing final
        // line end is accepted.
        QTest::newRow("LF line ends")
            << (kFornoA.join("\n") + "\n").toLatin1() << true << "K" << 12 << 12 << 40 << true;
        QTest::newRow("CR line ends")
            << (kFornoA.join("\r") + "\r").toLatin1() << true << "K" << 12 << 12 << 40 << true;
        QTest::newRow("mixed line ends")
            << (kFornoA.mid(0, 9).join("\n") + "\r\n" + kFornoA.mid(9).join("\r")).toLatin1() << true << "K"
            << 12 << 16 << 38 << false;

        // A channel line without its exact key is taken whole as the value, and "5=7", "02=1" or
        // "1,5" is not a number, which makes the whole file invalid, unlike a bad TC_COUNT.
        QTest::newRow("05 without zero is invalid")
            << crLf(fornoWith(6, "5=7")) << false << "" << 0 << 1 << 0 << false;
        QTest::newRow("wrong order") << crLf(fornoWith(2, "02=1")) << false << "" << 0 << 1 << 0 << false;
        QTest::newRow("comma is not a decimal mark here")
            << crLf(fornoWith(8, "07=1,5")) << false << "" << 0 << 1 << 0 << false;
        // Fewer than 18 lines, an empty file included, make the file invalid.
        QTest::newRow("17 lines") << crLf(kFornoA.mid(0, 17)) << false << "" << 0 << 1 << 0 << false;
        QTest::newRow("empty file") << QByteArray() << false << "" << 0 << 1 << 0 << false;
        QTest::newRow("one empty line") << QByteArray("\r\n") << false << "" << 0 << 1 << 0 << false;
        QTest::newRow("channel line empty") << crLf(fornoWith(17, "")) << false << "" << 0 << 1 << 0 << false;
    }
    void lineRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(int, channel);
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/configs/PROVA.cfg", bytes));
        RecordingReporter reporter;
        CfgInfo target = sentinel();
        QCOMPARE(shown(LoadCfg(tmp.folder, "PROVA"), target, reporter), valid);
        if (!valid) {
            QCOMPARE(target, sentinel());
            QCOMPARE(reporter.texts,
                     QStringList{"ATTENZIONE\r\nLa configurazione selezionata non \u00E8 valida!  \r\n"});
            return;
        }
        QVERIFY(reporter.texts.isEmpty());
        QCOMPARE(target.Name, QStringLiteral("PROVA"));
        QTEST(target.TcType, "type");
        QTEST(int(target.TcCount), "count");
        QTEST(int(target.MapPos[channel]), "mapPos");
        QTEST(target.InUse[channel], "inUse");
        // A channel is in use exactly when its position is positive and its number is within
        // TC_COUNT.
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(target.InUse[n], target.MapPos[n] > 0 && n <= target.TcCount);
    }

    void refusalsLeaveAValidTargetAlone()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/configs/FORNO_A.cfg", crLf(kFornoA)));
        QVERIFY(tmp.write("dati/configs/ROTTA.cfg", crLf(kFornoA.mid(0, 10))));
        RecordingReporter reporter;
        CfgInfo target;
        QVERIFY(shown(LoadCfg(tmp.folder, "FORNO_A"), target, reporter));
        const CfgInfo loaded = target;
        // ROTTA has only 10 lines and is reported as invalid; MANCANTE has no file and is reported
        // as not existing.
        QVERIFY(!shown(LoadCfg(tmp.folder, "ROTTA"), target, reporter));
        QVERIFY(!shown(LoadCfg(tmp.folder, "MANCANTE"), target, reporter));
        QVERIFY(!shown(LoadCfg(tmp.folder, "forno_a"), target, reporter)); // case decided by the file system
        QCOMPARE(target, loaded);
        QCOMPARE(reporter.texts, (QStringList{
                                     "ATTENZIONE\r\nLa configurazione selezionata non \u00E8 valida!  \r\n",
                                     "ATTENZIONE\r\nLa configurazione selezionata non esiste!  \r\n",
                                     "ATTENZIONE\r\nLa configurazione selezionata non esiste!  \r\n",
                                 }));
    }

    void nessunaNeedsNoFileAndCreatesTheFolders()
    {
        TempProgramFolder tmp;
        RecordingReporter reporter;
        CfgInfo target = sentinel();
        // The name (nessuna) is answered without reading any file, yet the configs folder is still
        // created.
        QVERIFY(shown(LoadCfg(tmp.folder, "(nessuna)"), target, reporter));
        QCOMPARE(target, CfgInfo::nessuna());
        QCOMPARE(target.TcCount, qint16(16));
        QVERIFY(QFileInfo(tmp.path("dati/configs")).isDir());
        QVERIFY(reporter.texts.isEmpty());
        // The comparison is exact: another spelling is looked for as a file.
        QVERIFY(!shown(LoadCfg(tmp.folder, "(Nessuna)"), target, reporter));
        QCOMPARE(reporter.texts.size(), 1);
    }

    void namesThatLeaveTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        // Each name holds a path separator, a drive colon or a dot-dot, is a lone dot, or is
        // empty, and each must be refused.
        QTest::newRow("parent") << "../FUORI";
        QTest::newRow("two levels") << "../../FUORI";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("dot") << ".";
        QTest::newRow("inner dot dot") << "a..b";
        QTest::newRow("slash") << "sub/INTERNA";
        QTest::newRow("backslash") << "sub\\INTERNA";
        QTest::newRow("absolute") << "/tmp/FUORI";
        QTest::newRow("drive") << "C:FUORI";
        QTest::newRow("empty") << "";
    }
    void namesThatLeaveTheFolderAreRefused()
    {
        QFETCH(QString, name);
        TempProgramFolder tmp;
        // Valid files where each name would lead, so that only the refusal stops them.
        for (const char *p :
             {"dati/FUORI.cfg", "FUORI.cfg", "dati/configs/sub/INTERNA.cfg", "dati/configs/sub\\INTERNA.cfg",
              "dati/configs/a..b.cfg", "dati/configs/.cfg", "dati/configs/C:FUORI.cfg"})
            QVERIFY(tmp.write(p, crLf(kFornoA)));
        RecordingReporter reporter;
        CfgInfo target = sentinel();
        // The refusal uses the not-exists text, the same one an absent file gets.
        QVERIFY(!shown(LoadCfg(tmp.folder, name), target, reporter));
        QCOMPARE(target, sentinel());
        QCOMPARE(reporter.texts,
                 QStringList{"ATTENZIONE\r\nLa configurazione selezionata non esiste!  \r\n"});
    }

    void folderFailureIsASystemReport()
    {
        TempProgramFolder tmp;
        // A plain file named dati blocks creation of the configs folder.
        QVERIFY(tmp.write("dati", "un file, non una cartella"));
        RecordingReporter reporter;
        CfgInfo target = sentinel();
        QVERIFY(!shown(LoadCfg(tmp.folder, "(nessuna)"), target, reporter));
        QCOMPARE(target, sentinel());
        QCOMPARE(reporter.texts.size(), 1);
        // A folder failure gives a system report that ends in a blank and CR LF, distinct from the
        // ATTENZIONE warnings.
        QVERIFY(reporter.texts.at(0).endsWith(" \r\n"));
        QVERIFY(!reporter.texts.at(0).startsWith("ATTENZIONE"));
        CfgListing listing;
        // Listing fails the same way, leaving the listing empty and adding a second report.
        QVERIFY(!shown(ListCfgFiles(tmp.folder), listing, reporter));
        QVERIFY(listing.names.isEmpty());
        QCOMPARE(reporter.texts.size(), 2);
    }

    void listingOffersWhatLoadCfgCanLoad()
    {
        TempProgramFolder tmp;
        // Only names ending in a lower-case .cfg are expected to be listed. Other extensions,
        // other case, (nessuna), stems containing "..", a bare "cfg" and files inside sub are left
        // out.
        for (const char *p : {"b.cfg", "A.cfg", "c.CFG", "d.Cfg", "note.txt", "x.cfg.cfg", "(nessuna).cfg",
                              "...cfg", "a..b.cfg", "cfg", "sub/e.cfg", "Zeta.cfg", "\u00E8lite.cfg"})
            QVERIFY(tmp.write(QString::fromUtf8("dati/configs/") + QString::fromUtf8(p), crLf(kFornoA)));
        // A folder whose name ends in .cfg must not be listed.
        QVERIFY(QDir(tmp.path("dati/configs")).mkdir("cartella.cfg"));
        QVERIFY(tmp.write(QStringLiteral("dati/configs/\u4E2D.cfg"), crLf(kFornoA)));
#ifndef Q_OS_WIN
        // The parameter file's one line could not hold these names.
        QVERIFY(tmp.write(QStringLiteral("dati/configs/due\nrighe.cfg"), crLf(kFornoA)));
        QVERIFY(tmp.write(QStringLiteral("dati/configs/ritorno\r.cfg"), crLf(kFornoA)));
#endif
        RecordingReporter reporter;
        CountingPump pump;
        CfgListing listing;
        QVERIFY(shown(ListCfgFiles(tmp.folder, &pump), listing, reporter));
        // The expected order ignores case and places è after Z; fileNames holds the full file
        // names in the same order.
        QCOMPARE(listing.names, (QStringList{"A", "b", "x.cfg", "Zeta", "\u00E8lite"}));
        QCOMPARE(listing.fileNames,
                 (QStringList{"A.cfg", "b.cfg", "x.cfg.cfg", "Zeta.cfg", "\u00E8lite.cfg"}));
        // The listing is expected to call the pump at least once per listed name.
        QVERIFY(pump.yields >= listing.names.size());
        QVERIFY(reporter.texts.isEmpty());
        // Each listed name must load back under that exact name.
        for (const QString &name : listing.names) {
            CfgInfo target;
            QVERIFY2(shown(LoadCfg(tmp.folder, name), target, reporter), qPrintable(name));
            QCOMPARE(target.Name, name);
        }
    }

    void listingCreatesTheFolders()
    {
        TempProgramFolder tmp;
        RecordingReporter reporter;
        CfgListing listing;
        // On a fresh folder the listing succeeds with no names and creates dati/configs.
        QVERIFY(shown(ListCfgFiles(tmp.folder), listing, reporter));
        QVERIFY(listing.names.isEmpty());
        QVERIFY(QFileInfo(tmp.path("dati/configs")).isDir());
        QVERIFY(reporter.texts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCfgFile)
#include "test_cfg_file.moc"
