/*
 * Reads the key-value figures each session printed and prints one table that sets the program's
 * figures beside the Python reference and the naive pump, with targets and verdicts. readFigures
 * turns a session's output into a map. get yields NaN for an absent key, which cell prints as "-".
 * Targets combine the absolute limits of Report.h with the reference's and the sleeping thread's
 * figures. printReport ANDs the verdict of every judged line into its return value.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace calorvue::bench {

namespace {

constexpr double kNone = NAN; // a figure this variant does not have

double get(const Figures &f, const char *key)
{
    const auto it = f.find(key);
    return it == f.end() ? kNone : it->second;
}

// 2 s of CPU over 400 s of wall time gives 0.5 %. A wall time of zero or less gives NaN, which
// fails any judged comparison.
double percentOfCore(double cpuSeconds, double wallSeconds)
{
    return wallSeconds > 0 ? 100.0 * cpuSeconds / wallSeconds : kNone;
}

// 0.12345 with 3 decimals prints as "0.123".
std::string cell(double v, int decimals = 3)
{
    if (std::isnan(v))
        return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

constexpr const char *kRowFormat = "  %-44s %10s %10s %10s   %-34s %s\n";

// One line: what, the program's figure, the two references', the target and a verdict.
bool line(const char *what, double ours, double reference, double naive, const std::string &target = "",
          bool met = true, bool judged = false)
{
    std::printf(kRowFormat, what, cell(ours).c_str(), cell(reference).c_str(), cell(naive).c_str(),
                target.c_str(), judged ? (met ? "met" : "MISSED") : "");
    return !judged || met;
}

// Counts and durations that have no target.
void countLine(const char *what, double ours, double reference, double naive, int decimals = 0)
{
    std::printf(kRowFormat, what, cell(ours, decimals).c_str(), cell(reference, decimals).c_str(),
                cell(naive, decimals).c_str(), "", "");
}

// The pattern may consume up to three doubles; unused arguments are ignored, and output longer
// than the buffer is cut short.
std::string format(const char *pattern, double a, double b = 0, double c = 0)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, a, b, c);
    return buf;
}

} // namespace

// Each line's first word is the key; a second word that parses as a number becomes its value, and
// lines without one are skipped. A repeated key keeps the last value. For a failure line, the rest
// of the line, leading space included, goes to *failure. A missing file gives an empty map.
Figures readFigures(const std::string &path, std::string *failure)
{
    Figures f;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream words(text);
        std::string key;
        words >> key;
        if (key == "failure") {
            std::getline(words, *failure);
            continue;
        }
        double value = 0;
        if (words >> value)
            f[key] = value;
    }
    return f;
}

bool printReport(const RunResults &r)
{
    const Figures &q = r.eventQueueFigures;
    const Figures &p = r.referenceFigures;
    const Figures &n = r.naiveFigures;
    const double recCpu = percentOfCore(r.recorder.cpuSeconds, r.recorder.wallSeconds);
    const double refCpu = percentOfCore(r.reference.cpuSeconds, r.reference.wallSeconds);
    const double recMb = double(r.recorder.peakKb) / 1024.0;
    const double qCpu = percentOfCore(get(q, "cpu_s"), get(q, "wall_s"));
    const double pCpu = percentOfCore(get(p, "cpu_s"), get(p, "wall_s"));
    const double nCpu = percentOfCore(get(n, "cpu_s"), get(n, "wall_s"));
    // With no wake-ups measured this is NaN, which makes the p99 and poll limits NaN as well, so
    // those targets count as missed.
    const double sleeperP99 = r.machine.count ? r.machine.p99 : kNone;
    // A reference median of 0.3 gives a limit of 0.3; one of 0.8 gives 0.5. A missing reference
    // median gives NaN, since std::min returns its first argument when the comparison is false.
    const double medianLimit = std::min(get(p, "late_median"), kLatenessMedianTargetMs);
    const double p99Limit = sleeperP99 + kLatenessP99OverSleeperMs;
    // kWireMs is 2 × 62 / 1920 × 1000 ≈ 64.58 ms; with a sleeper p99 of 0.4 ms the limit is about
    // 74.98 ms.
    const double pollLimit = kWireMs + kPollOverWireMs + sleeperP99;
    // A reference at 1.2 % gives 0.6; a reference at 3 % gives the absolute 1.0.
    const double cpuLimit = std::min(refCpu / 2, kCpuTargetPercent);
    // A comparison with a missing figure (NaN) is false: missed, never met by default.
    const double median = get(q, "late_median");
    const double p99 = get(q, "late_p99");
    const double pollP99 = get(q, "poll_p99");

    std::printf("\n%lld cycles at 0,5 s against termodisco-sim over a pseudo terminal (wire time of a\n"
                "cycle's two polls: %.1f ms)\n",
                r.cycles, kWireMs);
    std::printf(kRowFormat, "", "calorvue", "Python ref", "naive loop", "target", "");
    bool ok = true;
    std::printf("calorvue-record; the Python reference (whole processes, start to exit)\n");
    ok &= line("CPU (% of one core)", recCpu, refCpu, kNone, format("<= 1 and <= ref/2: <= %.2f", cpuLimit),
               recCpu <= cpuLimit, true);
    // Requiring recMb above zero makes a missing VmHWM reading count as a miss rather than as tiny
    // memory use.
    ok &= line("peak memory, VmHWM (MB)", recMb, double(r.reference.peakKb) / 1024.0, kNone, "<= 40",
               recMb > 0 && recMb <= kRecorderMemoryTargetMb, true);
    line("ru_maxrss (MB, may count the spawner)", double(r.recorder.maxRssKb) / 1024.0,
         double(r.reference.maxRssKb) / 1024.0, kNone);
    countLine("wall time (s)", r.recorder.wallSeconds, r.reference.wallSeconds, kNone, 1);
    // The recorder's rows are counted from its output file; the reference's come from its own
    // figures.
    countLine("CSV rows written", double(r.recorderRows), get(p, "rows"), kNone);

    std::printf("the cycle: calorvue-record's pump and cycle in the benchmark (QtSerialLink,\n"
                "CsvRecording); the Python loop; the same cycle with a pump that never waits\n");
    // The session CPU is judged only against the absolute limit, not against the reference's
    // share.
    ok &=
        line("CPU (% of one core, session only)", qCpu, pCpu, nCpu, "<= 1", qCpu <= kCpuTargetPercent, true);
    line("cycle-start lateness min (ms; < 0: early)", get(q, "late_min"), get(p, "late_min"),
         get(n, "late_min"));
    ok &= line("cycle-start lateness median (ms)", median, get(p, "late_median"), get(n, "late_median"),
               format("<= ref and <= 0.5: <= %.3f", medianLimit), median <= medianLimit, true);
    ok &= line("cycle-start lateness p99 (ms)", p99, get(p, "late_p99"), get(n, "late_p99"),
               format("<= sleeper p99 + 1: <= %.2f", p99Limit), p99 <= p99Limit, true);
    line("cycle-start lateness max (ms)", get(q, "late_max"), get(p, "late_max"), get(n, "late_max"));
    line("poll of both boards median (ms)", get(q, "poll_median"), get(p, "poll_median"),
         get(n, "poll_median"));
    ok &= line("poll of both boards p99 (ms)", pollP99, get(p, "poll_p99"), get(n, "poll_p99"),
               format("<= wire + 10 + sleeper p99: <= %.2f", pollLimit), pollP99 <= pollLimit, true);
    line("poll of both boards max (ms)", get(q, "poll_max"), get(p, "poll_max"), get(n, "poll_max"));
    countLine("cycles starting over 5 ms late", get(q, "late_over_target"), get(p, "late_over_target"),
              get(n, "late_over_target"));
    countLine("cycles starting before their due time", get(q, "early_cycles"), get(p, "early_cycles"),
              get(n, "early_cycles"));
    // The reference reports no row timing, so its column shows "-".
    line("answer of board 2 to row on disk, median (ms)", get(q, "row_median"), kNone, get(n, "row_median"));
    line("answer of board 2 to row on disk, p99 (ms)", get(q, "row_p99"), kNone, get(n, "row_p99"));
    line("answer of board 2 to row on disk, max (ms)", get(q, "row_max"), kNone, get(n, "row_max"));
    line("peak memory, VmHWM (MB)", double(r.eventQueue.peakKb) / 1024.0, double(r.reference.peakKb) / 1024.0,
         double(r.naive.peakKb) / 1024.0);
    // Reads and pump turns exist only for the two runs of the program's cycle.
    countLine("serial input reads per cycle", get(q, "reads_per_cycle"), kNone, get(n, "reads_per_cycle"), 1);
    countLine("event-queue turns per cycle", get(q, "turns_per_cycle"), kNone, get(n, "turns_per_cycle"), 1);
    countLine("cycles timed", get(q, "late_n"), get(p, "late_n"), get(n, "late_n"));
    countLine("CSV rows written", get(q, "rows"), get(p, "rows"), get(n, "rows"));
    countLine("wall time of the session (s)", get(q, "wall_s"), get(p, "wall_s"), get(n, "wall_s"), 1);

    std::printf("this machine meanwhile: a plain thread sleeping to a deadline every 0,5 s\n");
    // A second heading, because the columns below mean the two sleeper measurements, not the three
    // programs.
    std::printf(kRowFormat, "", "first three", "", "naive loop", "", "");
    line("wake-up lateness median (ms)", r.machine.median, kNone, r.naiveMachine.median);
    line("wake-up lateness p99 (ms)", r.machine.p99, kNone, r.naiveMachine.p99);
    line("wake-up lateness max (ms)", r.machine.max, kNone, r.naiveMachine.max);
    std::printf("%s\n", ok ? "All targets met." : "Some targets MISSED.");
    return ok;
}

} // namespace calorvue::bench
