/*
 * Starts child processes with posix_spawn, watches them until they exit and collects their
 * resource figures. startChild records the start time and opens a pidfd. waitChildren then loops:
 * it samples each live child's VmHWM from /proc, reaps those that have ended with wait4, and
 * sleeps on the pidfds of the rest. Past the deadline it sends SIGTERM, then SIGKILL. Simulator
 * builds on these calls: start launches the simulator and waits for its port link to appear, and
 * stop terminates it and waits for it.
 */
#include "Processes.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace calorvue::bench {

namespace {

// Gives 0 when the status file is gone or has no VmHWM line. strtol skips the spaces after the
// label and stops at " kB".
long vmHwmKb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

void sleepMs(int ms)
{
    // 1250 ms becomes 1 s and 250000000 ns. nanosleep writes the time still left back into ts, so
    // after a signal the loop sleeps only the remainder.
    timespec ts{ms / 1000, long(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// Reaps the child if it has ended; true when it has.
bool reap(Child &c, int flags)
{
    int status = 0;
    rusage ru{};
    // With WNOHANG, wait4 returns 0 while the child runs. Any result other than this pid,
    // including an error, leaves the Child unchanged.
    const pid_t r = wait4(c.pid, &status, flags, &ru);
    if (r != c.pid)
        return false;
    c.ended = true;
    c.wallSeconds = monotonicSeconds() - c.startSec;
    // A child ended by a signal has no exit status and gets -1.
    c.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    c.cpuSeconds = seconds(ru.ru_utime) + seconds(ru.ru_stime);
    c.maxRssKb = ru.ru_maxrss;
    if (c.pidfd >= 0)
        ::close(c.pidfd);
    // Set to -1 so that a later reap or close of this Child does not touch the descriptor again.
    c.pidfd = -1;
    return true;
}

} // namespace

double monotonicSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

bool startChild(Child &child, const std::string &path, const std::vector<std::string> &args,
                const std::string &outFile, const std::string &errFile, std::string *error)
{
    // The path goes first as argv[0], then the arguments. argv points into all, which must stay
    // alive until posix_spawn returns; the trailing nullptr ends the list.
    std::vector<std::string> all{path};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads from /dev/null and writes to the two files, which are created or truncated.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    child.startSec = monotonicSeconds();
    const int rc = posix_spawn(&child.pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        *error = path + ": " + std::strerror(rc);
        child.pid = -1;
        return false;
    }
    // pidfd_open can fail and give -1; waitChildren then falls back to timed sleeps for this
    // child.
    child.pidfd = int(syscall(SYS_pidfd_open, child.pid, 0));
    return true;
}

void waitChildren(std::vector<Child *> children, double limitSeconds)
{
    double deadline = monotonicSeconds() + limitSeconds;
    bool termSent = false;
    for (;;) {
        std::vector<pollfd> fds;
        for (Child *c : children) {
            if (c->pid < 0 || c->ended)
                continue;
            // Read before the reap below, because a reaped child's /proc entry no longer exists.
            const long hwm = vmHwmKb(c->pid); // gone once it has exited: keep the last reading
            if (hwm > 0)
                c->peakKb = hwm;
            if (!reap(*c, WNOHANG))
                fds.push_back({c->pidfd, POLLIN, 0});
        }
        // Returns once every child has been reaped or was never started.
        if (fds.empty())
            return;
        const double now = monotonicSeconds();
        // The first pass past the deadline sends SIGTERM and grants 5 more seconds; the next sends
        // SIGKILL. With a 160 s limit, that is SIGTERM at 160 s and SIGKILL at 165 s.
        if (now >= deadline) {
            for (Child *c : children)
                if (c->pid > 0 && !c->ended)
                    ::kill(c->pid, termSent ? SIGKILL : SIGTERM);
            termSent = true;
            deadline = now + 5;
        }
        // A pidfd turns readable when its process ends; without one, sample and retry.
        if (std::all_of(fds.begin(), fds.end(), [](const pollfd &p) { return p.fd >= 0; }))
            ::poll(fds.data(), fds.size(), 200);
        else
            sleepMs(200);
    }
}

bool Simulator::start(const std::string &simPath, const std::string &programFolder, int seed,
                      std::string *error)
{
    const std::string link = programFolder + "/ports/COM1";
    if (!startChild(m_child, simPath, {"--link", link, "--seed", std::to_string(seed)}, "/dev/null",
                    programFolder + "/sim.err", error))
        return false;
    const double deadline = monotonicSeconds() + 5;
    struct stat st
    {
    };
    // Checks every 10 ms for up to 5 s. It gives up early if the simulator has already exited,
    // since it would then never create the link.
    while (::lstat(link.c_str(), &st) != 0) {
        if (reap(m_child, WNOHANG) || monotonicSeconds() >= deadline) {
            *error = "termodisco-sim did not publish " + link + " (see sim.err)";
            return false;
        }
        sleepMs(10);
    }
    return true;
}

void Simulator::stop()
{
    // Does nothing for a child that was never started or is already reaped, so the destructor's
    // call after an explicit stop is a no-op.
    if (m_child.pid < 0 || m_child.ended)
        return;
    ::kill(m_child.pid, SIGTERM);
    // After 3 s without an exit, waitChildren sends SIGTERM again and then SIGKILL 5 s later.
    waitChildren({&m_child}, 3);
}

} // namespace calorvue::bench
