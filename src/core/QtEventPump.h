#pragma once
#include "core/Clock.h"
#include "core/EventPump.h"

#include <QTimer>
#include <memory>

class QSocketNotifier;

namespace calorvue {

// The real pump: runs Qt's event loop once, waking at the deadline.
class QtEventPump final : public EventPump
{
public:
    explicit QtEventPump(const Clock &clock);
    ~QtEventPump() override;
    void yieldOnce(std::optional<qint64> deadlineMs = std::nullopt) override;

private:
    void armWake(qint64 remainingNs);

    const Clock &m_clock;
    // The wake-up for every wait: a timer file whose readiness wakes the
    // event dispatcher to the nanosecond. Qt's timers count whole
    // milliseconds from the moment they start, and the GLib dispatcher rounds
    // its waits up to the next millisecond, so either puts the cycle's start
    // up to a millisecond or two past its due time.
    int m_timerFd = -1;
    std::unique_ptr<QSocketNotifier> m_timerNotifier;
    // Where there is no timer file: a precise single-shot timer (a coarse one
    // may fire 5% late).
    QTimer m_wake;
};

} // namespace calorvue
