#include "Report.h"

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

double percentOfCore(double cpuSeconds, double wallSeconds)
{
    return wallSeconds > 0 ? 100.0 * cpuSeconds / wallSeconds : kNone;
}

std::string cell(double v, int decimals = 2)
{
    if (std::isnan(v))
        return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// One line: what, the program's figure, the reference's, the target and a verdict.
bool line(const char *what, double ours, double reference, const char *target = "", bool met = true,
          bool judged = false)
{
    std::printf("  %-46s %12s %12s   %-22s %s\n", what, cell(ours).c_str(), cell(reference).c_str(), target,
                judged ? (met ? "met" : "MISSED") : "");
    return !judged || met;
}

// Counts and durations that have no target.
void countLine(const char *what, double ours, double reference, int decimals = 0)
{
    std::printf("  %-46s %12s %12s\n", what, cell(ours, decimals).c_str(), cell(reference, decimals).c_str());
}

} // namespace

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
    const Figures &n = r.naiveFigures;
    const double recCpu = percentOfCore(r.recorder.cpuSeconds, r.recorder.wallSeconds);
    const double recMb = double(r.recorder.peakKb) / 1024.0;
    const double qCpu = percentOfCore(get(q, "cpu_s"), get(q, "wall_s"));
    const double nCpu = percentOfCore(get(n, "cpu_s"), get(n, "wall_s"));
    char pollTarget[40];
    std::snprintf(pollTarget, sizeof pollTarget, "p99 <= %.1f (wire %.1f)", kPollTargetMs, kWireMs);

    std::printf("\n%lld cycles at 0,5 s against termodisco-sim over a pseudo terminal\n", r.cycles);
    std::printf("  %-46s %12s %12s   %-22s %s\n", "", "event queue", "naive loop", "target", "");
    bool ok = true;
    std::printf("calorvue-record (whole process, start to exit)\n");
    ok &= line("CPU (% of one core)", recCpu, kNone, "<= 1", recCpu <= kCpuTargetPercent, true);
    ok &= line("peak memory, VmHWM (MB)", recMb, kNone, "<= 40",
               recMb > 0 && recMb <= kRecorderMemoryTargetMb, true);
    line("ru_maxrss (MB, may count the spawner)", double(r.recorder.maxRssKb) / 1024.0, kNone);
    countLine("wall time (s)", r.recorder.wallSeconds, kNone, 1);
    countLine("CSV rows written", double(r.recorderRows), kNone);

    std::printf("acquisition cycle in the benchmark (QtSerialLink, CsvRecording; session only)\n");
    ok &= line("CPU (% of one core)", qCpu, nCpu, "<= 1", qCpu <= kCpuTargetPercent, true);
    line("cycle-start lateness min (ms; < 0: early)", get(q, "late_min"), get(n, "late_min"));
    line("cycle-start lateness median (ms)", get(q, "late_median"), get(n, "late_median"));
    ok &= line("cycle-start lateness p99 (ms)", get(q, "late_p99"), get(n, "late_p99"), "<= 5",
               get(q, "late_p99") <= kLatenessP99TargetMs, true);
    line("cycle-start lateness max (ms)", get(q, "late_max"), get(n, "late_max"));
    line("poll of both boards median (ms)", get(q, "poll_median"), get(n, "poll_median"));
    ok &= line("poll of both boards p99 (ms)", get(q, "poll_p99"), get(n, "poll_p99"), pollTarget,
               get(q, "poll_p99") <= kPollTargetMs, true);
    line("poll of both boards max (ms)", get(q, "poll_max"), get(n, "poll_max"));
    countLine("cycles starting over 5 ms late", get(q, "late_over_target"), get(n, "late_over_target"));
    countLine("cycles starting before their due time", get(q, "early_cycles"), get(n, "early_cycles"));
    line("answer of board 2 to row on disk, median (ms)", get(q, "row_median"), get(n, "row_median"));
    line("answer of board 2 to row on disk, p99 (ms)", get(q, "row_p99"), get(n, "row_p99"));
    line("answer of board 2 to row on disk, max (ms)", get(q, "row_max"), get(n, "row_max"));
    line("peak memory, VmHWM (MB)", double(r.eventQueue.peakKb) / 1024.0, double(r.naive.peakKb) / 1024.0);
    countLine("serial input reads per cycle", get(q, "reads_per_cycle"), get(n, "reads_per_cycle"), 1);
    countLine("event-queue turns per cycle", get(q, "turns_per_cycle"), get(n, "turns_per_cycle"), 1);
    countLine("cycles timed", get(q, "late_n"), get(n, "late_n"));
    countLine("CSV rows written", get(q, "rows"), get(n, "rows"));
    countLine("wall time of the session (s)", get(q, "wall_s"), get(n, "wall_s"), 1);
    std::printf("this machine meanwhile: a plain sleeping thread woken every 0,5 s (no target)\n");
    const Summary &mq = r.eventQueueMachine;
    const Summary &mn = r.naiveMachine;
    line("wake-up lateness median (ms)", mq.median, mn.median);
    line("wake-up lateness p99 (ms)", mq.p99, mn.p99);
    line("wake-up lateness max (ms)", mq.max, mn.max);
    std::printf("%s\n", ok ? "All targets met." : "Some targets MISSED.");
    return ok;
}

} // namespace calorvue::bench
