#include "core/QtEventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

namespace calorvue {

void QtEventPump::yieldOnce(std::optional<qint64> deadlineMs)
{
    if (!deadlineMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    const qint64 remaining = *deadlineMs - m_clock.monotonicMs();
    if (remaining <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // The timer's event wakes the dispatcher at the deadline; any other event
    // (serial input, a click) wakes it earlier.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, [] {});
    wake.start(static_cast<int>(qMin<qint64>(remaining, 24LL * 3600 * 1000)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace calorvue
