#include "WakeBaseline.h"

#include <cerrno>
#include <ctime>

namespace calorvue::bench {

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

timespec toTimespec(double ms)
{
    const auto whole = static_cast<long long>(ms * 1e6); // ns
    return timespec{time_t(whole / 1000000000LL), long(whole % 1000000000LL)};
}

} // namespace

void WakeBaseline::start()
{
    m_stop = false;
    m_latenessMs.clear();
    m_thread = std::thread([this] {
        double due = nowMs();
        while (!m_stop) {
            due += m_periodMs;
            const timespec at = toTimespec(due);
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
            }
            m_latenessMs.push_back(nowMs() - due);
        }
    });
}

Summary WakeBaseline::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    return summarize(m_latenessMs);
}

} // namespace calorvue::bench
