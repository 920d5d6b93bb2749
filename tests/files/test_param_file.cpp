/*
 * Tests LoadAppParams and SaveAppParams on calorvue.par. The file is one line of five
 * NUL-terminated Windows-1252 fields (name, operator, equipment, sampling index and port) followed
 * by CR LF. Loading reads only the first line: a line without exactly five NULs gives all
 * defaults, a number out of range resets only its own field, and texts keep their blanks. Saving
 * writes the whole line again, turns line breaks and NULs inside texts into blanks and characters
 * with no Windows-1252 byte into ?, and leaves no other file. Failures of the file system are
 * passed through shown to RecordingReporter and leave the settings as they were.
 */
#include "RecordingReporter.h"
#include "ShownResult.h"
#include "TempProgramFolder.h"
#include "files/ParamFile.h"

#include <QDir>
#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

// Lets AppSettings be a data column; QCOMPARE on two settings relies on its operator==.
Q_DECLARE_METATYPE(calorvue::AppSettings)

namespace {

// The bytes of a literal, NULs included.
template <std::size_t N> QByteArray B(const char (&text)[N])
{
    // N - 1 drops only the literal's closing NUL and keeps the NULs that separate the fields.
    return QByteArray(text, N - 1);
}

// Values that differ from every default, so that a default shows.
AppSettings presetSettings()
{
    // Index 5 and port 9 differ from the defaults 2 and 1, and PRIMA differs from the default name
    // (nessuna).
    AppSettings s;
    s.Cfg.Name = QStringLiteral("PRIMA");
    s.Cfg.TcType = QStringLiteral("J");
    s.Cfg.TcCount = 7;
    s.Operator = QStringLiteral("vecchio");
    s.Equipment = QStringLiteral("vecchia");
    s.SamplingIndex = 5;
    s.CommPort = 9;
    return s;
}

// The length is given explicitly because the bytes contain NULs. FORNO_A takes 8, OPER1 6, Forno 3
// 8, the two numbers 2 each and CR LF 2, which makes 28.
const QByteArray kExample("FORNO_A\0OPER1\0Forno 3\0"
                          "2\0"
                          "3\0\r\n",
                          28);

} // namespace

class TestParamFile : public QObject
{
    Q_OBJECT
private slots:
    // A missing file and a zero-byte file load the same defaults, but only the missing file is
    // then created, holding a single CR LF.
    void missingOrEmptyFileGivesDefaultsAndLeavesOneEmptyLine_data()
    {
        QTest::addColumn<bool>("createEmpty");
        QTest::newRow("missing") << false;
        QTest::newRow("zero bytes") << true;
    }
    void missingOrEmptyFileGivesDefaultsAndLeavesOneEmptyLine()
    {
        QFETCH(bool, createEmpty);
        TempProgramFolder tmp;
        if (createEmpty)
            QVERIFY(tmp.write("calorvue.par", QByteArray()));
        RecordingReporter reporter;
        AppSettings s = presetSettings();
        QVERIFY(shown(LoadAppParams(tmp.folder, s), reporter));
        // The defaults are the name (nessuna), an empty operator and equipment, index 2 and port
        // 1.
        QCOMPARE(s.Cfg.Name, QStringLiteral("(nessuna)"));
        QCOMPARE(s.Operator, QString());
        QCOMPARE(s.Equipment, QString());
        QCOMPARE(s.SamplingIndex, qint16(2));
        QCOMPARE(s.CommPort, qint16(1));
        QCOMPARE(s.Cfg.TcCount, qint16(7)); // only the name comes from this file
        QCOMPARE(tmp.read("calorvue.par"), createEmpty ? QByteArray() : QByteArray("\r\n"));
        QVERIFY(reporter.texts.isEmpty());
    }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("equipment");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("port");
        QTest::newRow("28-byte example") << kExample << "FORNO_A"
                                         << "OPER1"
                                         << "Forno 3" << 2 << 3;
        // Without the NUL after the port the line has only four separators and is rejected whole,
        // so every field, the name included, takes its default.
        QTest::newRow("four NULs") << B("FORNO_A\0OPER1\0Forno 3\0"
                                        "2\0"
                                        "3\r\n")
                                   << "(nessuna)"
                                   << ""
                                   << "" << 2 << 1;
        // An extra NUL is just as bad: even the valid index 4 and port 3 are dropped.
        QTest::newRow("six NULs") << B("FORNO_A\0OPER1\0Forno 3\0"
                                       "4\0"
                                       "3\0\0\r\n")
                                  << "(nessuna)"
                                  << ""
                                  << "" << 2 << 1;
        // Index 0 and index 10 are out of range and become 2, without touching the other fields.
        QTest::newRow("index 0") << B("A\0B\0C\0"
                                      "0\0"
                                      "5\0\r\n")
                                 << "A"
                                 << "B"
                                 << "C" << 2 << 5;
        QTest::newRow("index 10") << B("A\0B\0C\0"
                                       "10\0"
                                       "5\0\r\n")
                                  << "A"
                                  << "B"
                                  << "C" << 2 << 5;
        // Letters, or an empty field, also give index 2.
        QTest::newRow("index x") << B("A\0B\0C\0x\0"
                                      "5\0\r\n")
                                 << "A"
                                 << "B"
                                 << "C" << 2 << 5;
        QTest::newRow("index empty") << B("A\0B\0C\0\0"
                                          "5\0\r\n")
                                     << "A"
                                     << "B"
                                     << "C" << 2 << 5;
        QTest::newRow("index 9, port 16") << B("A\0B\0C\0"
                                               "9\0"
                                               "16\0\r\n")
                                          << "A"
                                          << "B"
                                          << "C" << 9 << 16;
        // Port 0 and port 17 fall back to 1, while 16 is accepted in an earlier row.
        QTest::newRow("port 0") << B("A\0B\0C\0"
                                     "4\0"
                                     "0\0\r\n")
                                << "A"
                                << "B"
                                << "C" << 4 << 1;
        QTest::newRow("port 17") << B("A\0B\0C\0"
                                      "4\0"
                                      "17\0\r\n")
                                 << "A"
                                 << "B"
                                 << "C" << 4 << 1;
        QTest::newRow("port empty") << B("A\0B\0C\0"
                                         "4\0\0\r\n")
                                    << "A"
                                    << "B"
                                    << "C" << 4 << 1;
        // Numbers may carry blanks and a plus sign.
        QTest::newRow("numbers with blanks") << B("A\0B\0C\0 4 \0 +7\0\r\n") << "A"
                                             << "B"
                                             << "C" << 4 << 7;
        // 2.5 rounds to 2 and 3.5 rounds to 4, each to its even neighbour.
        QTest::newRow("fractions round halves to even") << B("A\0B\0C\0"
                                                             "2.5\0"
                                                             "3.5\0\r\n")
                                                        << "A"
                                                        << "B"
                                                        << "C" << 2 << 4;
        // Blanks in texts are kept as written, leading and trailing ones alike.
        QTest::newRow("blanks kept") << B(" A \0 B\0C \0"
                                          "3\0"
                                          "2\0\r\n")
                                     << " A "
                                     << " B"
                                     << "C " << 3 << 2;
        QTest::newRow("only the first line counts") << B("A\0B\0C\0"
                                                         "3\0"
                                                         "2\0\r\nX\0Y\0Z\0"
                                                         "9\0"
                                                         "9\0\r\n")
                                                    << "A"
                                                    << "B"
                                                    << "C" << 3 << 2;
        // No line end is needed; the five NULs are enough.
        QTest::newRow("no line end") << B("A\0B\0C\0"
                                          "3\0"
                                          "2\0")
                                     << "A"
                                     << "B"
                                     << "C" << 3 << 2;
        // The bytes B0 and 80 are read as Windows-1252, giving the degree sign and the euro sign.
        QTest::newRow("Windows-1252 bytes") << B("Forno \xB0\0\x80uro\0C\0"
                                                 "3\0"
                                                 "2\0\r\n")
                                            << "Forno \u00B0"
                                            << "\u20ACuro"
                                            << "C" << 3 << 2;
    }
    void loading()
    {
        QFETCH(QByteArray, bytes);
        TempProgramFolder tmp;
        QVERIFY(tmp.write("calorvue.par", bytes));
        RecordingReporter reporter;
        AppSettings s = presetSettings();
        QVERIFY(shown(LoadAppParams(tmp.folder, s), reporter));
        // QTEST compares each value with the column of that name in the current row.
        QTEST(s.Cfg.Name, "name");
        QTEST(s.Operator, "op");
        QTEST(s.Equipment, "equipment");
        QTEST(int(s.SamplingIndex), "index");
        QTEST(int(s.CommPort), "port");
        // TcType is not stored in this file, so the preset J remains.
        QCOMPARE(s.Cfg.TcType, QStringLiteral("J"));
        QVERIFY(reporter.texts.isEmpty());
        QCOMPARE(tmp.read("calorvue.par"), bytes); // reading never rewrites
    }

    void saving_data()
    {
        QTest::addColumn<AppSettings>("settings");
        QTest::addColumn<QByteArray>("bytes");
        AppSettings example;
        example.Cfg.Name = QStringLiteral("FORNO_A");
        example.Operator = QStringLiteral("OPER1");
        example.Equipment = QStringLiteral("Forno 3");
        example.SamplingIndex = 2;
        example.CommPort = 3;
        QTest::newRow("28-byte example") << example << kExample;
        // Default settings are saved as (nessuna), two empty texts, 2 and 1.
        QTest::newRow("defaults") << AppSettings()
                                  << B("(nessuna)\0\0\0"
                                       "2\0"
                                       "1\0\r\n");
        AppSettings accents = example;
        accents.Operator = QStringLiteral("Jos\u00E9 \u00B0 \u20AC \u4E2D");
        accents.SamplingIndex = 9;
        accents.CommPort = 16;
        // é, ° and € have Windows-1252 bytes; the CJK character has none and is written as ?.
        QTest::newRow("Windows-1252, unknown as ?") << accents
                                                    << B("FORNO_A\0Jos\xE9 \xB0 \x80 ?\0Forno 3\0"
                                                         "9\0"
                                                         "16\0\r\n");
    }
    void saving()
    {
        QFETCH(AppSettings, settings);
        QFETCH(QByteArray, bytes);
        TempProgramFolder tmp;
        RecordingReporter reporter;
        QVERIFY(shown(SaveAppParams(tmp.folder, settings), reporter));
        QCOMPARE(tmp.read("calorvue.par"), bytes);
        QVERIFY(reporter.texts.isEmpty());
    }

    // A line break or NUL inside a text would make the next start reset every
    // setting; written as blanks, the other settings come back.
    void controlCharactersInTextsDoNotBreakTheLine()
    {
        TempProgramFolder tmp;
        RecordingReporter reporter;
        AppSettings s;
        s.Cfg.Name = QStringLiteral("FORNO_A");
        s.Operator = QStringLiteral("OPER\r\n1");
        s.Equipment = QStringLiteral("Forno") + QChar(0) + QStringLiteral("3\n");
        s.SamplingIndex = 7;
        s.CommPort = 5;
        QVERIFY(shown(SaveAppParams(tmp.folder, s), reporter));
        // CR and LF each become one blank, so OPER\r\n1 becomes OPER with two blanks before 1; in
        // the equipment the NUL and the LF each become one blank.
        QCOMPARE(tmp.read("calorvue.par"), B("FORNO_A\0OPER  1\0Forno 3 \0"
                                             "7\0"
                                             "5\0\r\n"));
        // Reading back into the preset values proves that every field came from the file, blanks
        // included.
        AppSettings back = presetSettings();
        QVERIFY(shown(LoadAppParams(tmp.folder, back), reporter));
        QCOMPARE(back.Cfg.Name, s.Cfg.Name);
        QCOMPARE(back.Operator, QStringLiteral("OPER  1"));
        QCOMPARE(back.Equipment, QStringLiteral("Forno 3 "));
        QCOMPARE(back.SamplingIndex, qint16(7));
        QCOMPARE(back.CommPort, qint16(5));
        QVERIFY(reporter.texts.isEmpty());
    }

    void savingTwiceKeepsOnlyTheLatestLineAndNoTemporaryFile()
    {
        TempProgramFolder tmp;
        // An existing line, which the save replaces rather than appends to.
        QVERIFY(tmp.write("calorvue.par", "\r\n"));
        RecordingReporter reporter;
        AppSettings s;
        s.Cfg.Name = QStringLiteral("FORNO_A");
        QVERIFY(shown(SaveAppParams(tmp.folder, s), reporter));
        s.Operator = QStringLiteral("OPER1");
        s.CommPort = 4;
        QVERIFY(shown(SaveAppParams(tmp.folder, s), reporter));
        // Only the second save remains, with its unset equipment empty and its index at the
        // default 2.
        QCOMPARE(tmp.read("calorvue.par"), B("FORNO_A\0OPER1\0\0"
                                             "2\0"
                                             "4\0\r\n"));
        // QDir::Hidden makes sure a leftover hidden temporary file would also show.
        QCOMPARE(QDir(tmp.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"calorvue.par"});

        AppSettings back = presetSettings();
        QVERIFY(shown(LoadAppParams(tmp.folder, back), reporter));
        QCOMPARE(back.Cfg.Name, s.Cfg.Name);
        QCOMPARE(back.Operator, s.Operator);
        QCOMPARE(back.CommPort, s.CommPort);
        QVERIFY(reporter.texts.isEmpty());
    }

    void fileSystemFailuresAreReportedAndLeaveSettings()
    {
        // A folder where the file should be: it can be neither read nor replaced.
        TempProgramFolder tmp;
        // A folder named calorvue.par blocks both reading and replacing the file.
        QVERIFY(QDir(tmp.folder.path()).mkdir("calorvue.par"));
        RecordingReporter reporter;
        AppSettings s = presetSettings();
        QVERIFY(!shown(LoadAppParams(tmp.folder, s), reporter));
        // A failed load changes no setting.
        QCOMPARE(s, presetSettings());
        QVERIFY(!shown(SaveAppParams(tmp.folder, s), reporter));
        QCOMPARE(reporter.texts.size(), 2);
        for (const QString &text : reporter.texts) {
            // Each report ends in exactly one space before CR LF and has some text before that.
            QVERIFY2(text.endsWith(" \r\n") && !text.endsWith("  \r\n") && text.size() > 3, qPrintable(text));
            // These are system messages, not ATTENZIONE warnings.
            QVERIFY(!text.startsWith("ATTENZIONE"));
        }
        // The failed save did not remove the folder that was in the way.
        QVERIFY(QFileInfo(tmp.path("calorvue.par")).isDir());
    }

    void missingProgramFolderIsReported()
    {
        TempProgramFolder tmp;
        // A program folder that does not exist, so load and save each fail with one report.
        const ProgramFolder gone(tmp.path("non-esiste"));
        RecordingReporter reporter;
        AppSettings s = presetSettings();
        QVERIFY(!shown(LoadAppParams(gone, s), reporter));
        QVERIFY(!shown(SaveAppParams(gone, s), reporter));
        QCOMPARE(reporter.texts.size(), 2);
        QCOMPARE(s, presetSettings());
    }
};

QTEST_GUILESS_MAIN(TestParamFile)
#include "test_param_file.moc"
