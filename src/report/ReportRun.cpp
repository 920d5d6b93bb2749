/*
 * Turns parsed report options into a finished report. It analyses the recording and an optional
 * reference, reads the recording's events and, when asked, calibrates against the offsets in
 * force. It then writes the JSON to the caller's sink, then each requested file, then the
 * calibrated offsets. Problems go through one callback instead of ending the run, so later outputs
 * are still tried and the exit status sums them up. runReport wraps makeReport for the command
 * line and turns each problem into one prefixed stderr line.
 */
#include "report/ReportRun.h"

#include "core/WholeFileSave.h"
#include "files/CfgFile.h"
#include "files/OffsetFileWriter.h"
#include "files/OffsetsInForce.h"
#include "report/ReportJson.h"
#include "report/ReportOptions.h"
#include "report/ReportOutputs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace calorvue::report {

// Walks up from the recording's folder, which must be named exactly "logfiles" inside one named
// "dati", and returns the folder above that. For example /p/dati/logfiles/a.log gives /p, while
// /p/logs/a.log gives an empty string.
QString programFolderOf(const QString &recording)
{
    const QDir logfiles = QFileInfo(recording).absoluteDir();
    QDir dati = logfiles;
    // The name test runs first, and cdUp moves dati only when it succeeds, so a folder with no
    // parent gives an empty string instead of a wrong path.
    if (logfiles.dirName() != QLatin1String("logfiles") || !dati.cdUp() ||
        dati.dirName() != QLatin1String("dati"))
        return QString();
    QDir program = dati;
    return program.cdUp() ? program.absolutePath() : QString();
}

namespace {

// The configuration that places the channels on the map, or why there is none.
MapConfiguration mapConfiguration(const ReportOptions &o, const ReportData &d)
{
    MapConfiguration map;
    // A configuration named in the options overrides the one the recording's header names.
    const QString name = o.config.value_or(d.header.configuration);
    if (name.isEmpty() || name == kNoCfgName) {
        map.why = QCoreApplication::translate("ReportRun", "la registrazione non ha una configurazione");
        return map;
    }
    // An explicit --dir wins; otherwise the folder is worked out from where the recording sits.
    const QString dir = o.dir.isEmpty() ? programFolderOf(o.recording) : o.dir;
    if (dir.isEmpty()) {
        map.why =
            QCoreApplication::translate("ReportRun", "cartella del programma sconosciuta (usare --dir)");
        return map;
    }
    FileResult<CfgInfo> cfg = LoadCfg(ProgramFolder(dir), name);
    if (!cfg) {
        // One line for stderr: the reason without the message box's line ends.
        map.why = name + QStringLiteral(": ") + cfg.error().reason().simplified();
        return map;
    }
    // The map takes ownership of the loaded configuration; callers test map.cfg to tell success
    // from map.why.
    map.cfg = std::move(*cfg);
    return map;
}

// Whether path names the same file as one of the inputs, which an output must
// never replace.
bool isInput(const QString &path, const ReportOptions &o)
{
    // canonicalFilePath resolves relative spellings and links, so another path to an input still
    // matches; for a file that does not exist it is empty.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return false; // not there yet: not an input
    // The reference is empty when none was given, and it is skipped then.
    for (const QString &input : {o.recording, o.reference})
        if (!input.isEmpty() && QFileInfo(input).canonicalFilePath() == target)
            return true;
    return false;
}

// The recording's bad lines for stderr: how many, and the first.
QString badLinesText(const ReportData &d)
{
    QString text = d.badLineCount == 1
                       ? QCoreApplication::translate("ReportRun", "%1: 1 riga non valida").arg(d.fileName)
                       : QCoreApplication::translate("ReportRun", "%1: %2 righe non valide")
                             .arg(d.fileName)
                             .arg(d.badLineCount);
    if (!d.badLines.empty())
        text += QCoreApplication::translate("ReportRun", ", la prima alla riga %1: %2")
                    .arg(d.badLines.front().line)
                    .arg(d.badLines.front().shown);
    return text;
}

// The offsets in force while the soak was recorded: --offsets, else the
// program folder's offset file if it was last changed before the recording
// started. Empty (with *why) when they are not known.
std::optional<ChannelTable<double>> offsetsInForce(const ReportOptions &o, const ReportData &d, QString *why)
{
    OffsetsRead read;
    // A file given with --offsets is read as it is, with no check against the recording's start;
    // its read.why is passed on below.
    if (!o.offsets.isEmpty()) {
        read = readOffsetFileAt(o.offsets);
    } else {
        const QString dir = o.dir.isEmpty() ? programFolderOf(o.recording) : o.dir;
        if (dir.isEmpty()) {
            *why = QCoreApplication::translate(
                "ReportRun", "cartella del programma sconosciuta: gli offset in vigore non sono noti");
        } else {
            // The program folder's offset file counts only if it was changed before the
            // recording's start time taken from the header.
            read = offsetsInForceAt(ProgramFolder(dir).file(QStringLiteral("dati/offset.tcr")),
                                    analysis::recordingStartTime(d.header));
            *why = read.why;
        }
        // The hint to use --offsets is added only on this path, when the offsets stay unknown.
        if (!read.offsets)
            *why += QCoreApplication::translate("ReportRun", " (indicarli con --offsets)");
        return read.offsets;
    }
    *why = read.why;
    return read.offsets;
}

// Writes the new offsets of a calibration to --write-offsets, unless a check
// refuses them; every problem told. False when nothing was written.
bool writeCalibratedOffsets(const ReportOptions &o, const analysis::Calibration &cal,
                            const std::function<void(const ReportProblem &)> &problem)
{
    // When the calibration cannot be written, each of its problems is reported separately, each
    // tied to the --write-offsets file.
    if (!cal.canWrite()) {
        for (const analysis::CalibrationProblem &p : cal.problems)
            problem({std::nullopt, o.writeOffsets,
                     QCoreApplication::translate("ReportRun", "offset non scritti: ") +
                         analysis::calibrationProblemText(p)});
        return false;
    }
    // Writing offsets over the recording or the reference is refused.
    if (isInput(o.writeOffsets, o)) {
        problem({std::nullopt, o.writeOffsets,
                 QCoreApplication::translate("ReportRun", "è un file da leggere, non viene sovrascritto")});
        return false;
    }
    QString backup, why;
    // The current time is passed with the offsets; on failure the save's own reason becomes the
    // problem.
    if (!saveOffsetFile(o.writeOffsets, cal.offsetsToWrite(), QDateTime::currentDateTime(), &backup, &why)) {
        problem({std::nullopt, o.writeOffsets, why});
        return false;
    }
    return true;
}

// One requested file output. Its writer is made before the analysis, so that what the writer needs
// can shape which rows the analysis keeps.
struct Output
{
    OutputKind kind;
    QString path;
    std::unique_ptr<ReportWriter> writer;
};

} // namespace

int makeReport(const ReportOptions &o, const std::function<void(const QByteArray &)> &out,
               const std::function<void(const ReportProblem &)> &problem)
{
    std::vector<Output> outputs;
    // Outputs are made in this fixed order (PDF, chart PNG, map PNG), and only those given a path
    // are made.
    for (auto &[kind, path] : {std::pair{OutputKind::Pdf, o.pdf}, std::pair{OutputKind::ChartPng, o.chartPng},
                               std::pair{OutputKind::MapPng, o.mapPng}})
        if (!path.isEmpty())
            outputs.push_back({kind, path, makeReportWriter(kind)});
    KeepRows keep;
    // The whole-session series is kept only if at least one writer needs it.
    for (const Output &output : outputs)
        keep.series = keep.series || output.writer->needsSeries();

    ReportData data;
    QString why;
    // A recording that cannot be analysed ends the run before anything is written.
    if (!analyseRecordingFile(o.recording, o.analysis, keep, &data, &why, o.alarms)) {
        problem({std::nullopt, o.recording, why});
        return ExitNotRecording;
    }
    data.details = o.details;
    // Problems in the events file are reported but do not stop the report.
    readRecordingEvents(o.recording, &data);
    for (const QString &p : data.eventProblems)
        problem({std::nullopt, eventsPathFor(o.recording), p});
    if (!o.reference.isEmpty()) {
        ReportData ref;
        // The reference is analysed without kept rows and without the alarms argument; only its
        // header, window and uniformity are used.
        if (!analyseRecordingFile(o.reference, o.analysis, KeepRows{}, &ref, &why)) {
            problem({std::nullopt, o.reference, why});
            return ExitNotRecording;
        }
        data.reference = ReportData::Reference{
            ref.fileName, ref.header, ref.result.window,
            analysis::compareWithReference(data.result.uniformity, ref.result.uniformity)};
        if (ref.badLineCount > 0)
            problem({std::nullopt, QString(), badLinesText(ref)});
        // A different configuration or sampling period only earns a warning; the comparison still
        // goes ahead.
        if (ref.header.configuration != data.header.configuration ||
            ref.header.periodMs != data.header.periodMs)
            problem({std::nullopt, QString(),
                     QCoreApplication::translate("ReportRun",
                                                 "il riferimento ha un'altra configurazione o un altro "
                                                 "periodo; confronto per tempo e canale")});
    }
    if (data.badLineCount > 0)
        problem({std::nullopt, QString(), badLinesText(data)});
    QString noCalibration;
    // Calibration runs only when the offsets in force are known; otherwise noCalibration keeps the
    // reason, which is reported after the outputs are written.
    if (o.calibrate) {
        if (const auto inForce = offsetsInForce(o, data, &noCalibration))
            data.calibration = analysis::calibrate(data.result, *o.calibrate, *inForce);
    }
    // The JSON comes before the file outputs, so it is produced even if a file later fails.
    if (!o.quiet) {
        // per_row is read again as it is written, never held whole.
        PerRowRows perRow;
        if (o.perRow)
            perRow = [&](const std::function<void(const ReportData::RowEntry &)> &each, QString *whyNot) {
                return forEachRowFigures(o.recording, data.result.rows, each, whyNot);
            };
        // If the JSON cannot be written, the run ends and no file is made.
        if (!writeReportJson(data, out, perRow, &why)) {
            problem({std::nullopt, o.recording, why});
            return ExitNotRecording;
        }
    }

    bool outputsMade = true;
    std::optional<MapConfiguration> map; // looked up once, when an output needs it
    for (const Output &output : outputs) {
        // A refused output is reported and marks the run as failed, but the loop goes on to the
        // next output.
        if (const QString refused = notAnOutputFile(output.path); !refused.isEmpty()) {
            problem({output.kind, output.path, refused});
            outputsMade = false;
            continue;
        }
        if (isInput(output.path, o)) {
            problem(
                {output.kind, output.path,
                 QCoreApplication::translate("ReportRun", "è un file da leggere, non viene sovrascritto")});
            outputsMade = false;
            continue;
        }
        // The map is looked up the first time a writer needs it, and a missing configuration is
        // reported once. The writer is still called, with map.why available for it to show.
        if (output.writer->needsMap() && !map) {
            map = mapConfiguration(o, data);
            if (!map->cfg)
                problem({std::nullopt, QString(),
                         QCoreApplication::translate("ReportRun", "mappa omessa: ") + map->why});
        }
        QString error;
        // Writers that never needed the map get an empty MapConfiguration.
        if (!output.writer->write(data, map.value_or(MapConfiguration{}), output.path, &error)) {
            problem({output.kind, output.path, error});
            outputsMade = false;
        }
    }
    // A calibration that was asked for but not made counts as a failed output.
    if (o.calibrate && !data.calibration) {
        problem({std::nullopt, QString(),
                 QCoreApplication::translate("ReportRun", "calibrazione non fatta: ") + noCalibration});
        outputsMade = false;
    } else if (data.calibration && !o.writeOffsets.isEmpty() &&
               !writeCalibratedOffsets(o, *data.calibration, problem)) {
        outputsMade = false;
    }
    // Any failed output gives ExitUsage, which takes precedence over the verdict.
    if (!outputsMade)
        return ExitUsage;
    // The optional pass equals false only when it is set and false, so a report with no criteria
    // exits with ExitReport.
    return data.result.verdict.pass == false ? ExitVerdictFail : ExitReport;
}

int runReport(const QStringList &args, const std::function<void(const QByteArray &)> &out,
              const std::function<void(const QString &)> &err)
{
    const QString me = QStringLiteral("calorvue-report: ");
    ReportOptions o;
    QString message;
    bool helpOnly = false;
    // Asking for help also stops the parse, but its message is the help text; it goes to out with
    // a success status.
    if (!parseReportOptions(args, o, &message, &helpOnly)) {
        if (helpOnly) {
            out(message.toUtf8());
            return ExitReport;
        }
        err(me + message + QLatin1Char('\n') + reportUsage());
        return ExitUsage;
    }
    // Each problem becomes one line: "calorvue-report: ", then the option name of the output if
    // there is one, the file, ": ", and the text. When there is no subject, only the text follows
    // the prefix.
    return makeReport(o, out, [&](const ReportProblem &p) {
        QString subject = p.file;
        if (p.output)
            subject = optionName(*p.output) + QLatin1Char(' ') + subject;
        err(me + (subject.isEmpty() ? p.text : subject + QStringLiteral(": ") + p.text) + QLatin1Char('\n'));
    });
}

} // namespace calorvue::report
