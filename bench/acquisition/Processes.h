#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace calorvue::bench {

// A child program whose resources are watched until it exits.
struct Child
{
    std::string label;
    pid_t pid = -1;
    int pidfd = -1;
    double startSec = 0;
    // Filled in when it has ended:
    bool ended = false;
    int exitCode = -1;      // -1: killed by a signal or not started
    double cpuSeconds = 0;  // user + system, from wait4
    double wallSeconds = 0; // start to exit
    long peakKb = 0;        // VmHWM, the last reading before it exited
    long maxRssKb = 0;      // ru_maxrss (may count the spawner's pages)
};

// Starts path with args; standard output and error go to the given files.
// Returns false (with *error) when it could not be started.
bool startChild(Child &child, const std::string &path, const std::vector<std::string> &args,
                const std::string &outFile, const std::string &errFile, std::string *error);

// Blocks until every child has ended, reading each one's VmHWM a few times a
// second meanwhile. Children still running at the limit get SIGTERM, then
// SIGKILL five seconds later.
void waitChildren(std::vector<Child *> children, double limitSeconds);

// termodisco-sim publishing its pseudo terminal as <folder>/ports/COM1.
class Simulator
{
public:
    ~Simulator() { stop(); }
    bool start(const std::string &simPath, const std::string &programFolder, int seed, std::string *error);
    void stop();

private:
    Child m_child;
};

double monotonicSeconds();

} // namespace calorvue::bench
