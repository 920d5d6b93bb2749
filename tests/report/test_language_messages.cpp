// What the widget-free code tells people follows the language installed:
// English under English, the program's own Italian under Italian (byte for
// byte, the line ends of the boxes' texts included), numbers with the
// language's decimal sign. A bad line keeps the Italian reason for the JSON
// beside the one people read.
#include "analysis/AlarmRule.h"
#include "analysis/Calibration.h"
#include "analysis/RecordingReader.h"
#include "analysis/WindowText.h"
#include "core/SessionMessages.h"
#include "core/WholeFileSave.h"
#include "files/CfgFile.h"
#include "files/CfgFileWriter.h"
#include "files/EventsFile.h"
#include "files/UseLanguage.h"
#include "report/ReportText.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace calorvue;

namespace {

// One row of the message table: a label for failures, a callable that is re-run under each
// language so it reads the current translations, and the two expected texts.
struct Said
{
    const char *what;
    std::function<QString()> text;
    QString italian;
    QString english;
};

// Parses a rule that is expected to be valid. On refusal it yields a default AlarmRule and drops
// the reason.
analysis::AlarmRule rule(const char *text)
{
    QString why;
    return analysis::parseAlarmRule(QString::fromLatin1(text), &why).value_or(analysis::AlarmRule{});
}

// Parses a rule that is expected to be refused, and returns only the refusal text.
QString ruleRefusal(const char *text)
{
    QString why;
    analysis::parseAlarmRule(QString::fromLatin1(text), &why);
    return why;
}

// The bad lines of a recording whose header is fine and whose rows are not.
std::vector<analysis::BadLine> badLinesOf(const QByteArray &rows)
{
    // The header uses the Latin-1 degree byte 0xB0 and 16 columns TC01 to TC16. Channels below 10
    // get a leading zero, so channel 3 becomes "[TC03 °C],".
    QByteArray bytes =
        "DATA,[05 03 2024]\r\nORA INIZIO,[14.32.07]\r\nCAMPIONAMENTO,[500 msec.]\r\nTIME [sec],,";
    for (int c = 1; c <= 16; ++c)
        bytes += "[TC" + QByteArray(c < 10 ? "0" : "") + QByteArray::number(c) +
                 " \xB0"
                 "C],";
    bytes += "\r\n" + rows;
    // The bytes are read from memory through a QBuffer, so no file is needed. A refused header
    // returns no bad lines, which would make the table's row fail.
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    analysis::RecordingReader reader(&device);
    if (!reader.readHeader())
        return {};
    analysis::RecordedRow row;
    // The loop drains every row, because the reader only collects a bad line when it reaches it.
    while (reader.next(&row)) {
    }
    return reader.badLines();
}

// Shown reasons are joined with '|', so the order of the bad lines is compared too.
QString shownReasons(const std::vector<analysis::BadLine> &lines)
{
    QStringList shown;
    for (const analysis::BadLine &b : lines)
        shown << b.shown;
    return shown.join(QLatin1Char('|'));
}

} // namespace

class TestLanguageMessages : public QObject
{
    Q_OBJECT
private slots:
    // Italian is installed after all tests, whatever language the last loop left behind.
    void cleanupTestCase() { installLanguage(*QCoreApplication::instance(), Language::Italian); }

    void messagesFollowTheLanguage()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The first row has 4 fields ("+0", empty, "1", "2"), far short of time plus 16 channels.
        // The second row is complete: TC01 20.0, TC02 "XYZ", and TC03 to TC16 OFF. Only the XYZ
        // cell is reported, so OFF is not an error.
        const QByteArray badRows =
            "+0,,1,2\r\n"
            "+1,,+0020.0,XYZ,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,\r\n";
        // The kind is NotSteady on channel 3 with a spread of 1.26. It prints with one decimal, as
        // 1,3 or 1.3.
        analysis::CalibrationProblem notSteady{analysis::CalibrationProblem::Kind::NotSteady, 3, 1.26};
        // Only the sources differ: the recipe's window against the whole recording. That is enough
        // to trigger the warning that the windows are not of the same kind.
        analysis::WindowInfo recipeWindow, wholeWindow;
        recipeWindow.source = analysis::WindowInfo::Source::Recipe;
        wholeWindow.source = analysis::WindowInfo::Source::Whole;
        const std::vector<Said> table{
            {"verdict pass",
             [] {
                 // A passing verdict with no failed checks.
                 return report::verdictWords(analysis::Verdict{true, {}}).word;
             },
             "CONFORME", "PASS"},
            {"verdict fail",
             [] {
                 return report::verdictWords(analysis::Verdict{false, {}}).word;
             },
             "NON CONFORME", "FAIL"},
            {"verdict without criteria", [] { return report::verdictWords(analysis::Verdict{}).word; },
             "nessun criterio", "no criteria"},
            {"a figure of the report", [] { return report::celsiusText(1234.5678, 2); }, "1234,57 °C",
             "1234.57 °C"},
            {"a time of the report", [] { return report::secondsText(3612.5); }, "1:00:12,5", "1:00:12.5"},
            {"alarm rule in words", [] { return analysis::alarmRuleWords(rule("high:3:250.5")); },
             "Temperatura TC03 oltre 250,5 °C", "Temperature TC03 above 250.5 °C"},
            {"alarm rule refused", [] { return ruleRefusal("high:3:abc"); },
             "Regola «high:3:abc» rifiutata: LIMITE «abc» non è un numero",
             "Rule «high:3:abc» refused: LIMIT «abc» is not a number"},
            {"calibration", [notSteady] { return analysis::calibrationProblemText(notSteady); },
             "TC3: nella finestra i valori variano di 1,3 °C (più di 1 °C): non è una stasi stabile, "
             "scegliere la parte stabile",
             "TC3: the values in the window vary by 1.3 °C (more than 1 °C): not a steady soak, pick the "
             "steady part"},
            {"windows of two kinds",
             [recipeWindow, wholeWindow] { return analysis::windowsDifferText(recipeWindow, wholeWindow); },
             "Attenzione: le due finestre non sono dello stesso tipo. La registrazione è giudicata su solo "
             "il "
             "tratto stabile in banda, il riferimento su tutta la registrazione, rampa compresa: le "
             "differenze "
             "confrontano tratti diversi e non solo le due piastre.",
             "Warning: the two windows are not of the same kind. The recording is judged on only the stable "
             "span in band, the reference on the whole recording, ramp included: the differences compare "
             "different spans, not just the two plates."},
            {"bad lines read", [badRows] { return shownReasons(badLinesOf(badRows)); },
             "4 campi invece del tempo e di 16 canali|cella non valida (contata come errore): TC02 «XYZ»",
             "4 fields instead of the time and 16 channels|invalid cell (counted as an error): TC02 «XYZ»"},
            {"event kind", [] { return eventKindWords(RecordingEvent::Kind::Acknowledged); }, "TACITATO",
             "ACKNOWLEDGED"},
            {"configuration name", [&dir] { return cfgNameProblem(ProgramFolder(dir.path()), QString()); },
             "Manca il nome della configurazione", "The configuration name is missing"},
            {"a configuration refused",
             [&dir] {
                 // No configuration exists in the empty temporary folder, so loading "MANCA"
                 // fails. The box text keeps its \r\n line ends and the two spaces after the
                 // exclamation mark.
                 const FileResult<CfgInfo> cfg = LoadCfg(ProgramFolder(dir.path()), QStringLiteral("MANCA"));
                 return cfg ? QString() : cfg.error().boxText();
             },
             "ATTENZIONE\r\nLa configurazione selezionata non esiste!  \r\n",
             "WARNING\r\nThe selected configuration does not exist!  \r\n"},
            {"not an output", [&dir] { return notAnOutputFile(dir.path()); }, "è una cartella",
             "is a folder"},
            {"message bar", [] { return instrumentNotFoundBarText(); }, "Dispositivo Termodisco non trovato!",
             "Termodisco device not found!"},
            {"message box", [] { return commErrorText(); },
             "Errore di comunicazione con lo strumento di misura!\r\n\r\n1. Spegnere e riaccendere lo "
             "strumento.\r\n\r\n2. Riavviare la lettura delle termocoppie.\r\n",
             "Communication error with the measuring instrument!\r\n\r\n1. Switch the instrument off and on "
             "again.\r\n\r\n2. Restart the thermocouple reading.\r\n"},
        };
        // English runs first and Italian last. Each callable is invoked after its language is
        // installed, so a text fixed at construction would fail one of the two passes.
        for (const Language language : {Language::English, Language::Italian}) {
            QVERIFY(installLanguage(*QCoreApplication::instance(), language));
            for (const Said &s : table) {
                // The expected text is chosen by the language just installed. The comparison is
                // exact, line ends included.
                const QString expected = language == Language::English ? s.english : s.italian;
                const QString text = s.text();
                QVERIFY2(text == expected,
                         qPrintable(QStringLiteral("%1 (%2): \"%3\"")
                                        .arg(QLatin1String(s.what), languageCode(language), text)));
            }
            // What the JSON gives of a bad line never follows the language.
            const std::vector<analysis::BadLine> bad = badLinesOf(badRows);
            // Two bad lines: the short row and the XYZ cell.
            QCOMPARE(bad.size(), std::size_t(2));
            // The first reason stays the program's Italian even under English. That text is the
            // one that goes into the JSON.
            QCOMPARE(bad[0].reason, QStringLiteral("4 campi invece del tempo e di 16 canali"));
        }
    }
};

// The test needs a QCoreApplication instance to install translations into, which
// QTEST_GUILESS_MAIN provides.
QTEST_GUILESS_MAIN(TestLanguageMessages)
#include "test_language_messages.moc"
