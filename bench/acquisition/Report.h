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
// Absolute limits; the other targets are set against the references of the
// same run (the Python loop, the plain sleeping thread), because how late
// anything wakes follows the load of this shared machine.
inline constexpr double kCpuTargetPercent = 1.0;
inline constexpr double kLatenessMedianTargetMs = 0.5;
inline constexpr double kLatenessP99OverSleeperMs = 1.0;
inline constexpr double kPollOverWireMs = 10.0;
inline constexpr double kRecorderMemoryTargetMb = 40.0;
inline constexpr double kLateCountMs = 5.0; // cycles counted as clearly late

struct RunResults
{
    long long cycles = 0;
    Child recorder;
    long long recorderRows = 0;
    Child eventQueue; // the cycle with the program's pump
    Figures eventQueueFigures;
    Child reference; // the Python pyserial loop
    Figures referenceFigures;
    Child naive; // the program's cycle with a pump that never waits
    Figures naiveFigures;
    // Wake-up lateness of a plain sleeping thread while the first three ran,
    // and while the naive session ran.
    Summary machine;
    Summary naiveMachine;
};

// Prints the table of figures beside their targets; returns whether every
// target of the program's own variants was met.
bool printReport(const RunResults &r);

} // namespace calorvue::bench
