#pragma once
#include "Processes.h"
#include "Stats.h"

#include <map>
#include <string>

namespace calorvue::bench {

// Figures one run of a session printed ("key value" lines), by key.
using Figures = std::map<std::string, double>;

// Reads "key value" lines; a "failure ..." line goes to *failure.
Figures readFigures(const std::string &path, std::string *failure);

inline constexpr double kPeriodSec = 0.5;
// Two polls a cycle: "#0n" CR out (4 bytes), 58 bytes back, at 1920 bytes/s.
inline constexpr double kWireMs = 2.0 * (4 + 58) / 1920.0 * 1000.0;
inline constexpr double kCpuTargetPercent = 1.0;
inline constexpr double kLatenessP99TargetMs = 5.0;
inline constexpr double kPollTargetMs = kWireMs + 10.0;
inline constexpr double kRecorderMemoryTargetMb = 40.0;

struct RunResults
{
    long long cycles = 0;
    Child recorder;
    long long recorderRows = 0;
    Child eventQueue; // the cycle with the program's pump
    Figures eventQueueFigures;
    Child naive; // the same with a pump that never waits
    Figures naiveFigures;
    // Wake-up lateness of a plain sleeping thread while each ran.
    Summary eventQueueMachine;
    Summary naiveMachine;
};

// Prints the table of figures beside their targets; returns whether every
// target of the program's own variants was met.
bool printReport(const RunResults &r);

} // namespace calorvue::bench
