#pragma once
#include "Stats.h"

#include <atomic>
#include <thread>

namespace calorvue::bench {

// How late this machine wakes a plain sleeping thread (clock_nanosleep to an
// absolute time every period) while the sessions run: the floor under any
// program's cycle-start lateness, which other work on a shared machine raises.
class WakeBaseline
{
public:
    explicit WakeBaseline(int periodMs) : m_periodMs(periodMs) {}
    ~WakeBaseline() { stop(); }
    void start();
    Summary stop(); // the lateness of every wake-up so far, in ms

private:
    int m_periodMs;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<double> m_latenessMs;
};

} // namespace calorvue::bench
