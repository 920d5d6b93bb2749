// bench_acquisition: a recording session of at least 200 cycles at 0,5 s
// against termodisco-sim over a pseudo terminal. It runs calorvue-record for
// its CPU use and peak memory, and the acquisition cycle inside a copy of
// itself for cycle-start lateness and poll times, once with the program's
// event-queue pump and once with a pump that never waits (the reference).
// See --help.
#include "CycleSession.h"
#include "Report.h"
#include "Stats.h"
#include "WakeBaseline.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>

using namespace calorvue::bench;

namespace {

// Printed for --help on standard output, and for any argument that is not understood on standard
// error.
const char kHelp[] = "Usage: bench_acquisition [--cycles N] [--sequential] [--keep] [--python PATH]\n"
                     "\n"
                     "Runs calorvue-record, the acquisition cycle (event-queue pump), the reference\n"
                     "a user would write instead (pyserial_reference.py: a Python pyserial loop that\n"
                     "sleeps to each deadline and reads with a timeout) and a naive pump that never\n"
                     "waits, for N cycles at 0,5 s (default 200), each against its own termodisco-sim\n"
                     "over a pseudo terminal in a temporary program folder, and prints the figures\n"
                     "beside their targets. The first three run side by side unless --sequential,\n"
                     "while a plain thread sleeping to a deadline every 0,5 s measures how late this\n"
                     "machine wakes anything meanwhile; the naive session runs alone, since it keeps\n"
                     "a core busy. --python names the interpreter that has pyserial (default\n"
                     "/usr/bin/python3, which Debian's python3-serial serves). --keep leaves the\n"
                     "program folders in place, with each session's lateness_ms.txt and poll_ms.txt\n"
                     "(and row_ms.txt for the program's cycle), one cycle a line.\n"
                     "Exit status: 0 every target met, 1 a target missed, 2 a session failed to run.\n";

// The exit status for a session or setup that could not run, distinct from 1 for a missed target.
constexpr int kFailedToRun = 2;

// One value a line, in cycle order, for a closer look (--keep keeps them).
void writeSeries(const QString &path, const std::vector<double> &values)
{
    // Truncates any earlier file of the same name.
    std::ofstream out(path.toStdString());
    for (double v : values)
        out << v << '\n';
}

// Runs one session of the cycle and prints its figures as "key value" lines.
int sessionMain(const QString &dir, PumpKind kind, qint64 cycles)
{
    // Writes the series files first, then the "key value" lines that readFigures parses. Empty
    // series summarize to zeros.
    const CycleFigures f = runCycleSession(dir, kind, cycles);
    writeSeries(QDir(dir).filePath(QStringLiteral("lateness_ms.txt")), f.latenessMs);
    writeSeries(QDir(dir).filePath(QStringLiteral("poll_ms.txt")), f.pollMs);
    writeSeries(QDir(dir).filePath(QStringLiteral("row_ms.txt")), f.rowMs);
    const Summary late = summarize(f.latenessMs);
    const Summary poll = summarize(f.pollMs);
    const Summary row = summarize(f.rowMs);
    // Cycles over kLateCountMs late and cycles that started before their due time are counted from
    // the same lateness series.
    const auto lateCycles =
        std::count_if(f.latenessMs.begin(), f.latenessMs.end(), [](double ms) { return ms > kLateCountMs; });
    const auto earlyCycles =
        std::count_if(f.latenessMs.begin(), f.latenessMs.end(), [](double ms) { return ms < 0; });
    std::printf("cycles %lld\nrows %lld\ncpu_s %.6f\nwall_s %.6f\n", f.cycles, f.rows, f.cpuSeconds,
                f.wallSeconds);
    std::printf("late_min %.4f\n", late.min);
    std::printf("late_n %zu\nlate_median %.4f\nlate_p99 %.4f\nlate_max %.4f\n", late.count, late.median,
                late.p99, late.max);
    std::printf("poll_n %zu\npoll_median %.4f\npoll_p99 %.4f\npoll_max %.4f\n", poll.count, poll.median,
                poll.p99, poll.max);
    // With no completed cycle the per-cycle figures print as 0 instead of dividing by zero. 600
    // reads over 200 cycles print as 3.00.
    const double perCycle = f.cycles > 0 ? 1.0 / double(f.cycles) : 0;
    std::printf("reads_per_cycle %.2f\nturns_per_cycle %.2f\n", double(f.inputReads) * perCycle,
                double(f.pumpTurns) * perCycle);
    std::printf("row_median %.4f\nrow_p99 %.4f\nrow_max %.4f\nlate_over_target %lld\n", row.median, row.p99,
                row.max, static_cast<long long>(lateCycles));
    std::printf("early_cycles %lld\n", static_cast<long long>(earlyCycles));
    if (!f.failure.isEmpty())
        std::printf("failure %s\n", qUtf8Printable(QString(f.failure).simplified()));
    return f.failure.isEmpty() ? 0 : 1;
}

// A fresh program folder with zero offsets, as an operator's would hold them.
bool makeProgramFolder(const QString &dir)
{
    // Creates dir itself and its dati subfolder.
    if (!QDir(dir).mkpath(QStringLiteral("dati")))
        return false;
    std::ofstream out(QDir(dir).filePath(QStringLiteral("dati/offset.tcr")).toStdString(), std::ios::binary);
    for (int ch = 1; ch <= 16; ++ch)
        out << (ch < 10 ? "0" : "") << ch << "=0\r\n";
    // False when the file could not be opened or a write failed.
    return bool(out);
}

// The machine is shared: its load says how far the figures can be trusted.
std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

long long countRows(const std::string &path)
{
    std::ifstream in(path);
    std::string line;
    long long rows = 0;
    while (std::getline(in, line))
        rows += line.rfind('+', 0) == 0 ? 1 : 0;
    return rows;
}

// sim is declared after dir, so it is destroyed first: the simulator is stopped before its folder
// can be removed.
struct Phase
{
    QTemporaryDir dir;
    Simulator sim;
    std::string folder() const { return dir.path().toStdString(); }
};

bool preparePhase(Phase &p, const std::string &bin, int seed, bool keep)
{
    // With --keep the temporary folder survives the Phase.
    p.dir.setAutoRemove(!keep);
    std::string error;
    if (!p.dir.isValid() || !makeProgramFolder(p.dir.path())) {
        std::fprintf(stderr, "bench_acquisition: cannot make a program folder\n");
        return false;
    }
    // Each phase gets its own simulator, seeded by its caller.
    if (!p.sim.start(bin + "/termodisco-sim", p.folder(), seed, &error)) {
        std::fprintf(stderr, "bench_acquisition: %s\n", error.c_str());
        return false;
    }
    if (keep)
        std::fprintf(stderr, "program folder kept: %s\n", p.folder().c_str());
    return true;
}

bool startSession(Child &c, Phase &p, const std::string &self, const char *pump, long long cycles)
{
    std::string error;
    c.label = pump;
    // Reruns this same binary with --session, which main sends to sessionMain. The session's
    // output lands in session.out for readFigures.
    if (startChild(c, self, {"--session", pump, "--dir", p.folder(), "--cycles", std::to_string(cycles)},
                   p.folder() + "/session.out", p.folder() + "/session.err", &error))
        return true;
    std::fprintf(stderr, "bench_acquisition: %s\n", error.c_str());
    return false;
}

// Whether a finished session ran to its end; says why not on standard error.
bool sessionRan(const Child &c, const Figures &f, const std::string &failure, const std::string &folder)
{
    // A session counts as run only with exit status 0 and a cycles line in its output.
    if (c.exitCode == 0 && f.count("cycles"))
        return true;
    std::fprintf(stderr, "bench_acquisition: %s session failed (exit %d) %s; see %s/session.err\n",
                 c.label.c_str(), c.exitCode, failure.c_str(), folder.c_str());
    return false;
}

bool startReference(Child &c, Phase &p, const std::string &python, const std::string &tools, long long cycles)
{
    std::string error;
    c.label = "Python reference";
    if (startChild(c, python,
                   {tools + "/pyserial_reference.py", "--port", p.folder() + "/ports/COM1", "--dir",
                    p.folder(), "--cycles", std::to_string(cycles)},
                   p.folder() + "/session.out", p.folder() + "/session.err", &error))
        return true;
    std::fprintf(stderr, "bench_acquisition: %s\n", error.c_str());
    return false;
}

// Ends the children already started when a later one cannot be.
int abandon(std::vector<Child *> started)
{
    // SIGTERM first, then waitChildren escalates to SIGKILL for any child still running after 5 s.
    for (Child *c : started)
        if (c->pid > 0 && !c->ended)
            ::kill(c->pid, SIGTERM); // calorvue-record ends its recording cleanly
    waitChildren(started, 5);
    return kFailedToRun;
}

int driverMain(long long cycles, bool sequential, bool keep, const std::string &python)
{
    // The benchmark is built in devtools/, the programs it drives in bin/ beside it.
    const std::string bin =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).toStdString();
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    // 200 cycles give 100 s of cycles plus 60 s, a 160 s limit per wait.
    const double limit = double(cycles) * kPeriodSec + 60; // a hung session must not hang the run
    RunResults r;
    r.cycles = cycles;
    std::printf("bench_acquisition: %lld cycles at 0,5 s per session, %s\n", cycles,
                sequential ? "one session at a time"
                           : "recorder, event-queue session and Python reference side by side");
    std::printf("load average at the start: %s\n", loadAverage().c_str());
    std::fflush(stdout);

    WakeBaseline baseline(int(kPeriodSec * 1000));
    baseline.start();
    Phase rec, queue, ref;
    // All three simulators are started before any session, with seeds 1, 2 and 4; the naive phase
    // uses 3.
    if (!preparePhase(rec, bin, 1, keep) || !preparePhase(queue, bin, 2, keep) ||
        !preparePhase(ref, bin, 4, keep))
        return kFailedToRun;
    std::string error;
    r.recorder.label = "calorvue-record";
    if (!startChild(r.recorder, bin + "/calorvue-record",
                    {"--dir", rec.folder(), "--port", "1", "--period", "1", "--config", "(nessuna)",
                     "--cycles", std::to_string(cycles)},
                    rec.folder() + "/record.out", rec.folder() + "/record.err", &error)) {
        std::fprintf(stderr, "bench_acquisition: %s\n", error.c_str());
        return kFailedToRun;
    }
    // With --sequential each program finishes before the next starts; otherwise the waits come
    // together below.
    if (sequential)
        waitChildren({&r.recorder}, limit);
    if (!startSession(r.eventQueue, queue, self, "eventqueue", cycles))
        return abandon({&r.recorder});
    if (sequential)
        waitChildren({&r.eventQueue}, limit);
    // The Python script is a developer tool: it is copied beside the benchmark.
    if (!startReference(r.reference, ref, python, QCoreApplication::applicationDirPath().toStdString(),
                        cycles))
        return abandon({&r.recorder, &r.eventQueue});
    // In sequential mode the first two have already been reaped and are skipped here.
    waitChildren({&r.recorder, &r.eventQueue, &r.reference}, limit);
    rec.sim.stop();
    queue.sim.stop();
    ref.sim.stop();
    // Stopped after the first three have ended, so this summary covers only their run.
    r.machine = baseline.stop();

    // start clears the earlier wake-ups, so this second summary covers the naive session alone.
    baseline.start();
    Phase naive;
    // An early return here stops the simulators already running through the Phase destructors.
    if (!preparePhase(naive, bin, 3, keep) || !startSession(r.naive, naive, self, "naive", cycles))
        return kFailedToRun;
    waitChildren({&r.naive}, limit);
    naive.sim.stop();
    r.naiveMachine = baseline.stop();

    r.recorderRows = countRows(rec.folder() + "/record.out");
    std::string qFail, pFail, nFail;
    r.eventQueueFigures = readFigures(queue.folder() + "/session.out", &qFail);
    r.referenceFigures = readFigures(ref.folder() + "/session.out", &pFail);
    r.naiveFigures = readFigures(naive.folder() + "/session.out", &nFail);
    bool ran = true;
    // The recorder must exit with 0 and have written exactly one row per cycle.
    if (r.recorder.exitCode != 0 || r.recorderRows != cycles) {
        std::fprintf(stderr, "bench_acquisition: calorvue-record exit %d, %lld rows; see %s/record.err\n",
                     r.recorder.exitCode, r.recorderRows, rec.folder().c_str());
        ran = false;
    }
    ran &= sessionRan(r.eventQueue, r.eventQueueFigures, qFail, queue.folder());
    ran &= sessionRan(r.reference, r.referenceFigures, pFail, ref.folder());
    ran &= sessionRan(r.naive, r.naiveFigures, nFail, naive.folder());
    // The table is printed even when a session failed; the status 2 below then overrides the
    // verdict.
    const bool met = printReport(r);
    std::printf("load average at the end: %s\n", loadAverage().c_str());
    if (!ran)
        return kFailedToRun;
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // Drops the program name so that only the options remain.
    args.removeFirst();
    long long cycles = 200;
    bool sequential = false, keep = false;
    QString session, dir;
    // Debian's python3-serial serves the system interpreter.
    QString python = QStringLiteral("/usr/bin/python3");
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Options that take a value match only when one follows; otherwise they fall through to
        // the help text and status 2.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--cycles") && hasValue) {
            bool ok = false;
            cycles = args[++i].toLongLong(&ok);
            if (!ok || cycles < 1) {
                std::fputs("bench_acquisition: --cycles needs a count of at least 1\n", stderr);
                return kFailedToRun;
            }
        } else if (a == QLatin1String("--sequential")) {
            sequential = true;
        } else if (a == QLatin1String("--keep")) {
            keep = true;
        } else if (a == QLatin1String("--python") && hasValue) {
            python = args[++i];
        } else if (a == QLatin1String("--session") && hasValue) {
            session = args[++i];
        } else if (a == QLatin1String("--dir") && hasValue) {
            dir = args[++i];
        } else {
            std::fputs(kHelp, a == QLatin1String("--help") ? stdout : stderr);
            return a == QLatin1String("--help") ? 0 : kFailedToRun;
        }
    }
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    // Debug and AddressSanitizer builds still run, with this warning.
    std::fputs("bench_acquisition: warning: not an optimised build; figures are not representative\n",
               stderr);
#endif
    // Without --session this process is the driver; with it, this process is one session the
    // driver started.
    if (session.isEmpty())
        return driverMain(cycles, sequential, keep, python.toStdString());
    // A session needs a folder and one of the two known pump names.
    if (dir.isEmpty() || (session != QLatin1String("eventqueue") && session != QLatin1String("naive"))) {
        std::fputs(kHelp, stderr);
        return kFailedToRun;
    }
    return sessionMain(dir, session == QLatin1String("naive") ? PumpKind::Naive : PumpKind::EventQueue,
                       cycles);
}
