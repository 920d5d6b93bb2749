/*
 * Runs the report generator for a replayed recording and turns its callbacks into a result the
 * window can show. makeReport gets the PDF path and streams the JSON through a callback.
 * writeReplayReport collects that JSON, reads the verdict from it and saves it beside the PDF,
 * unless that path resolves to the recording or the reference. reportInputClash lets a caller
 * check the same collision, for the PDF too, before starting.
 */
#include "app/ReplayReport.h"

#include "core/WholeFileSave.h"
#include "report/ReportRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace calorvue {

namespace {
QString problemText(const report::ReportProblem &p)
{
    const QString name = QFileInfo(p.file).fileName();
    return name.isEmpty() ? p.text : name + QStringLiteral(": ") + p.text;
}

bool sameFile(const QString &a, const QString &b)
{
    // Canonical paths make links and relative paths to one file match. A file that does not exist
    // yet has an empty canonical path and never matches, so an output not yet written is no clash.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}
} // namespace

QString reportJsonPath(const QString &pdfPath)
{
    const QFileInfo info(pdfPath);
    // Only a .pdf suffix, in any case, is replaced: "run.PDF" gives "run.json", while "run.out"
    // gives "run.out.json".
    const QString base = info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                             ? info.completeBaseName()
                             : info.fileName();
    return info.dir().filePath(base + QStringLiteral(".json"));
}

QString reportInputClash(const ReplayReportRequest &request)
{
    for (const QString &output : {request.pdfPath, reportJsonPath(request.pdfPath)})
        for (const QString &input : {request.recording, request.reference})
            if (!input.isEmpty() && sameFile(output, input))
                return QFileInfo(output).fileName();
    return QString();
}

ReplayReportResult writeReplayReport(const ReplayReportRequest &request)
{
    ReplayReportResult result;
    result.jsonPath = reportJsonPath(request.pdfPath);

    report::ReportOptions options;
    options.analysis = request.options;
    options.recording = request.recording;
    options.reference = request.reference;
    options.dir = request.programDir;
    options.pdf = request.pdfPath;
    options.details = request.details;

    QByteArray json;
    bool pdfFailed = false;
    const int status = report::makeReport(
        options, [&json](const QByteArray &bytes) { json += bytes; },
        [&](const report::ReportProblem &p) {
            // A problem flagged as an output problem means the PDF was not made. Problems with no
            // file become notes, and the rest become errors.
            if (p.output)
                pdfFailed = true;
            (p.file.isEmpty() ? result.notes : result.problems) << problemText(p);
        });
    // Not a recording: both written flags stay false and pass stays empty.
    if (status == report::ExitNotRecording)
        return result;
    result.pdfWritten = !pdfFailed;

    // A missing or malformed verdict leaves pass empty rather than false.
    const QJsonValue pass = QJsonDocument::fromJson(json)
                                .object()
                                .value(QStringLiteral("verdict"))
                                .toObject()
                                .value(QStringLiteral("pass"));
    if (pass.isBool())
        result.pass = pass.toBool();

    // The JSON's name follows the PDF's: it must not land on a file being read.
    if (sameFile(result.jsonPath, request.recording) || sameFile(result.jsonPath, request.reference)) {
        result.problems << QFileInfo(result.jsonPath).fileName() +
                               QCoreApplication::translate("ReplayReport",
                                                           ": è un file da leggere, non viene sovrascritto");
        return result;
    }
    QString why;
    if (!saveWholeFile(result.jsonPath, json, &why)) {
        result.problems << QFileInfo(result.jsonPath).fileName() + QStringLiteral(": ") + why;
        return result;
    }
    result.jsonWritten = true;
    return result;
}

} // namespace calorvue
