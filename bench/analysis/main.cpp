// Analysis benchmark. Two figures, each beside a reference measured in the same run:
//  1. the live figures of one pass (add the pass, read every figure) against
//     recomputing every figure from all the passes so far;
//  2. a 10-hour recording at 0.5 s (72,000 rows) read and summarised, against
//     a Python script that reads it with the csv module and computes the same summary.
#include "NaiveAnalysis.h"
#include "RecordingBytes.h"
#include "SyntheticSession.h"
#include "acquisition/Stats.h"
#include "analysis/UniformityAnalysis.h"
#include "report/ReportData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

using namespace calorvue;
using namespace calorvue::analysis;
using Clock = std::chrono::steady_clock;

namespace {

// The count of synthetic passes, used for the live loop and for the recording written to disk.
constexpr int kPasses = 72000; // 10 hours at 0.5 s
// Compared with the p99 of add plus result per pass, in microseconds, not with the median.
constexpr double kLiveTargetUs = 50;
// Compared with the median of five in-process reads and analyses of the recording, in seconds.
constexpr double kReadTargetS = 0.5;
// The Python median divided by ours must reach this factor; for example, 4.0 s against 0.3 s gives
// 13.3x, which is met.
constexpr double kReadTargetRatio = 10;

double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// Turns on a recipe and the range and 3-sigma limits, so the live figures include those checks;
// the Recipe fields are passed through as they stand.
AnalysisOptions benchOptions()
{
    AnalysisOptions o;
    o.recipe = Recipe{150, 2, 60};
    o.maxRange = 2;
    o.max3Sigma = 3;
    return o;
}

bool liveFigures(const std::vector<AnalysisRow> &rows)
{
    const AnalysisOptions o = benchOptions();
    // One analysis object is fed every row in order, so its accumulated state grows across the
    // whole session.
    UniformityAnalysis live(o);
    std::vector<double> us;
    us.reserve(rows.size());
    // Sums figures read from every result; the return value requires it to be non-zero, so each
    // computed figure is used.
    double sink = 0;
    for (const AnalysisRow &row : rows) {
        const auto t0 = Clock::now();
        // add and result are timed together, since a live pass needs both.
        const RowFigures f = live.add(row);
        const AnalysisResult r = live.result();
        us.push_back(since(t0) * 1e6);
        sink += f.mean + r.uniformity.mean.value_or(0);
    }
    const bench::Summary s = bench::summarize(us);

    // The recompute at a few points of the session: its cost grows with the session.
    std::printf("1. Live figures per pass (%d passes, recipe and limits on)\n", kPasses);
    std::printf("   incremental: median %.2f us, p99 %.2f us, max %.1f us   target p99 <= %.0f us: %s\n",
                s.median, s.p99, s.max, kLiveTargetUs, verdict(s.p99 <= kLiveTargetUs));
    double naiveAtHour = 0;
    // At 0.5 s a pass, these are 5 minutes, 1 hour and 5 hours; n / 7200.0 prints the hours.
    for (int n : {600, 7200, 36000}) {
        const std::vector<AnalysisRow> prefix(rows.begin(), rows.begin() + n);
        std::vector<double> runs;
        // Three recomputes at each point, reduced to their median.
        for (int k = 0; k < 3; ++k) {
            const auto t0 = Clock::now();
            const AnalysisResult r = naive::analyse(prefix, o);
            runs.push_back(since(t0) * 1e6);
            sink += r.uniformity.mean.value_or(0);
        }
        const double med = bench::summarize(runs).median;
        // Kept for the closing ratio, which divides by the incremental median rather than the p99
        // used in the rows above.
        if (n == 7200)
            naiveAtHour = med;
        std::printf("   recompute from all passes after %5d passes (%4.1f h): %10.1f us a pass  (%.0fx the "
                    "incremental p99)\n",
                    n, n / 7200.0, med, med / s.p99);
    }
    std::printf("   ratio at 1 h: recompute / incremental median = %.0fx\n", naiveAtHour / s.median);
    return s.p99 <= kLiveTargetUs && sink != 0;
}

// Relative tolerance of 1e-9 times max(1, |a|): a = 150 allows 1.5e-7, while a = 0.2 allows 1e-9
// absolute. A null JSON value never matches.
bool near(double a, const QJsonValue &b)
{
    return !b.isNull() && std::abs(a - b.toDouble()) <= 1e-9 * std::max(1.0, std::abs(a));
}

bool readAndSummarise(const std::vector<PassRecord> &passes)
{
    std::printf("\n2. Reading and summarising a 10-hour recording at 0.5 s (%d rows)\n", kPasses);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SY_240305_080000.csv"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bench::recordingBytes(passes)) < 0)
        return false;
    f.close();
    std::printf("   file: %.1f MB\n", double(QFileInfo(path).size()) / 1e6);

    // Default options, with no recipe or limits, so the summary covers what the script computes
    // over the whole recording.
    const AnalysisOptions o; // the whole recording, as the script does
    std::vector<double> ours;
    report::ReportData data;
    for (int k = 0; k < 5; ++k) {
        // Reset on each run, so the data left after the loop is the last run's, used below for the
        // comparison.
        data = report::ReportData();
        QString why;
        const auto t0 = Clock::now();
        if (!report::analyseRecordingFile(path, o, report::KeepRows{}, &data, &why))
            return false;
        ours.push_back(since(t0));
    }
    const double oursS = bench::summarize(ours).median;

    // The program itself, start to exit (JSON written to a pipe).
    const QString program =
        QStandardPaths::findExecutable(QStringLiteral("calorvue-report"),
                                       {QCoreApplication::applicationDirPath(),
                                        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")});
    // -1 marks the program as not found; it is then not printed, and it is never part of the
    // targets.
    double programS = -1;
    if (!program.isEmpty()) {
        std::vector<double> runs;
        for (int k = 0; k < 3; ++k) {
            QProcess p;
            const auto t0 = Clock::now();
            p.start(program, {path});
            p.waitForFinished(60000);
            runs.push_back(since(t0));
        }
        programS = bench::summarize(runs).median;
    }

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    std::vector<double> pyRuns;
    QByteArray pyOut;
    // Skipped entirely when python3 is missing; pyOut keeps only the last run's output.
    for (int k = 0; k < 3 && !python.isEmpty(); ++k) {
        QProcess p;
        const auto t0 = Clock::now();
        // The script's path comes from the CALORVUE_SUMMARY_SCRIPT macro, and the recording path
        // is its only argument.
        p.start(python, {QStringLiteral(CALORVUE_SUMMARY_SCRIPT), path});
        p.waitForFinished(300000);
        pyRuns.push_back(since(t0));
        pyOut = p.readAllStandardOutput();
    }
    // With no Python reference there is no ratio or comparison, so this figure counts as missed.
    if (pyRuns.empty()) {
        std::printf("   python3 not found: no reference\n");
        return false;
    }
    const double pyS = bench::summarize(pyRuns).median;

    // Both must have computed the same summary.
    const QJsonObject py = QJsonDocument::fromJson(pyOut).object();
    const UniformitySummary &u = data.result.uniformity;
    // Checks the row count and the five uniformity figures against the script's keys; the
    // optionals are dereferenced, so a recording without these figures cannot reach this point.
    bool same = py[QStringLiteral("rows")].toInt() == data.result.rows &&
                near(*u.mean, py[QStringLiteral("mean")]) &&
                near(*u.rangeMax, py[QStringLiteral("range_max")]) &&
                near(*u.rangeMean, py[QStringLiteral("range_mean")]) &&
                near(*u.sigmaMax, py[QStringLiteral("sigma_max")]) &&
                near(*u.nonuniformityPctMax, py[QStringLiteral("nonuniformity_pct_max")]);
    // Channels are indexed from 1 in the summary but from 0 in the JSON arrays, hence c - 1. A
    // channel without a mean must appear as null in the script's channel_means.
    for (int c = 1; c <= 16; ++c) {
        const ChannelSummary &ch = data.result.channels[c];
        same = same && py[QStringLiteral("samples")].toArray()[c - 1].toInt() == ch.samples &&
               py[QStringLiteral("errors")].toArray()[c - 1].toInt() == ch.errors &&
               (ch.mean ? near(*ch.mean, py[QStringLiteral("channel_means")].toArray()[c - 1])
                        : py[QStringLiteral("channel_means")].toArray()[c - 1].isNull());
    }

    const double ratio = pyS / oursS;
    std::printf("   reader + analysis in one go: %.3f s (median of 5)   target <= %.1f s: %s\n", oursS,
                kReadTargetS, verdict(oursS <= kReadTargetS));
    if (programS >= 0)
        std::printf("   calorvue-report, start to exit: %.3f s (median of 3)\n", programS);
    std::printf("   Python csv-module script: %.3f s (median of 3)\n", pyS);
    std::printf("   ratio Python / ours: %.1fx   target >= %.0fx: %s\n", ratio, kReadTargetRatio,
                verdict(ratio >= kReadTargetRatio));
    std::printf("   same summary from both: %s\n", same ? "yes" : "NO");
    // All three must hold: the same summary, the time target and the ratio target.
    return same && oursS <= kReadTargetS && ratio >= kReadTargetRatio;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const std::vector<PassRecord> passes = analysis::test::syntheticSession(kPasses);
    std::vector<AnalysisRow> rows;
    rows.reserve(passes.size());
    for (const PassRecord &p : passes)
        rows.push_back(rowFromPass(p));
    // Both figures always run; the exit code is 0 only when both meet their targets.
    const bool live = liveFigures(rows);
    const bool read = readAndSummarise(passes);
    std::printf("\nall targets %s\n", live && read ? "met" : "NOT met");
    return live && read ? 0 : 1;
}
