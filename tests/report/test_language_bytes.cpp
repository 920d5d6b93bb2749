// What machines read never follows the language people read: the recording,
// its events file, the .par files and calorvue-report's JSON, written once
// under Italian and once under English (translations, Qt's texts and the
// default locale installed as a program installs them), are the same bytes.
#include "FakeClock.h"
#include "RecordingReporter.h"
#include "analysis/AlarmRule.h"
#include "analysis/AlarmRulesFile.h"
#include "analysis/RecipeFile.h"
#include "core/SamplingPeriod.h"
#include "files/CsvRecording.h"
#include "files/EventsFile.h"
#include "files/ParamFile.h"
#include "files/RecordingSink.h"
#include "files/UseLanguage.h"
#include "report/ReportRun.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <map>

using namespace calorvue;
using namespace calorvue::test;

namespace {

// Outcomes is indexed by channel number from 1, so texts[0] becomes channel 1's reading. Every
// outcome is marked Good, so each pass writes one full row of the recording with no error cells.
PassRecord passOf(qint64 dueMs, const QStringList &texts)
{
    PassRecord pass;
    pass.DueOffsetMs = dueMs;
    for (int i = 0; i < texts.size(); ++i) {
        pass.Outcomes[i + 1].Channel = i + 1;
        pass.Outcomes[i + 1].Text = texts[i];
        pass.Outcomes[i + 1].Kind = ChannelOutcome::State::Good;
    }
    return pass;
}

// Writes every machine-read file into the program folder, numbers with
// decimals everywhere, and calorvue-report's JSON of the recording into
// report.json. False (and why) when something could not be written.
bool writeEverything(const ProgramFolder &folder, QString *why)
{
    // The logfiles folder is made before anything is saved. The test later expects the recording
    // and its events file under dati/logfiles/SY_.
    QDir().mkpath(folder.logfiles());
    AppSettings settings;
    settings.Cfg.Name = QStringLiteral("FORNO_A");
    settings.Operator = QStringLiteral("OPER1");
    settings.Equipment = QStringLiteral("Forno 3");
    settings.SamplingIndex = 1; // 0,5 s: the time column has decimals
    // calorvue.par is the first machine-read file. Its presence is checked by name after both
    // runs.
    if (FileStatus saved = SaveAppParams(folder, settings); !saved) {
        *why = QStringLiteral("calorvue.par");
        return false;
    }

    // Time comes from the fake clock, advanced 500 ms after each pass. The recording's time column
    // therefore does not depend on the real clock, and both language runs can produce the same
    // bytes.
    FakeClock clock;
    RecordingReporter reporter;
    CsvRecording recording(folder, clock, reporter);
    if (!recording.OpenRecording(settings)) {
        *why = QStringLiteral("recording not opened");
        return false;
    }
    // The session matches the settings above: recording on, a 500 ms period for SamplingIndex 1.
    // Each loop turn then sets the cycle count that the pass's due offset is computed from.
    SessionState session;
    session.IsRecording = true;
    session.SamplingPeriodMs = 500;
    RecordingSink sink(recording, session, reporter);
    for (int cycle = 1; cycle <= 6; ++cycle) {
        session.CycleCount = cycle;
        QStringList texts;
        for (int ch = 1; ch <= 16; ++ch)
            texts << QStringLiteral("+%1").arg(1000.0 + ch * 0.7 + cycle * 0.3, 6, 'f', 1, QLatin1Char('0'));
        sink.passEnded(passOf(DueOffsetMs(session), texts));
        clock.advance(500);
    }
    // The path is taken before CloseRecording. It is needed afterwards for the events file, both
    // report runs and the damaged copy.
    const QString recordingPath = recording.path();
    if (!recording.CloseRecording()) {
        *why = recording.lastError();
        return false;
    }

    // The events file is named after the recording. That is why exactly two dati/logfiles/SY_
    // entries are expected later.
    EventsFileWriter events(recordingPath);
    RecordingEvent alarm;
    // An alarm with fractional time, value and limit. Under Italian these would print with commas
    // if the events writer followed the locale.
    alarm.t = 1.5;
    alarm.kind = RecordingEvent::Kind::Alarm;
    alarm.tc = 3;
    alarm.rule = QStringLiteral("high:3:1002.5:0.5");
    alarm.value = 1003.25;
    alarm.limit = 1002.5;
    RecordingEvent note;
    note.t = 2.5;
    note.kind = RecordingEvent::Kind::Note;
    // Free text holding both separators and a degree sign. It must reach the events file
    // unchanged, whatever language is installed.
    note.text = QStringLiteral("porta aperta, 1.000,5 \u00B0C");
    if (events.write(alarm) != EventsFileWriter::Result::Written ||
        events.write(note) != EventsFileWriter::Result::Written) {
        *why = events.errorString();
        return false;
    }
    events.close();

    // Both rules are parsed together. A refusal fills why, and a save failure fills it too, so the
    // caller's message names the cause.
    const auto rules = analysis::parseAlarmRules(
        {QStringLiteral("high:3:1002.5:0.5:1.5"), QStringLiteral("range:*:4.25")}, why);
    if (!rules || !analysis::saveAlarmRules(folder, *rules, why))
        return false;
    // Every recipe figure has decimals. ricetta.par is later checked for "2.25" in the Italian
    // run.
    analysis::RecipeSettings recipe;
    recipe.setpoint = 1002.5;
    recipe.band = 2.25;
    recipe.hold = 1.5;
    recipe.maxRange = 12.5;
    recipe.max3Sigma = 7.75;
    if (!analysis::saveRecipe(folder, recipe, why))
        return false;

    QByteArray json;
    QString messages;
    // runReport is called as the command line would be. The JSON goes through the first callback
    // and the human messages through the second. Only an empty JSON counts as failure here,
    // because the exit status can reflect the verdict rather than a write error.
    const int status = report::runReport(
        {QStringLiteral("--setpoint"), QStringLiteral("1002.5"), QStringLiteral("--band"),
         QStringLiteral("2.25"), QStringLiteral("--alarm"), QStringLiteral("high:5:1003.5"),
         QStringLiteral("--per-row"), recordingPath},
        [&](const QByteArray &bytes) { json += bytes; }, [&](const QString &text) { messages += text; });
    if (json.isEmpty()) {
        *why = QStringLiteral("no JSON (exit %1): %2").arg(status).arg(messages);
        return false;
    }
    QFile out(folder.file(QStringLiteral("report.json")));
    if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size()) {
        *why = QStringLiteral("report.json");
        return false;
    }
    out.close();

    // A recording with a bad line: its reason is in the JSON (and on stderr,
    // in the language people read).
    QFile recorded(recordingPath);
    if (!recorded.open(QIODevice::ReadOnly)) {
        *why = recordingPath;
        return false;
    }
    QByteArray damaged = recorded.readAll();
    // A "rotta" line is slipped in before the blank line that precedes ORA FINE. That makes one
    // row with a single field, whose reason must appear in damaged.json.
    damaged.replace("\r\n\r\nORA FINE", "\r\nrotta\r\n\r\nORA FINE");
    QFile damagedFile(folder.file(QStringLiteral("damaged.csv")));
    if (!damagedFile.open(QIODevice::WriteOnly) || damagedFile.write(damaged) != damaged.size()) {
        *why = QStringLiteral("damaged.csv");
        return false;
    }
    damagedFile.close();
    QByteArray damagedJson;
    // This run has no options. Its messages are dropped, because only the JSON is compared across
    // languages.
    report::runReport(
        {damagedFile.fileName()}, [&](const QByteArray &bytes) { damagedJson += bytes; },
        [](const QString &) {});
    QFile damagedOut(folder.file(QStringLiteral("damaged.json")));
    if (!damagedOut.open(QIODevice::WriteOnly) || damagedOut.write(damagedJson) != damagedJson.size()) {
        *why = QStringLiteral("damaged.json");
        return false;
    }
    return true;
}

// Every file under the folder by its path inside it.
std::map<QString, QByteArray> filesIn(const QString &root)
{
    // A std::map keeps files sorted by their path relative to the root. Both runs then iterate in
    // the same order, and a file that cannot be opened is simply absent.
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files[QDir(root).relativeFilePath(path)] = f.readAll();
    }
    return files;
}

} // namespace

class LanguageBytesTest : public QObject
{
    Q_OBJECT
private slots:
    void machineReadFilesAreTheSameInEveryLanguage()
    {
        // Index 0 holds the Italian run, index 1 the English one. Each maps relative path to
        // bytes.
        std::map<QString, QByteArray> written[2];
        const Language languages[] = {Language::Italian, Language::English};
        QString decimalPoints;
        for (int i = 0; i < 2; ++i) {
            // Installing the language also sets the default locale. Its decimal point is collected
            // to prove the runs really differed: "," then ".".
            installLanguage(*QCoreApplication::instance(), languages[i]);
            decimalPoints += QLocale().decimalPoint();
            // Each language writes into its own fresh folder, so nothing carries over. Relative
            // paths still match between the two runs.
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            QString why;
            QVERIFY2(writeEverything(ProgramFolder(dir.path()), &why), qPrintable(why));
            written[i] = filesIn(dir.path());
        }
        // The languages really differ in what people read.
        QCOMPARE(decimalPoints, QStringLiteral(",."));

        // Names come from the Italian run. Every expected machine-read file must be among them.
        QStringList names;
        for (const auto &[name, bytes] : written[0])
            names << name;
        for (const QString &name :
             {QStringLiteral("calorvue.par"), QStringLiteral("allarmi.par"), QStringLiteral("ricetta.par"),
              QStringLiteral("report.json"), QStringLiteral("damaged.json")})
            QVERIFY2(names.contains(name), qPrintable(names.join(QLatin1Char(' '))));
        QCOMPARE(names.filter(QStringLiteral("dati/logfiles/SY_")).size(), 2); // the recording and its events
        // Names are checked in both directions, so neither run can have a file the other lacks.
        // Every Italian file must be non-empty and byte-equal to its English twin, and on a
        // mismatch both are shown.
        for (const auto &[name, bytes] : written[1])
            QVERIFY2(written[0].count(name), qPrintable(name));
        for (const auto &[name, bytes] : written[0]) {
            QVERIFY2(written[1].count(name), qPrintable(name));
            QVERIFY2(!bytes.isEmpty(), qPrintable(name));
            QVERIFY2(written[1][name] == bytes,
                     qPrintable(name + QStringLiteral(":\n") + QString::fromLatin1(bytes) +
                                QStringLiteral("\n--- in English ---\n") +
                                QString::fromLatin1(written[1][name])));
        }
        // Decimal points where machines read them, in the Italian run too.
        const QByteArray json = written[0][QStringLiteral("report.json")];
        // Under Italian the locale would print "1002,5". Finding "1002.5" shows the JSON ignores
        // the locale.
        QVERIFY2(json.contains("1002.5"), json.constData());
        QVERIFY(written[0][QStringLiteral("ricetta.par")].contains("2.25"));
        // A bad line's reason in the program's own words, in the English run too.
        QVERIFY2(written[1][QStringLiteral("damaged.json")].contains(
                     "\"reason\":\"1 campi invece del tempo e di 16 canali\""),
                 written[1][QStringLiteral("damaged.json")].constData());
    }
};

// QTEST_GUILESS_MAIN sets up a QCoreApplication, which is the instance installLanguage is given.
QTEST_GUILESS_MAIN(LanguageBytesTest)
#include "test_language_bytes.moc"
