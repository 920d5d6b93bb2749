// termodisco-sim: the instrument's protocol on a pseudo terminal or a serial
// device, with fault injection for tests. See --help.
#include "PacedLine.h"
#include "Readings.h"
#include "SimOptions.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace termodisco;

namespace {

// Set only by onSignal, which can run only inside ppoll because SIGINT and SIGTERM are blocked
// everywhere else; ppoll then fails with EINTR and the loop sees the flag on its next check.
volatile sig_atomic_t g_stop = 0;
void onSignal(int)
{
    g_stop = 1;
}

// Nanoseconds in a millisecond, since every time here is in the nanoseconds of nowNs: lateMs 250
// becomes 250 * kMs = 250000000 ns.
constexpr int64_t kMs = 1000000;
constexpr int64_t kTurnaroundNs = 1 * kMs; // the board's time to start answering
// Bytes past this many before a CR are dropped, so a stream without CRs cannot grow the pending
// command without bound; the cut command then matches nothing.
constexpr size_t kMaxCommand = 64;

// Sets 8 data bits, no parity, one stop bit and no hardware flow control; the speed is set only
// for a serial device, and if tcgetattr fails the line is left as it is.
void makeRaw(int fd, bool setSpeed)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return;
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS);
    if (setSpeed) {
        cfsetispeed(&t, B19200);
        cfsetospeed(&t, B19200);
    }
    tcsetattr(fd, TCSANOW, &t);
}

// Publishes the slave path as a symlink, replacing only an old symlink.
bool publishLink(const std::string &link, const char *target)
{
    // For "a/b/c" this gives "a/b"; with no slash find_last_of gives npos, substr returns the
    // whole link, and the mkdir is skipped.
    const std::string dir = link.substr(0, link.find_last_of('/'));
    if (!dir.empty() && dir != link)
        ::mkdir(dir.c_str(), 0755);
    struct stat st
    {
    };
    // A missing path (lstat fails) goes ahead, while a regular file or directory under that name
    // is refused.
    if (::lstat(link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        std::fprintf(stderr, "termodisco-sim: %s exists and is not a symlink\n", link.c_str());
        return false;
    }
    // The symlink is made under a name carrying the pid and then renamed over the link, so the
    // link is replaced in one step; the unlink clears a leftover from an earlier run with that
    // pid.
    const std::string tmp = link + ".tmp" + std::to_string(::getpid());
    ::unlink(tmp.c_str());
    if (::symlink(target, tmp.c_str()) != 0 || ::rename(tmp.c_str(), link.c_str()) != 0) {
        std::fprintf(stderr, "termodisco-sim: cannot publish %s: %s\n", link.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

struct Line
{
    int fd = -1;       // what we read and write
    int ownSlave = -1; // kept open so the master never reads EIO
};

// A device, when given, wins over the pseudo terminal and its link.
bool openLine(const SimOptions &o, Line &line)
{
    if (!o.device.empty()) {
        line.fd = ::open(o.device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (line.fd < 0) {
            std::fprintf(stderr, "termodisco-sim: %s: %s\n", o.device.c_str(), std::strerror(errno));
            return false;
        }
        makeRaw(line.fd, true);
        return true;
    }
    line.fd = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (line.fd < 0 || ::grantpt(line.fd) != 0 || ::unlockpt(line.fd) != 0) {
        std::fprintf(stderr, "termodisco-sim: no pseudo terminal: %s\n", std::strerror(errno));
        return false;
    }
    const char *slave = ::ptsname(line.fd);
    line.ownSlave = slave ? ::open(slave, O_RDWR | O_NOCTTY) : -1;
    if (line.ownSlave < 0) {
        std::fprintf(stderr, "termodisco-sim: cannot open the slave: %s\n", std::strerror(errno));
        return false;
    }
    // The slave is put in raw mode because a pty's line discipline sits on the slave side; the
    // master is made nonblocking so that a read in the loop never waits.
    makeRaw(line.ownSlave, false);
    ::fcntl(line.fd, F_SETFL, ::fcntl(line.fd, F_GETFL) | O_NONBLOCK);
    return publishLink(o.link, slave);
}

class Instrument
{
public:
    Instrument(const SimOptions &o, PacedLine &out) : m_o(o), m_out(out), m_readings(o), m_start(nowNs()) {}

    // Handles one command (the text before its CR).
    void command(std::string cmd, int64_t now)
    {
        // Keeps the text from the last '#', so noise before a poll such as "xx#01" still gives
        // "#01".
        if (const size_t hash = cmd.rfind('#'); hash != std::string::npos)
            cmd.erase(0, hash);
        if (m_o.verbose)
            std::fprintf(stderr, "termodisco-sim: got %s\n", cmd.c_str());
        if (cmd == "#FF") {
            // #FF is answered even while closing and is not counted as a poll; lateMs delays it
            // only when lateBoard is 0.
            m_out.enqueue(now + kTurnaroundNs + (m_o.lateBoard == 0 ? m_o.lateMs * kMs : 0), ">FF\r");
            return;
        }
        const int board = cmd == "#01" ? 1 : cmd == "#02" ? 2 : 0;
        if (board == 0 || closing())
            return;
        // Polls of a silent board are counted too: with silentAfter 3, polls 1 to 3 are answered
        // and every later one is not, and closeAfter counts the unanswered polls as well.
        ++m_polls[board];
        ++m_totalPolls;
        if (board != m_o.silentBoard || m_polls[board] <= m_o.silentAfter)
            answer(board, now);
    }
    bool closing() const { return m_o.closeAfter > 0 && m_totalPolls >= m_o.closeAfter; }

private:
    void answer(int board, int64_t now)
    {
        // Seconds since this Instrument was built, which sets where the readings are on their
        // curve.
        const double t = double(now - m_start) / 1e9;
        std::string body = m_readings.answer(board, m_polls[board], t);
        body.pop_back(); // the CR goes with the trailing text
        int64_t at = now + kTurnaroundNs;
        if (m_o.lateMs > 0 && (m_o.lateBoard == 0 || m_o.lateBoard == board))
            at += m_o.lateMs * kMs;
        // splitPieces must be at least 1. A body of 23 bytes in 3 pieces gives size 8 and pieces
        // of 8, 8 and 7 bytes.
        const size_t pieces = size_t(m_o.splitPieces);
        const size_t size = (body.size() + pieces - 1) / pieces;
        for (size_t i = 0; i < body.size(); i += size) {
            // Each piece after the first is queued after the end of everything already queued,
            // plus the pause, so the pieces never overlap.
            m_out.enqueue(i == 0 ? at : m_out.endNs() + m_o.splitPauseMs * kMs, body.substr(i, size));
        }
        m_out.enqueue(body.empty() ? at : m_out.endNs(), "\r" + m_o.trailing, true);
        // The stray text follows the end of the answer by strayDelayMs.
        if (!m_o.stray.empty() && board == m_o.strayBoard)
            m_out.enqueue(m_out.endNs() + m_o.strayDelayMs * kMs, m_o.stray);
    }

    const SimOptions &m_o;
    PacedLine &m_out;
    Readings m_readings;
    int64_t m_start;
    int m_polls[3] = {0, 0, 0};
    int m_totalPolls = 0;
};

} // namespace

int main(int argc, char **argv)
{
    SimOptions o;
    bool exitNow = false;
    // Exit status 2 for a bad option, 0 after --help.
    if (!parseOptions(argc, argv, o, &exitNow))
        return 2;
    if (exitNow)
        return 0;

    // SIGINT/SIGTERM stay blocked except inside ppoll, so a stop is never missed.
    sigset_t blocked, waiting;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTERM);
    // waiting is the earlier mask without these two signals, which ppoll installs only while it
    // waits.
    sigprocmask(SIG_BLOCK, &blocked, &waiting);
    sigdelset(&waiting, SIGINT);
    sigdelset(&waiting, SIGTERM);
    struct sigaction sa
    {
    };
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // A write to a closed line then fails and is reported through pump instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    Line line;
    if (!openLine(o, line))
        return 1;
    PacedLine out(line.fd, o.byteUs);
    Instrument instrument(o, out);
    std::string pending;
    int status = 0;

    while (!g_stop) {
        const int64_t now = nowNs();
        if (!out.pump(now)) {
            std::fprintf(stderr, "termodisco-sim: write failed: %s\n", std::strerror(errno));
            status = 1;
            break;
        }
        // Waiting for idle lets the last answer go out in full before the line closes.
        if (instrument.closing() && out.idle()) {
            std::fprintf(stderr, "termodisco-sim: closing the line after %d polls\n", o.closeAfter);
            break;
        }
        const int64_t due = out.nextDueNs();
        timespec timeout{};
        timespec *tp = nullptr;
        if (due >= 0) {
            // A byte due 3.5 ms ahead gives tv_sec 0 and tv_nsec 3500000; a due time already past
            // gives a zero timeout, and an empty queue (due < 0) waits only for input.
            const int64_t wait = due > now ? due - now : 0;
            timeout.tv_sec = time_t(wait / 1000000000);
            timeout.tv_nsec = long(wait % 1000000000);
            tp = &timeout;
        }
        pollfd p{line.fd, POLLIN, 0};
        const int n = ::ppoll(&p, 1, tp, &waiting);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            status = 1;
            break;
        }
        if (n == 0)
            continue;
        if (p.revents & POLLIN) {
            char buf[256];
            const ssize_t got = ::read(line.fd, buf, sizeof buf);
            if (got > 0) {
                // All commands in one read share this time, so their turnaround counts from when
                // the chunk arrived.
                const int64_t at = nowNs();
                for (ssize_t i = 0; i < got; ++i) {
                    if (buf[i] == '\r') {
                        instrument.command(pending, at);
                        pending.clear();
                    } else if (pending.size() < kMaxCommand) {
                        pending += buf[i];
                    }
                }
                continue;
            }
            // A read of 0 or any other error goes on to the hangup check below.
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
        }
        // POLLIN that gave end of file also ends the run.
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL) || (p.revents & POLLIN)) {
            // A serial device that went away (a pty keeps its own slave open).
            std::fprintf(stderr, "termodisco-sim: the line hung up\n");
            status = 1;
            break;
        }
    }

    if (line.ownSlave >= 0)
        ::close(line.ownSlave);
    ::close(line.fd);
    if (!o.link.empty())
        ::unlink(o.link.c_str());
    return status;
}
