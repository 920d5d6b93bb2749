/*
 * Turns the simulator's command line into SimOptions. Every option but --help and --verbose takes
 * the next argument as its value, which is read as text, a decimal, an integer or up to three
 * colon-separated integers and checked against its range. parseOptions stops at the first unknown
 * option or bad value, reports it on stderr and returns false. It also requires exactly one of
 * --link and --device.
 */
#include "SimOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace termodisco {

namespace {

// Printed unchanged by --help.
const char kHelp[] = R"(termodisco-sim: the Termodisco instrument on a pseudo terminal or a serial line.

It answers "#FF" CR (search) with ">FF" CR, and "#01" CR / "#02" CR (boards 1 and 2)
with ">" and eight fields such as +0023.4, then CR: 58 bytes, paced at 19200 baud
(about 0.52 ms a byte). The readings follow a heating profile that differs across
the wafer (centre hottest), with noise. It runs until SIGTERM or SIGINT.

Where:
  --link PATH           create a pseudo terminal and publish its slave as the
                        symlink PATH (for example <program folder>/ports/COM1);
                        the simulator keeps the slave open too, so no reader
                        ever sees the line hang up while it runs
  --device PATH         speak on this serial device instead (set to 19200 8N1 raw)

Readings:
  --seed N              random seed (default 1)
  --ambient C           starting temperature (default 22)
  --setpoint C          temperature reached at the centre (default 200)
  --tau S               time constant of the heating in seconds (default 60)
  --noise C             noise amplitude (default 0.15)
  --byte-us US          pacing per byte in microseconds (default 520.8)

Faults:
  --silent-board B[:AFTER]
                        board B (1 or 2) stops answering after AFTER answered polls
                        of its own (default 0: it never answers)
  --fields N[:B]        answers hold only N fields (0..8); of board B only if given
  --nan CH:N[:AFTER]    channel CH (1..16) sends a field that is not a number
                        ("+00A3.4") for N polls of its board, after AFTER good ones
  --out-of-range CH:N[:AFTER]
                        same with an out-of-range value ("+9999.9")
  --split N:MS          every answer goes out in N pieces with MS ms pauses
  --late MS[:B]         answers start MS ms after the command: every answer, the
                        search's included, or only board B's if given
  --trailing TEXT       TEXT follows the CR at once, in the same write
  --stray TEXT          TEXT arrives unasked, --stray-delay ms after each answer of
                        board --stray-board (default 2, the last poll of a cycle),
                        so it waits in the reader's buffer until the next command
  --stray-board B       (default 2)
  --stray-delay MS      (default 50)
  --close-after N       after answering N board polls, close the line and exit
  --verbose             log commands to standard error
  --help                this text
)";

// The number may end at the string's end or at a colon, so parseInts can read each part of "A:B:C"
// in place.
bool parseInt(const char *s, int *v)
{
    char *end = nullptr;
    const long n = std::strtol(s, &end, 10);
    if (end == s || (*end != '\0' && *end != ':'))
        return false;
    *v = int(n);
    return true;
}

// "A:B[:C]" into up to three integers; returns how many were read.
int parseInts(const char *s, int *a, int *b, int *c)
{
    // For example, "2:14" reads a=2, steps past the colon, reads b=14 and returns 2. "3:" returns
    // 1 because the empty tail ends the loop. "3::4" returns -1, since a part that does not start
    // with a number fails. A fourth part is never read.
    int count = 0;
    int *out[3] = {a, b, c};
    const char *p = s;
    while (count < 3 && p && *p) {
        if (!parseInt(p, out[count]))
            return -1;
        ++count;
        p = std::strchr(p, ':');
        if (p)
            ++p;
    }
    return count;
}

// Unlike parseInt, the whole string must be the number, with no colon.
bool parseDouble(const char *s, double *v)
{
    char *end = nullptr;
    *v = std::strtod(s, &end);
    return end != s && *end == '\0';
}

bool validBoard(int b)
{
    return b == 1 || b == 2;
}

} // namespace

bool parseOptions(int argc, char **argv, SimOptions &o, bool *exitNow)
{
    *exitNow = false;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--help" || opt == "-h") {
            std::fputs(kHelp, stdout);
            *exitNow = true;
            return true;
        }
        if (opt == "--verbose") {
            o.verbose = true;
            continue;
        }
        // The value is consumed by advancing i, so the loop then resumes at the next option.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "termodisco-sim: %s needs a value (see --help)\n", opt.c_str());
            return false;
        }
        const char *v = argv[++i];
        bool ok = true;
        int a = 0, b = 0, c = 0;
        if (opt == "--link")
            o.link = v;
        else if (opt == "--device")
            o.device = v;
        else if (opt == "--seed")
            ok = parseInt(v, &a) && (o.seed = unsigned(a), true);
        else if (opt == "--ambient")
            ok = parseDouble(v, &o.ambientC);
        else if (opt == "--setpoint")
            ok = parseDouble(v, &o.setpointC);
        else if (opt == "--tau")
            ok = parseDouble(v, &o.tauS) && o.tauS > 0;
        else if (opt == "--noise")
            ok = parseDouble(v, &o.noiseC) && o.noiseC >= 0;
        else if (opt == "--byte-us")
            ok = parseDouble(v, &o.byteUs) && o.byteUs >= 0;
        else if (opt == "--silent-board") {
            // "2:14" silences board 2 after 14 answered polls, while "2" alone silences it from
            // the start. Three parts are rejected.
            const int n = parseInts(v, &a, &b, &c);
            ok = (n == 1 || (n == 2 && b >= 0)) && validBoard(a);
            o.silentBoard = a;
            o.silentAfter = n == 2 ? b : 0;
        } else if (opt == "--fields") {
            const int n = parseInts(v, &a, &b, &c);
            // "6" sets six fields on both boards, and "6:2" sets them on board 2 only. The loop
            // stores nothing when the value is bad.
            ok = (n == 1 || (n == 2 && validBoard(b))) && a >= 0 && a <= 8;
            for (int board = 1; ok && board <= 2; ++board)
                if (n == 1 || board == b)
                    o.fields[board] = a;
        } else if (opt == "--nan" || opt == "--out-of-range") {
            const int n = parseInts(v, &a, &b, &c);
            // Needs at least a channel and a count. The third part, the good polls before the
            // fault, defaults to 0. Repeating the option adds another fault rather than replacing
            // one.
            ok = n >= 2 && a >= 1 && a <= 16 && b >= 0 && c >= 0;
            if (ok)
                (opt == "--nan" ? o.notANumber : o.outOfRange).push_back({a, b, n == 3 ? c : 0});
        } else if (opt == "--split") {
            // At most 58 pieces, the byte count the help text gives for a full answer. Exactly two
            // parts are required.
            ok = parseInts(v, &a, &b, &c) == 2 && a >= 1 && a <= 58 && b >= 0;
            o.splitPieces = a;
            o.splitPauseMs = b;
        } else if (opt == "--late") {
            // A board of 0 means every answer is late, the search included.
            const int n = parseInts(v, &a, &b, &c);
            ok = (n == 1 || (n == 2 && validBoard(b))) && a >= 0;
            o.lateMs = a;
            o.lateBoard = n == 2 ? b : 0;
        } else if (opt == "--trailing")
            o.trailing = v;
        else if (opt == "--stray")
            o.stray = v;
        else if (opt == "--stray-board")
            ok = parseInt(v, &o.strayBoard) && validBoard(o.strayBoard);
        else if (opt == "--stray-delay")
            ok = parseInt(v, &o.strayDelayMs) && o.strayDelayMs >= 0;
        else if (opt == "--close-after")
            ok = parseInt(v, &o.closeAfter) && o.closeAfter >= 0;
        else {
            std::fprintf(stderr, "termodisco-sim: unknown option %s (see --help)\n", opt.c_str());
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "termodisco-sim: bad value for %s: %s (see --help)\n", opt.c_str(), v);
            return false;
        }
    }
    // Fails both when neither path is given and when both are.
    if (o.link.empty() == o.device.empty()) {
        std::fprintf(stderr, "termodisco-sim: give either --link PATH or --device PATH (see --help)\n");
        return false;
    }
    return true;
}

} // namespace termodisco
