#pragma once
#include "FakeClock.h"
#include "FakeSerialLink.h"
#include "core/EventPump.h"

#include <QList>
#include <functional>

namespace calorvue::test {

// The event queue on the fake clock. A yield with a deadline jumps the clock
// to the deadline or to the next scheduled event (port input, an action such
// as a click), whichever comes first; a yield without one only runs what is
// already due. Either way it then delivers the port's input and runs the
// actions that are due.
//
// Runaway guard: a loop that keeps yielding without time moving on would
// spin on a real machine. After maxStillYields such yields in a row (or
// maxYields in all) the pump sets ranAway and calls onRunaway, which a test
// uses to stop the code under test.
class FakeEventPump final : public EventPump
{
public:
    FakeEventPump(FakeClock &clock, FakeSerialLink *link = nullptr) : m_clock(clock), m_link(link) {}

    void yieldOnce(std::optional<qint64> deadlineMs = std::nullopt) override;

    // Runs action when the clock reaches atMs (during a yield).
    void at(qint64 atMs, std::function<void()> action);

    int yields = 0;
    int yieldsWithDeadline = 0;
    QList<qint64> deadlines;
    int maxStillYields = 1000;
    int maxYields = 1000000;
    bool ranAway = false;
    std::function<void()> onRunaway;

private:
    void runDue();

    struct Action
    {
        qint64 atMs;
        std::function<void()> run;
    };
    FakeClock &m_clock;
    FakeSerialLink *m_link;
    QList<Action> m_actions; // in time order
    int m_still = 0;
};

} // namespace calorvue::test
