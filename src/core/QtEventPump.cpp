#include "core/QtEventPump.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace calorvue {

namespace {
constexpr qint64 kNsPerMs = 1000000;
constexpr qint64 kLongestTimerMs = 24LL * 3600 * 1000;
} // namespace

QtEventPump::QtEventPump(const Clock &clock) : m_clock(clock)
{
    // Its event wakes the dispatcher at the deadline; any other event (serial
    // input, a click) wakes it earlier.
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
}

QtEventPump::~QtEventPump()
{
    m_timerNotifier.reset();
#ifdef Q_OS_LINUX
    if (m_timerFd >= 0)
        ::close(m_timerFd);
#endif
}

void QtEventPump::armWake(qint64 remainingNs)
{
#ifdef Q_OS_LINUX
    // Made at the first wait, when the thread surely has its event dispatcher.
    if (m_timerFd < 0 && !m_timerNotifier) {
        m_timerFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        // The kernel may otherwise end this thread's waits up to its timer
        // slack (50 us by default) late, to gather wake-ups.
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        if (m_timerFd >= 0) {
            m_timerNotifier = std::make_unique<QSocketNotifier>(m_timerFd, QSocketNotifier::Read);
            QObject::connect(
                m_timerNotifier.get(), &QSocketNotifier::activated, m_timerNotifier.get(), [fd = m_timerFd] {
                    quint64 expirations = 0; // read, or it stays ready and the loop spins
                    [[maybe_unused]] const ssize_t n = ::read(fd, &expirations, sizeof expirations);
                });
        }
    }
    if (m_timerFd >= 0) {
        // Setting it again replaces an earlier deadline (a nested wait's).
        itimerspec at{};
        at.it_value.tv_sec = time_t(remainingNs / (1000 * kNsPerMs));
        at.it_value.tv_nsec = long(remainingNs % (1000 * kNsPerMs));
        if (::timerfd_settime(m_timerFd, 0, &at, nullptr) == 0)
            return;
    }
#endif
    // Rounded up: a timer's whole milliseconds never end before the deadline.
    m_wake.start(int(qMin((remainingNs + kNsPerMs - 1) / kNsPerMs, kLongestTimerMs)));
}

void QtEventPump::yieldOnce(std::optional<qint64> deadlineMs)
{
    const qint64 remainingNs = deadlineMs ? *deadlineMs * kNsPerMs - m_clock.monotonicNs() : 0;
    if (remainingNs <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // Nested waits (a click handled inside this one that waits in its turn)
    // each set the wake-up for their own deadline; the outer wait then simply
    // checks its own time again when it gets control back.
    armWake(remainingNs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace calorvue
