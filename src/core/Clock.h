#pragma once
#include <QDateTime>
#include <QElapsedTimer>

namespace calorvue {

// Time as the program sees it. Every elapsed time and due time is a difference
// of monotonicMs() readings, so nothing jumps at midnight or when the wall clock
// is set; the wall clock only names files and fills header texts.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 monotonicMs() const = 0;
    // The same clock to the nanosecond, so that a wait can end on its due
    // millisecond itself rather than up to one millisecond after it. A clock
    // without a finer reading gives the start of its current millisecond.
    virtual qint64 monotonicNs() const { return monotonicMs() * 1000000; }
    virtual QDateTime wallNow() const = 0;
};

class SystemClock final : public Clock
{
public:
    SystemClock() { m_timer.start(); }
    qint64 monotonicMs() const override { return m_timer.elapsed(); }
    qint64 monotonicNs() const override { return m_timer.nsecsElapsed(); }
    QDateTime wallNow() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer m_timer;
};

} // namespace calorvue
