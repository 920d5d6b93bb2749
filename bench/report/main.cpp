// Report benchmark: calorvue-report --pdf on a 10-hour recording at 0.5 s
// (72,000 rows), start to exit, against references measured in the same run:
// the same report with its JSON only, and a Python script that reads the same
// file with the csv module and computes the summary. Then where the PDF's time
// goes, measured inside one process.
#include "RecordingBytes.h"
#include "SyntheticSession.h"
#include "acquisition/Stats.h"
#include "report/ReportChart.h"
#include "report/ReportData.h"
#include "report/ReportMap.h"
#include "report/ReportPdf.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace calorvue;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kPasses = 72000; // 10 hours at 0.5 s
constexpr double kPdfTargetS = 2.0;
constexpr int kRuns = 5;

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// Seconds elapsed since t0 on the steady clock, as a fraction.
double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Median seconds of kRuns runs of act; false from act ends the measure.
double median(const std::function<bool()> &act, bool *ok)
{
    // act runs kRuns times. The first run that returns false stops the measure, clears *ok and
    // gives -1. *ok is never set back to true, so the caller starts it true and one flag gathers
    // the failures of every measure.
    std::vector<double> runs;
    for (int k = 0; k < kRuns; ++k) {
        const auto t0 = Clock::now();
        if (!act()) {
            *ok = false;
            return -1;
        }
        runs.push_back(since(t0));
    }
    return bench::summarize(runs).median;
}

// Waits at most 300000 ms, five minutes, and a timeout counts as a failure. A crash also fails,
// and exit codes 0 and 3 both count as success.
bool runProgram(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(300000))
        return false;
    // The report's standard output is read and dropped; only the exit status and exit code decide
    // the result.
    p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && (p.exitCode() == 0 || p.exitCode() == 3);
}

// The configuration of the synthetic run: channels 1..12 on the map.
QByteArray cfgBytes()
{
    // All sixteen entries are written with two-digit keys. Channels 1..12 take places in order and
    // 13..16 get 0, so n = 10 gives "10=21" and n = 13 gives "13=0".
    const int places[12] = {1, 2, 3, 5, 7, 9, 12, 14, 16, 21, 25, 40};
    QByteArray b = "TC_TYPE=K\r\nTC_COUNT=12\r\n";
    for (int n = 1; n <= 16; ++n)
        b += QStringLiteral("%1=%2\r\n")
                 .arg(n, 2, 10, QLatin1Char('0'))
                 .arg(n <= 12 ? places[n - 1] : 0)
                 .toLatin1();
    return b;
}

} // namespace

int main(int argc, char *argv[])
{
    // With no platform chosen by the caller, the offscreen one lets drawing run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTemporaryDir dir;
    const QDir program(dir.path());
    // The recording and the configuration go into dati/logfiles and dati/configs inside the
    // temporary folder.
    if (!program.mkpath(QStringLiteral("dati/logfiles")) || !program.mkpath(QStringLiteral("dati/configs")))
        return 1;
    const QString path = program.filePath(QStringLiteral("dati/logfiles/SY_240305_080000.csv"));
    QFile f(path);
    QFile cfg(program.filePath(QStringLiteral("dati/configs/FORNO_A.cfg")));
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(bench::recordingBytes(analysis::test::syntheticSession(kPasses))) < 0 ||
        !cfg.open(QIODevice::WriteOnly) || cfg.write(cfgBytes()) < 0)
        return 1;
    // Closing both files writes them out completely before the report program reads them.
    f.close();
    cfg.close();
    const QString pdf = program.filePath(QStringLiteral("report.pdf"));

    // Only the benchmark's own folder and the ../bin folder beside it are searched.
    const QString report =
        QStandardPaths::findExecutable(QStringLiteral("calorvue-report"),
                                       {QCoreApplication::applicationDirPath(),
                                        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")});
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (report.isEmpty() || python.isEmpty()) {
        std::printf("calorvue-report or python3 not found\n");
        return 1;
    }
    std::printf("calorvue-report --pdf on a 10-hour recording at 0.5 s (%d rows, %.1f MB), median of %d\n",
                kPasses, double(QFileInfo(path).size()) / 1e6, kRuns);

    // Both report runs get the same figures, so the JSON-only run differs from the PDF run only by
    // --pdf and its file.
    const QStringList figures{"--setpoint",  "150", "--band",       "2", "--hold", "60",
                              "--max-range", "2",   "--max-3sigma", "3"};
    bool ok = true;
    // Every run of the --pdf measure writes the same report.pdf, and the single ok flag is shared
    // by this and all the later measures.
    const double pdfS = median(
        [&] {
            return runProgram(report, figures + QStringList{"--pdf", pdf, path});
        },
        &ok);
    const double jsonS = median([&] { return runProgram(report, figures + QStringList{path}); }, &ok);
    const double pyS = median(
        [&] {
            QProcess p;
            // The script's path comes from the CALORVUE_SUMMARY_SCRIPT macro. Here only exit code
            // 0 counts as success.
            p.start(python, {QStringLiteral(CALORVUE_SUMMARY_SCRIPT), path});
            return p.waitForFinished(300000) && p.exitCode() == 0;
        },
        &ok);
    QFile made(pdf);
    // After all runs, the file must start with "%PDF-", the signature every PDF file begins with.
    const bool pdfMade = made.open(QIODevice::ReadOnly) && made.read(5) == "%PDF-";
    if (!ok || !pdfMade) {
        std::printf("a run failed (PDF made: %s)\n", pdfMade ? "yes" : "no");
        return 1;
    }
    std::printf("\n| run, start to exit                         | median s | ratio to --pdf |\n");
    std::printf("|--------------------------------------------|---------:|---------------:|\n");
    std::printf("| calorvue-report --pdf (JSON + PDF)         | %8.3f | %14s |\n", pdfS, "1.00");
    // Ratios are relative to the --pdf run: 0.8 s for JSON against 1.0 s for --pdf prints 0.80.
    std::printf("| reference: calorvue-report, JSON only      | %8.3f | %14.2f |\n", jsonS, jsonS / pdfS);
    std::printf("| reference: Python csv-module summary       | %8.3f | %14.2f |\n", pyS, pyS / pdfS);
    std::printf("\n--pdf: %.3f s   target <= %.1f s: %s\n", pdfS, kPdfTargetS, verdict(pdfS <= kPdfTargetS));
    std::printf(
        "the PDF adds %.3f s to the JSON report; Python's summary alone takes %.1fx the whole --pdf run\n",
        pdfS - jsonS, pyS / pdfS);

    // Inside one process: the parts of the PDF.
    analysis::AnalysisOptions o;
    // These are the same numbers as the command-line figures given to the report program.
    o.recipe = analysis::Recipe{150, 2, 60};
    o.maxRange = 2;
    o.max3Sigma = 3;
    report::ReportData data;
    const double readS = median(
        [&] {
            // data is cleared on every run so results don't pile up, and the measures after this
            // one draw from what the last run left. KeepRows{true} keeps the rows the chart is
            // drawn from.
            data = report::ReportData();
            QString why;
            return report::analyseRecordingFile(path, o, report::KeepRows{true}, &data, &why);
        },
        &ok);
    const double chartS =
        median([&] { return !report::sessionChartImage(data, QSize(1220, 580), 17).isNull(); }, &ok);
    // The channel placements match the ones written by cfgBytes, so the map here is built the same
    // way as in the report program's run.
    CfgInfo cfgInfo;
    cfgInfo.TcCount = 12;
    const int places[12] = {1, 2, 3, 5, 7, 9, 12, 14, 16, 21, 25, 40};
    for (int c = 1; c <= 12; ++c) {
        cfgInfo.MapPos[c] = qint16(places[c - 1]);
        cfgInfo.InUse[c] = true;
    }
    const double mapS =
        median([&] { return !report::windowMeansMap(data, cfgInfo, QSize(440, 410)).isNull(); }, &ok);
    qint64 pdfBytes = 0;
    const double writeS = median(
        [&] {
            // The PDF is written into memory, so disk writing is left out of the time; pdfBytes
            // keeps the size from the last run.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QString error;
            const bool made =
                report::writeReportPdf(data, report::MapConfiguration{cfgInfo, {}}, &buffer, &error);
            pdfBytes = buffer.size();
            return made;
        },
        &ok);
    std::printf("\nin one process (median of %d):\n", kRuns);
    std::printf("  read, analyse and keep the chart's values: %.3f s\n", readS);
    std::printf("  whole-session chart picture (as in the PDF): %.3f s\n", chartS);
    std::printf("  heat map picture (as in the PDF):            %.3f s\n", mapS);
    std::printf("  whole PDF drawn and written (%.0f kB):       %.3f s\n", double(pdfBytes) / 1e3, writeS);
    // The exit code depends on every measure succeeding and on the --pdf median target; the
    // in-process times are only printed.
    const bool met = ok && pdfS <= kPdfTargetS;
    std::printf("\nall targets %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}
