#include "report/ReportRun.h"

#include "core/ErrorReporter.h"
#include "files/CfgFile.h"
#include "report/ReportJson.h"
#include "report/ReportOptions.h"
#include "report/ReportOutputs.h"

#include <QDir>
#include <QFileInfo>

namespace calorvue::report {

namespace {

// Keeps the configuration reader's message as one line for stderr.
class MessageKeeper final : public ErrorReporter
{
public:
    void GUI_ShowMsgBoxError(const QString &text) override
    {
        message = text;
        message.replace(QStringLiteral("ATTENZIONE\r\n"), QString());
        message = message.simplified();
    }
    QString message;
};

// The program folder the recording sits in: <DIR>/dati/logfiles/<file>.
QString programFolderOf(const QString &recording)
{
    const QDir logfiles = QFileInfo(recording).absoluteDir();
    QDir dati = logfiles;
    if (logfiles.dirName() != QLatin1String("logfiles") || !dati.cdUp() ||
        dati.dirName() != QLatin1String("dati"))
        return QString();
    QDir program = dati;
    return program.cdUp() ? program.absolutePath() : QString();
}

// The configuration that places the channels on the map, or why there is none.
std::optional<CfgInfo> mapConfiguration(const ReportOptions &o, const ReportData &d, QString *why)
{
    const QString name = o.config.value_or(d.header.configuration);
    if (name.isEmpty() || name == kNoCfgName) {
        *why = QStringLiteral("la registrazione non ha una configurazione");
        return std::nullopt;
    }
    const QString dir = o.dir.isEmpty() ? programFolderOf(o.recording) : o.dir;
    if (dir.isEmpty()) {
        *why = QStringLiteral("cartella del programma sconosciuta (usare --dir)");
        return std::nullopt;
    }
    CfgInfo cfg;
    MessageKeeper keeper;
    if (!LoadCfg(ProgramFolder(dir), name, cfg, keeper)) {
        *why = name + QStringLiteral(": ") + keeper.message;
        return std::nullopt;
    }
    return cfg;
}

} // namespace

int runReport(const QStringList &args, const std::function<void(const QByteArray &)> &out,
              const std::function<void(const QString &)> &err)
{
    const QString me = QStringLiteral("calorvue-report: ");
    ReportOptions o;
    QString message;
    bool helpOnly = false;
    if (!parseReportOptions(args, o, &message, &helpOnly)) {
        if (helpOnly) {
            out(message.toUtf8());
            return ExitReport;
        }
        err(me + message + QLatin1Char('\n') + reportUsage());
        return ExitUsage;
    }

    ReportData data;
    QString why;
    if (!analyseRecordingFile(o.recording, o.analysis, o.perRow, &data, &why)) {
        err(me + o.recording + QStringLiteral(": ") + why + QLatin1Char('\n'));
        return ExitNotRecording;
    }
    if (!o.reference.isEmpty()) {
        ReportData ref;
        if (!analyseRecordingFile(o.reference, o.analysis, false, &ref, &why)) {
            err(me + o.reference + QStringLiteral(": ") + why + QLatin1Char('\n'));
            return ExitNotRecording;
        }
        data.reference = ReportData::Reference{
            ref.fileName, ref.header,
            analysis::compareWithReference(data.result.uniformity, ref.result.uniformity)};
        if (ref.header.configuration != data.header.configuration ||
            ref.header.periodMs != data.header.periodMs)
            err(me + QStringLiteral("il riferimento ha un'altra configurazione o un altro periodo; "
                                    "confronto per tempo e canale\n"));
    }
    if (!o.quiet)
        out(reportJson(data));

    bool outputsMade = true;
    const std::pair<OutputKind, QString> asked[] = {
        {OutputKind::Pdf, o.pdf}, {OutputKind::ChartPng, o.chartPng}, {OutputKind::MapPng, o.mapPng}};
    for (const auto &[kind, path] : asked) {
        if (path.isEmpty())
            continue;
        const std::unique_ptr<ReportWriter> writer = makeReportWriter(kind);
        if (!writer) {
            err(me + optionName(kind) + QStringLiteral(": non ancora disponibile\n"));
            outputsMade = false;
            continue;
        }
        std::optional<CfgInfo> cfg;
        if (writer->needsMap()) {
            QString noMap;
            cfg = mapConfiguration(o, data, &noMap);
            if (!cfg)
                err(me + QStringLiteral("mappa omessa: ") + noMap + QLatin1Char('\n'));
        }
        QString error;
        if (!writer->write(data, cfg, path, &error)) {
            err(me + path + QStringLiteral(": ") + error + QLatin1Char('\n'));
            outputsMade = false;
        }
    }
    if (!outputsMade)
        return ExitUsage;
    return data.result.verdict.pass == false ? ExitVerdictFail : ExitReport;
}

} // namespace calorvue::report
