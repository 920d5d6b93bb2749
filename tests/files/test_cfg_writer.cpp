// Configurations written by the editor: what LoadCfg reads back, what is
// refused before saving, names that would leave the folder or clash, and a
// damaged file opened for editing.
#include "RecordingReporter.h"
#include "ShownResult.h"
#include "TempProgramFolder.h"
#include "files/CfgFile.h"
#include "files/CfgFileWriter.h"

#include <QDir>
#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {

// Builds a CfgInfo from a channel-ordered list: places[i] becomes MapPos[i + 1]. A channel is
// InUse only when its place is at least 1 and its number is within TcCount. Example: count 8 with
// {1, 0, 3, 0, ...} leaves channels 2, 4, 6 and 8 off. Count 2 with four places keeps places on
// channels 3 and 4, but they are not in use.
CfgInfo make(const QString &name, const QString &type, int count, const QList<int> &places)
{
    CfgInfo cfg;
    cfg.Name = name;
    cfg.TcType = type;
    cfg.TcCount = qint16(count);
    for (qsizetype i = 0; i < places.size(); ++i)
        cfg.MapPos[int(i) + 1] = qint16(places[i]);
    // Runs after every place is set, so InUse always agrees with the final MapPos and TcCount.
    for (int n = 1; n <= kChannelCount; ++n)
        cfg.InUse[n] = cfg.MapPos[n] >= 1 && n <= cfg.TcCount;
    return cfg;
}

} // namespace

class TestCfgWriter : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<CfgInfo>("cfg");
        // Twelve counted channels, channels 13 to 15 at place 0, and a place on channel 16 that
        // lies outside the count but must still come back.
        QTest::newRow("the worked example")
            << make("FORNO_A", "K", 12, {1, 2, 3, 5, 7, 9, 12, 14, 16, 21, 25, 40, 0, 0, 0, 38});
        QTest::newRow("one channel") << make("uno", "T", 1, {20});
        // Sixteen is the largest count accepted (17 is refused below), and places 1 and 40 are the
        // ends of the accepted range.
        QTest::newRow("sixteen, every place at an end")
            << make("pieno", "N", 16, {1, 40, 2, 39, 3, 38, 4, 37, 5, 36, 6, 35, 7, 34, 8, 33});
        // Zeros inside the count must survive the round trip as channels that are off, not be
        // packed together.
        QTest::newRow("channels off inside the count") << make("buchi", "K", 8, {1, 0, 3, 0, 5, 0, 7, 0});
        // Blanks at both ends and non-ASCII characters must come back unchanged, so neither the
        // writer nor the reader may trim or replace them.
        QTest::newRow("type with blanks and accents")
            << make("\u00E0 caso", " tipo K \u00B0C ", 4, {10, 11, 12, 13});
        QTest::newRow("empty type") << make("vuoto", "", 3, {1, 2, 3});
        QTest::newRow("places above the count") << make("oltre", "J", 2, {1, 2, 3, 4});
    }

    void roundTrip()
    {
        QFETCH(CfgInfo, cfg);
        // The content must pass the check first, so a failure further down is about writing or
        // reading, not about refusal.
        QCOMPARE(cfgContentProblem(cfg), QString());
        TempProgramFolder tmp;
        QString why;
        QVERIFY2(saveCfgFile(tmp.folder, cfg, &why), qPrintable(why));
        // The file is named after the configuration, under dati/configs with a .cfg extension.
        const QByteArray bytes = tmp.read("dati/configs/" + cfg.Name + ".cfg");
        // Eighteen CRLF line ends: TC_TYPE, then TC_COUNT, then one line for each of the 16
        // channels, even when the count is smaller (2 + 16 = 18).
        QCOMPARE(bytes.count("\r\n"), 18);
        QVERIFY(bytes.startsWith("TC_TYPE="));
        CfgInfo back;
        RecordingReporter reporter;
        QVERIFY(shown(LoadCfg(tmp.folder, cfg.Name), back, reporter));
        // The comparison covers InUse as well, so the reader must rebuild it the same way make()
        // does.
        QCOMPARE(back, cfg);
        // Listed under its name, and opened by the editor without a problem.
        const FileResult<CfgListing> listing = ListCfgFiles(tmp.folder);
        QVERIFY(listing && listing->names.contains(cfg.Name));
        const CfgForEditing edit = readCfgForEditing(tmp.folder, cfg.Name);
        // A file produced by the writer must give the editor's reader no problems at all.
        QCOMPARE(edit.problems, QStringList());
        QCOMPARE(edit.cfg, cfg);
    }

    void contentRefused_data()
    {
        QTest::addColumn<CfgInfo>("cfg");
        QTest::addColumn<QString>("problem");
        // Counts outside 1 to 16 are refused; both rows expect the same range text.
        QTest::newRow("count 0") << make("a", "K", 0, {1}) << "da 1 a 16";
        QTest::newRow("count 17") << make("a", "K", 17, {1}) << "da 1 a 16";
        // The list index 1 is channel 2, so the message names TC2.
        QTest::newRow("place 41") << make("a", "K", 2, {1, 41}) << "TC2: la posizione va da 1 a 40";
        QTest::newRow("place -1") << make("a", "K", 2, {-1}) << "TC1: la posizione";
        // Place 5 is used by channels 1 and 3; the message must name both.
        QTest::newRow("two channels on one place") << make("a", "K", 3, {5, 6, 5}) << "TC1 e TC3";
        // A line break in the type would carry a second TC_COUNT line into the file, so it is
        // refused.
        QTest::newRow("type with a line break") << make("a", "K\r\nTC_COUNT=3", 3, {1}) << "a capo";
        QTest::newRow("type with its own key") << make("a", "TC_TYPE=K", 3, {1}) << "TC_TYPE=";
        QTest::newRow("type outside Windows-1252") << make("a", "K \u4E2D", 3, {1}) << "caratteri";
    }

    void contentRefused()
    {
        QFETCH(CfgInfo, cfg);
        QFETCH(QString, problem);
        QVERIFY2(cfgContentProblem(cfg).contains(problem), qPrintable(cfgContentProblem(cfg)));
        TempProgramFolder tmp;
        QString why;
        // Saving runs the same check and returns its text unchanged through why.
        QVERIFY(!saveCfgFile(tmp.folder, cfg, &why));
        QCOMPARE(why, cfgContentProblem(cfg));
        // Every row is named "a", so a.cfg is the one file that must not appear after a refused
        // save.
        QVERIFY(!QFileInfo::exists(tmp.path("dati/configs/a.cfg")));
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem"); // empty: accepted
        QTest::newRow("plain") << "FORNO_B"
                               << "";
        QTest::newRow("with blanks inside") << "forno 3 zona A"
                                            << "";
        QTest::newRow("empty") << ""
                               << "Manca il nome";
        QTest::newRow("blank at the end") << "forno "
                                          << "spazio";
        // The same text the recording header shows for an empty configuration name, so it is
        // refused as a name.
        QTest::newRow("(nessuna)") << "(nessuna)"
                                   << "(nessuna)";
        QTest::newRow("a folder up") << "../fuori"
                                     << "/";
        QTest::newRow("backslash") << "a\\b"
                                   << "\\";
        // This name holds no slash, yet it is refused as leaving the folder.
        QTest::newRow("dots") << ".."
                              << "fuori dalla cartella";
        QTest::newRow("Windows' forbidden") << "a:b"
                                            << ":";
        QTest::newRow("outside Windows-1252") << "forno \u4E2D"
                                              << "caratteri";
        QTest::newRow("clash") << "FORNO_A"
                               << "Esiste gi\u00E0";
        // Clashes are found regardless of case, and the message names the file already on disk.
        QTest::newRow("clash in another case") << "forno_a"
                                               << "FORNO_A.cfg";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        TempProgramFolder tmp;
        // Writes an existing FORNO_A.cfg with cfgFileText before each row, so the clash rows have
        // a file to clash with.
        QVERIFY(tmp.write("dati/configs/FORNO_A.cfg", cfgFileText(make("FORNO_A", "K", 1, {1}))));
        const QString said = cfgNameProblem(tmp.folder, name);
        // An accepted name must give an empty string, not just a text that lacks some fragment.
        if (problem.isEmpty())
            QCOMPARE(said, QString());
        else
            QVERIFY2(said.contains(problem), qPrintable(said));
    }

    // A damaged file shows what could be read and which lines are wrong.
    void damagedFileForEditing()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/configs/rotto.cfg",
                          "TC_TYPE=K\r\nTC_COUNT=x\r\n01=4\r\n02=5\r\n5=7\r\n04=9\r\n"));
        const CfgForEditing edit = readCfgForEditing(tmp.folder, "rotto");
        // A damaged file still counts as existing, so the editor can open it and show what was
        // read.
        QVERIFY(edit.exists);
        QCOMPARE(edit.cfg.TcType, QStringLiteral("K"));
        QCOMPARE(edit.cfg.MapPos[1], qint16(4));
        QCOMPARE(edit.cfg.MapPos[2], qint16(5));
        // Channel 3's line was the malformed one, so its place stays 0.
        QCOMPARE(edit.cfg.MapPos[3], qint16(0));
        QCOMPARE(edit.cfg.MapPos[4], qint16(9));
        const QString all = edit.problems.join('\n');
        QVERIFY2(all.contains("riga 2:"), qPrintable(all));
        QVERIFY2(all.contains("riga 5: \"5=7\""), qPrintable(all));
        QVERIFY2(all.contains("riga 7: manca la riga del canale 05"), qPrintable(all));
        QVERIFY2(all.contains("riga 18: manca la riga del canale 16"), qPrintable(all));
        QVERIFY(!readCfgForEditing(tmp.folder, "assente").exists);
    }

    void deleting()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/configs/via.cfg", cfgFileText(make("via", "K", 1, {1}))));
        QString why;
        // Deletion takes a name, not a path; the folder and extension are added by deleteCfgFile.
        QVERIFY(deleteCfgFile(tmp.folder, "via", &why));
        QVERIFY(!QFileInfo::exists(tmp.path("dati/configs/via.cfg")));
        // Deleting again fails and must say why.
        QVERIFY(!deleteCfgFile(tmp.folder, "via", &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(tmp.write("keep.cfg", "x"));
        // From dati/configs, two levels up plus .cfg is keep.cfg at the program folder's root, so
        // this name must be refused and that file left in place.
        QVERIFY(!deleteCfgFile(tmp.folder, "../../keep", &why));
        QVERIFY(QFileInfo::exists(tmp.path("keep.cfg")));
    }
};

QTEST_GUILESS_MAIN(TestCfgWriter)
#include "test_cfg_writer.moc"
