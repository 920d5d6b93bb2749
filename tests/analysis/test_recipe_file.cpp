/*
 * Tests how a recipe is stored as a file. formatRecipe turns RecipeSettings into one KEY=value
 * line per field, each ended with CR LF. parseRecipe turns bytes back into a RecipeLoad that holds
 * the settings and a note. loadRecipe and saveRecipe do the same work against a program folder
 * made by TempProgramFolder. The data slots pair bytes either with the settings they must give or
 * with a piece of text the note must contain. Every damaged case expects the empty RecipeSettings,
 * so a note never comes with part of a recipe.
 */
#include "TempProgramFolder.h"
#include "analysis/RecipeFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace calorvue;
using namespace calorvue::analysis;
using namespace calorvue::test;

// Registers RecipeSettings with Qt's meta-type system, so it can serve as a QTest data column type
// and be read back with QFETCH.
Q_DECLARE_METATYPE(calorvue::analysis::RecipeSettings)

namespace {

// The known-good file shared by the writing, loading and random-damage tests. It holds all five
// keys in a fixed order, and every line ends with CR LF, including the last.
const QByteArray
    kFull("SETPOINT=150\r\nBANDA=1.5\r\nMANTENIMENTO=60\r\nESCURSIONE_MAX=2\r\nTRE_SIGMA_MAX=0.9\r\n");
// The same recipe as kFull, field for field, in RecipeSettings order: setpoint, band, hold,
// maxRange, max3Sigma.
const RecipeSettings kFullSettings{150, 1.5, 60, 2, 0.9};
// kRecipeFileName is a char string. It is converted once here, because the folder helpers and the
// note checks work on QString.
const QString kFileName = QString::fromLatin1(kRecipeFileName);

} // namespace

class TestRecipeFile : public QObject
{
    Q_OBJECT
private slots:
    void writtenBytes()
    {
        // Besides the bytes, this fixes the key order and the CR LF line ends.
        QCOMPARE(formatRecipe(kFullSettings), kFull);
        // A field that is not given still writes its key with nothing after "=", so even an empty
        // recipe has all five lines.
        QCOMPARE(formatRecipe(RecipeSettings{}),
                 QByteArray("SETPOINT=\r\nBANDA=\r\nMANTENIMENTO=\r\nESCURSIONE_MAX=\r\nTRE_SIGMA_MAX=\r\n"));
        // Written with "." whatever the regional format, and never with an exponent.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The Italian default locale uses a comma as decimal mark, yet the expected bytes use ".".
        // So formatRecipe must not format through the default locale. 100000 must come out without
        // an exponent or grouping, and 0.123456789 must keep all nine decimals.
        const QByteArray bytes = formatRecipe(RecipeSettings{-0.5, 0.05, 100000, std::nullopt, 0.123456789});
        // The default is restored before the comparison, so a failing QCOMPARE cannot leave
        // Italian as the default for later slots.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(bytes, QByteArray("SETPOINT=-0.5\r\nBANDA=0.05\r\nMANTENIMENTO=100000\r\nESCURSIONE_MAX=\r\n"
                                   "TRE_SIGMA_MAX=0.123456789\r\n"));
    }

    // Each row is one RecipeSettings that must come back unchanged, and with no note, after a trip
    // through formatRecipe and then parseRecipe.
    void readsBack_data()
    {
        QTest::addColumn<RecipeSettings>("settings");
        const auto none = std::nullopt;
        QTest::newRow("full") << kFullSettings;
        QTest::newRow("empty") << RecipeSettings{};
        // Limits given without a setpoint or band. The 1372 here is a 3σ limit, not a setpoint.
        QTest::newRow("limits only") << RecipeSettings{none, none, none, 0.1, 1372};
        // -270 is the lowest setpoint the settings checks accept, and a hold of 0 is allowed.
        QTest::newRow("ends of the setpoint") << RecipeSettings{-270, 0.1, 0, none, none};
        // 0.1 + 0.2 and 1.0 / 3.0 have no short decimal form. Exact equality after the round trip
        // requires the writer to put out enough digits to get back the very same double.
        QTest::newRow("awkward doubles") << RecipeSettings{1372, 0.1 + 0.2, 1.0 / 3.0, 1e-7, 123456.789};
    }
    void readsBack()
    {
        QFETCH(RecipeSettings, settings);
        const RecipeLoad load = parseRecipe(formatRecipe(settings));
        // QVERIFY2 prints the note itself when the check fails, so the message shows why the read
        // was refused.
        QVERIFY2(load.note.isEmpty(), qPrintable(load.note));
        QCOMPARE(load.settings, settings);
    }

    // What a hand-edited file may hold and still be read.
    void forgivingReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<RecipeSettings>("settings");
        const auto none = std::nullopt;
        // A lone LF is accepted as a line end, as well as CR LF.
        QTest::newRow("lone LF") << QByteArray("SETPOINT=150\nBANDA=1\n")
                                 << RecipeSettings{150, 1, none, none, none};
        // The last line may end without any line break.
        QTest::newRow("no final line end")
            << QByteArray("ESCURSIONE_MAX=2") << RecipeSettings{none, none, none, 2, none};
        // Blank lines are skipped and spaces around keys and values are trimmed. "1,5" is read as
        // 1.5, so the reader accepts a comma decimal mark even though the writer puts out ".".
        QTest::newRow("blank lines and blanks") << QByteArray("\r\n  BANDA = 1,5 \r\n\r\nSETPOINT= 150\r\n")
                                                << RecipeSettings{150, 1.5, none, none, none};
        // Keys are matched without regard to case.
        QTest::newRow("lower-case keys")
            << QByteArray("setpoint=20\r\nbanda=2\r\n") << RecipeSettings{20, 2, none, none, none};
        // A key that does not appear leaves its field as nullopt, and no note is given.
        QTest::newRow("keys missing")
            << QByteArray("TRE_SIGMA_MAX=1\r\n") << RecipeSettings{none, none, none, none, 1};
        // Empty input gives the empty recipe with no note. Damaged input gives the empty recipe
        // with a note.
        QTest::newRow("zero bytes") << QByteArray() << RecipeSettings{};
    }
    void forgivingReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(RecipeSettings, settings);
        const RecipeLoad load = parseRecipe(bytes);
        QVERIFY2(load.note.isEmpty(), qPrintable(load.note));
        QCOMPARE(load.settings, settings);
    }

    // A damaged file gives the empty recipe and a note naming the line or the
    // reason: half a recipe is never used.
    void damagedGivesDefaultsAndNote_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // This text is looked for in the note without regard to case (see
        // damagedGivesDefaultsAndNote).
        QTest::addColumn<QString>("notePart");
        // A line with no "=" is refused, and the note counts lines from 1: the second line gives
        // "riga 2".
        QTest::newRow("no equals") << QByteArray("SETPOINT=150\r\nBANDA 1\r\n") << "riga 2";
        QTest::newRow("unknown key") << QByteArray("SETPOINT=150\r\nBANDA=1\r\nCOLORE=3\r\n")
                                     << "riga 3: voce sconosciuta";
        // A key given twice is refused even though both values are valid on their own.
        QTest::newRow("repeated key")
            << QByteArray("SETPOINT=150\r\nBANDA=1\r\nBANDA=2\r\n") << "riga 3: BANDA ripetuto";
        QTest::newRow("letters") << QByteArray("SETPOINT=abc\r\nBANDA=1\r\n")
                                 << "riga 1: SETPOINT non è un numero";
        // Exponent notation is refused, although "1e2" is a valid double literal.
        QTest::newRow("exponent") << QByteArray("SETPOINT=1e2\r\nBANDA=1\r\n") << "riga 1";
        // A band must be greater than 0.
        QTest::newRow("band zero") << QByteArray("SETPOINT=150\r\nBANDA=0\r\n") << "banda";
        // 2000 is above the setpoint's upper end, and the note quotes that end, 1372.
        QTest::newRow("setpoint out of range") << QByteArray("SETPOINT=2000\r\nBANDA=1\r\n") << "1372";
        QTest::newRow("negative hold")
            << QByteArray("SETPOINT=150\r\nBANDA=1\r\nMANTENIMENTO=-1\r\n") << "negativo";
        // This check and the next are on the whole recipe, not on one line: a band needs a
        // setpoint, and so does a hold.
        QTest::newRow("band alone") << QByteArray("BANDA=1\r\n") << "setpoint";
        QTest::newRow("hold alone") << QByteArray("MANTENIMENTO=10\r\n") << "mantenimento";
        // 400 nines overflow a double. The value is refused as not a number instead of being read
        // as infinity.
        QTest::newRow("huge number") << QByteArray("ESCURSIONE_MAX=") + QByteArray(400, '9') << "numero";
        // The explicit length makes QByteArray keep the bytes after the NUL instead of stopping at
        // it. The literal is split so the "0" that follows the NUL is not swallowed into the
        // escape sequence.
        QTest::newRow("NUL inside") << QByteArray("SETPOINT=15\0"
                                                  "0\r\nBANDA=1\r\n",
                                                  23)
                                    << "riga 1";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "riga 1";
    }
    void damagedGivesDefaultsAndNote()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notePart);
        const RecipeLoad load = parseRecipe(bytes);
        // The settings must be exactly the empty recipe: whatever valid lines came before the
        // damage are dropped as well.
        QCOMPARE(load.settings, RecipeSettings{});
        QVERIFY2(load.note.contains(notePart, Qt::CaseInsensitive), qPrintable(load.note));
    }

    // Random damage to a good file: never a crash, and either a whole recipe
    // that passes every check or the empty one with a note.
    void randomDamageNeverHalfReads()
    {
        // The fixed seed makes the 3000 rounds repeatable, so a failing input can be reproduced.
        QRandomGenerator rng(20261212);
        // The alphabet mixes digits, signs, separators, key letters, line-end bytes, a NUL and
        // high bytes, so edits can yield near-valid lines as well as garbage.
        static const char kAlphabet[] = "0123456789.,-+=eE \r\n\t\0SETPOINTBANDAMX_\xff\x80";
        // The embedded NUL is one of the damages: count the bytes, not up to it.
        const QByteArray alphabet(kAlphabet, sizeof kAlphabet - 1);
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = kFull;
            // Each round makes 1 to 6 edits to a fresh copy of kFull.
            const int edits = 1 + int(rng.bounded(6));
            for (int e = 0; e < edits; ++e) {
                // at may equal the size: an insert there appends, an overwrite is skipped, and a
                // remove past the end changes nothing.
                const int at = int(rng.bounded(bytes.size() + 1));
                const char c = alphabet.at(int(rng.bounded(alphabet.size())));
                // There are three kinds of damage: insert one byte, overwrite one byte, or delete
                // 1 to 4 bytes.
                switch (rng.bounded(3)) {
                case 0:
                    bytes.insert(at, c);
                    break;
                case 1:
                    // When at equals the size there is no byte to overwrite.
                    if (at < bytes.size())
                        bytes[at] = c;
                    break;
                default:
                    bytes.remove(at, 1 + int(rng.bounded(4)));
                    break;
                }
            }
            const RecipeLoad load = parseRecipe(bytes);
            if (load.note.isEmpty()) {
                // A read with no note must also pass settingsProblem, so parseRecipe keeps the
                // same rules as the editor. The input is printed percent-encoded so that NULs and
                // control bytes show in the failure message.
                QVERIFY2(settingsProblem(load.settings).isEmpty(), bytes.toPercentEncoding().constData());
                // What was read is written back and read again the same.
                QCOMPARE(parseRecipe(formatRecipe(load.settings)).settings, load.settings);
            } else {
                // Any note means the whole recipe is dropped.
                QCOMPARE(load.settings, RecipeSettings{});
            }
        }
    }

    void loadFromProgramFolder()
    {
        // Each folder slot makes its own temporary program folder, so one test's files never meet
        // another's.
        TempProgramFolder tmp;
        // No file yet: the empty recipe, nothing to say, and no file made.
        RecipeLoad load = loadRecipe(tmp.folder);
        QCOMPARE(load.settings, RecipeSettings{});
        QVERIFY(load.note.isEmpty());
        // Loading a missing file must not create it.
        QVERIFY(!QFile::exists(tmp.path(kFileName)));

        QVERIFY(tmp.write(kFileName, kFull));
        load = loadRecipe(tmp.folder);
        QCOMPARE(load.settings, kFullSettings);
        QVERIFY(load.note.isEmpty());

        // Damaged: the note names the file, and the file is left as it was.
        const QByteArray damaged("SETPOINT=150\r\nBANDA=zero\r\n");
        QVERIFY(tmp.write(kFileName, damaged));
        load = loadRecipe(tmp.folder);
        QCOMPARE(load.settings, RecipeSettings{});
        QVERIFY2(load.note.contains(kFileName) && load.note.contains(QStringLiteral("riga 2")),
                 qPrintable(load.note));
        // Loading a damaged file leaves its bytes untouched.
        QCOMPARE(tmp.read(kFileName), damaged);
    }

    void loadOddFiles_data()
    {
        // kind 0 puts a folder where the file should be. kind 1 writes kFull followed by 5000 line
        // feeds.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("notePart");
        QTest::newRow("a folder of that name") << 0 << "non è un file";
        // The extra line feeds would only be blank lines to the parser. This file is refused by
        // its size, not by what it holds.
        QTest::newRow("too large") << 1 << "troppo grande";
    }
    void loadOddFiles()
    {
        QFETCH(int, kind);
        QFETCH(QString, notePart);
        TempProgramFolder tmp;
        if (kind == 0)
            QVERIFY(QDir(tmp.folder.path()).mkdir(kFileName));
        else
            QVERIFY(tmp.write(kFileName, kFull + QByteArray(5000, '\n')));
        const RecipeLoad load = loadRecipe(tmp.folder);
        QCOMPARE(load.settings, RecipeSettings{});
        QVERIFY2(load.note.contains(notePart), qPrintable(load.note));
    }

    void saveReplacesAndLeavesCalorvueParAlone()
    {
        TempProgramFolder tmp;
        // Bytes with NULs in them, given an explicit length so all of them are kept. Only their
        // surviving byte for byte matters here.
        const QByteArray par("FORNO_A\0OPER1\0Forno 3\0"
                             "2\0"
                             "3\0\r\n",
                             28);
        QVERIFY(tmp.write(QStringLiteral("calorvue.par"), par));
        QString error;
        QVERIFY2(saveRecipe(tmp.folder, kFullSettings, &error), qPrintable(error));
        // The saved file holds exactly formatRecipe's bytes for the recipe.
        QCOMPARE(tmp.read(kFileName), kFull);
        // Saving the empty recipe is allowed, and it loads back empty.
        QVERIFY(saveRecipe(tmp.folder, RecipeSettings{}, &error));
        QCOMPARE(loadRecipe(tmp.folder).settings, RecipeSettings{});
        QCOMPARE(tmp.read(QStringLiteral("calorvue.par")), par);
        // Only the two files: nothing left over from the atomic replace.
        QCOMPARE(QDir(tmp.folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // saveRecipe checks the settings before it writes. Both calls are refused, and the file keeps
    // kFull.
    void refusedSettingsAreNeverSaved()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write(kFileName, kFull));
        QString error;
        // A band with no setpoint: the error names the setpoint.
        QVERIFY(!saveRecipe(
            tmp.folder, RecipeSettings{std::nullopt, 1, std::nullopt, std::nullopt, std::nullopt}, &error));
        QVERIFY2(error.contains(QStringLiteral("setpoint")), qPrintable(error));
        // A negative band. Only the result is checked here; the file comparison below covers both
        // refusals.
        QVERIFY(!saveRecipe(tmp.folder, RecipeSettings{150, -1, std::nullopt, std::nullopt, std::nullopt},
                            &error));
        QCOMPARE(tmp.read(kFileName), kFull);
    }

    // The owner gets read and execute rights only, so nothing new can be written into the folder.
    // The save must fail and leave the old file as it was.
    void saveFailureKeepsTheOldFile()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write(kFileName, kFull));
        QFile::setPermissions(tmp.folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QString error;
        const bool saved = saveRecipe(tmp.folder, RecipeSettings{}, &error);
        // Write access is restored before any check can return early, so the folder is writable
        // again whatever the outcome.
        QFile::setPermissions(tmp.folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A process that can write regardless of permissions saves successfully, so the slot is
        // skipped instead of failing.
        if (saved)
            QSKIP("the folder stays writable here (running as root)");
        QVERIFY(!error.isEmpty());
        QCOMPARE(tmp.read(kFileName), kFull);
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRecipeFile)
#include "test_recipe_file.moc"
