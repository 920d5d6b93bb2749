/*
 * Runs simulated time for tests. at keeps actions sorted by time, and yieldOnce moves the shared
 * FakeClock to the earliest of the deadline, the link's next event and the first action. It then
 * delivers port input and runs the actions that are due, while counting yields in which time stood
 * still.
 */
#include "FakeEventPump.h"

#include <algorithm>

namespace calorvue::test {

void FakeEventPump::at(qint64 atMs, std::function<void()> action)
{
    // upper_bound puts a new action after any already set for the same time, so actions at equal
    // times run in the order they were added.
    const auto pos = std::upper_bound(m_actions.begin(), m_actions.end(), atMs,
                                      [](qint64 t, const Action &a) { return t < a.atMs; });
    m_actions.insert(pos, Action{atMs, std::move(action)});
}

void FakeEventPump::yieldOnce(std::optional<qint64> deadlineMs)
{
    ++yields;
    const qint64 before = m_clock.monotonicMs();
    if (deadlineMs) {
        ++yieldsWithDeadline;
        deadlines << *deadlineMs;
        qint64 target = *deadlineMs;
        if (m_link)
            if (auto next = m_link->nextEventMs(); next && *next < target)
                target = *next;
        if (!m_actions.isEmpty() && m_actions.first().atMs < target)
            target = m_actions.first().atMs;
        // Time never goes backwards: a deadline of 900 reached at 1000 leaves the clock at 1000.
        if (target > before)
            m_clock.setMs(target);
    }
    runDue();

    // Any yield that moves the clock resets the run of still yields to zero; ranAway fires only
    // once.
    m_still = m_clock.monotonicMs() == before ? m_still + 1 : 0;
    if (!ranAway && (m_still > maxStillYields || yields > maxYields)) {
        ranAway = true;
        if (onRunaway)
            onRunaway();
    }
}

void FakeEventPump::runDue()
{
    if (m_link)
        m_link->deliverDue();
    const qint64 now = m_clock.monotonicMs();
    while (!m_actions.isEmpty() && m_actions.first().atMs <= now) {
        // Taking the action off the list before running it lets the action schedule new ones
        // safely, and the loop then runs those too if they are already due.
        const Action a = m_actions.takeFirst();
        a.run();
    }
}

} // namespace calorvue::test
