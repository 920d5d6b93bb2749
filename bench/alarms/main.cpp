// Alarms benchmark. Two figures, each beside a reference measured in the same run:
//  1. one pass judged by the engine with 20 rules over 16 channels, against
//     re-judging each rule over the whole history so far (the definition);
//  2. calorvue-report --alarm with the same 20 rules on a 10-hour recording
//     (72,000 rows), against the same report without rules.
#include "NaiveAlarms.h"
#include "RecordingBytes.h"
#include "SyntheticSession.h"
#include "acquisition/Stats.h"
#include "analysis/AlarmEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

using namespace calorvue;
using namespace calorvue::analysis;
using Clock = std::chrono::steady_clock;

namespace {

// The number of synthetic passes: each one is timed through the engine, and together they become
// the recording handed to calorvue-report.
constexpr int kPasses = 72000; // 10 hours at 0.5 s
// Compared only with the median of the per-pass judge times, in microseconds; p99 and max are
// printed but not judged.
constexpr double kPassTargetUs = 5.0;
// Compared with the difference between the two report medians, in seconds, not with either run
// alone.
constexpr double kReportExtraTargetS = 0.1;

// The same texts are parsed for the engine here and passed as --alarm arguments to
// calorvue-report, so both figures judge identical rules.
const QStringList kRules = {
    "high:*:160:1",  "high:3:150",     "high:*:155:0:10",   "low:*:20",        "low:7:25:1",
    "low:*:15:0:30", "deviation:*:3",  "deviation:*:2:0,5", "deviation:5:1,5", "deviation:*:4:1:20",
    "ramp:*:30",     "ramp:*:20:5",    "ramp:2:10",         "ramp:*:60:0:10",  "range:*:5",
    "range:*:3:0,5", "range:*:8:1:30", "high:16:149",       "low:1:10",        "deviation:12:2,5",
};

// Wall seconds on the steady clock since t0; callers multiply by 1e6 where they report
// microseconds.
double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// Parses every text anew on each call and dereferences the result without a check, so each entry
// of kRules must be one parseAlarmRule accepts.
std::vector<AlarmRule> rules()
{
    std::vector<AlarmRule> out;
    for (const QString &t : kRules)
        out.push_back(*parseAlarmRule(t, nullptr));
    return out;
}

bool perPass(const std::vector<AnalysisRow> &rows)
{
    // One engine is kept for the whole loop, so whatever it carries from pass to pass is in play;
    // only the judge call sits inside the timed span.
    AlarmEngine engine(rules());
    std::vector<double> us;
    us.reserve(rows.size());
    std::size_t changes = 0;
    for (const AnalysisRow &row : rows) {
        const auto t0 = Clock::now();
        // Sums the sizes of the judge results over all passes; this total is printed as the count
        // of begins and ends.
        changes += engine.judge(row).size();
        us.push_back(since(t0) * 1e6);
    }
    const bench::Summary s = bench::summarize(us);
    std::printf("1. One pass judged, %d rules over 16 channels (%d passes, %zu begins and ends)\n",
                int(kRules.size()), kPasses, changes);
    std::printf("   engine: median %.2f us, p99 %.2f us, max %.1f us   target median <= %.0f us: %s\n",
                s.median, s.p99, s.max, kPassTargetUs, verdict(s.median <= kPassTargetUs));
    // The definition re-judges every rule over every row so far: its cost per
    // pass grows with the session, measured at a few points of it.
    for (int n : {200, 1000, 3000}) {
        // Copies the first n rows; n must not exceed rows.size(), which holds for 200, 1000 and
        // 3000 against 72,000 passes.
        const std::vector<AnalysisRow> prefix(rows.begin(), rows.begin() + n);
        const auto t0 = Clock::now();
        // rules() is called inside the timed span, so parsing the 20 texts is counted in the
        // re-judging cost.
        const auto spans = naive::alarmSpans(prefix, rules());
        const double perPassUs = since(t0) * 1e6; // one re-judging of the history, as each pass would need
        std::printf(
            "   re-judged over the whole history after %4d passes: %12.1f us a pass  (%.0fx the engine's "
            "median; %zu spans)\n",
            n, perPassUs, perPassUs / s.median, spans.size());
    }
    return s.median <= kPassTargetUs;
}

// Runs the program five times and returns the median wall seconds, from start until stdout has
// been read; exit codes 0 and 3 both count as success. A crash, any other code, or no finish
// within 300,000 ms sets *ok to false and returns -1. *ok is never set to true, so the caller must
// start it at true.
double reportSeconds(const QString &program, const QStringList &args, bool *ok)
{
    std::vector<double> runs;
    for (int k = 0; k < 5; ++k) {
        QProcess p;
        const auto t0 = Clock::now();
        p.start(program, args);
        if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit ||
            (p.exitCode() != 0 && p.exitCode() != 3)) {
            *ok = false;
            return -1;
        }
        p.readAllStandardOutput();
        runs.push_back(since(t0));
    }
    return bench::summarize(runs).median;
}

bool reportWithRules(const std::vector<PassRecord> &passes)
{
    std::printf("\n2. calorvue-report on a 10-hour recording at 0.5 s (%d rows), with and without %d rules\n",
                kPasses, int(kRules.size()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SY_240305_080000.csv"));
    QFile f(path);
    // The passes are written as a recording file; a failed open or a negative write ends this
    // figure as missed.
    if (!f.open(QIODevice::WriteOnly) || f.write(bench::recordingBytes(passes)) < 0)
        return false;
    f.close();
    // Looks beside the benchmark's own executable and in ../bin next to it; if neither holds the
    // program, the figure counts as missed.
    const QString program =
        QStandardPaths::findExecutable(QStringLiteral("calorvue-report"),
                                       {QCoreApplication::applicationDirPath(),
                                        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")});
    if (program.isEmpty())
        return false;
    bool ok = true;
    // Both calls share ok, so a failure in either run set turns the whole figure into a miss
    // before any extra is computed.
    const double without = reportSeconds(program, {QStringLiteral("--quiet"), path}, &ok);
    QStringList args = {QStringLiteral("--quiet")};
    for (const QString &r : kRules)
        args << QStringLiteral("--alarm") << r;
    // The path is appended after all the --alarm pairs, so it is the last argument.
    const double with = reportSeconds(program, args << path, &ok);
    if (!ok)
        return false;
    // For example, medians of 0.40 s without rules and 0.46 s with them give an extra of 0.06 s,
    // which meets the 0.1 s target.
    const double extra = with - without;
    std::printf(
        "   without rules: median %.3f s; with: median %.3f s; extra %.3f s   target extra <= %.1f s: %s\n",
        without, with, extra, kReportExtraTargetS, verdict(extra <= kReportExtraTargetS));
    return extra <= kReportExtraTargetS;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The passes feed the recording file, and the rows converted from them feed the engine, so
    // both figures see the same session.
    const std::vector<PassRecord> passes = analysis::test::syntheticSession(kPasses);
    std::vector<AnalysisRow> rows;
    rows.reserve(passes.size());
    for (const PassRecord &p : passes)
        rows.push_back(rowFromPass(p));
    // Both figures always run, even when the first misses; the exit code is 0 only when both meet
    // their targets.
    const bool a = perPass(rows);
    const bool b = reportWithRules(passes);
    std::printf("\n%s\n", a && b ? "all targets met" : "some target MISSED");
    return a && b ? 0 : 1;
}
