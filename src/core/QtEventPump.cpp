#include "core/QtEventPump.h"

#include <QCoreApplication>

namespace calorvue {

QtEventPump::QtEventPump(const Clock &clock) : m_clock(clock)
{
    // One wake-up timer for every wait: its event wakes the dispatcher at the
    // deadline; any other event (serial input, a click) wakes it earlier.
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
}

void QtEventPump::yieldOnce(std::optional<qint64> deadlineMs)
{
    const qint64 remaining = deadlineMs ? *deadlineMs - m_clock.monotonicMs() : 0;
    if (remaining <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // Nested waits (a click handled inside this one that waits in its turn)
    // each restart the timer for their own deadline; the outer wait then
    // simply checks its own time again when it gets control back.
    m_wake.start(static_cast<int>(qMin<qint64>(remaining, 24LL * 3600 * 1000)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace calorvue
