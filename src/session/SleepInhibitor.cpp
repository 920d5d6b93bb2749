/*
 * Keeps the system from suspending while a recording is open, using the login manager's sleep
 * inhibition over the system D-Bus on Linux and the thread execution state on Windows. A holding
 * flag makes inhibit idempotent and release a no-op when nothing is held. On Linux the hold lasts
 * exactly as long as the returned file descriptor stays open, so releasing only drops that
 * descriptor. Other systems always refuse with an explanatory error.
 */
#include "session/SleepInhibitor.h"

#include "core/AppVersion.h"

#include <QCoreApplication>

#if defined(Q_OS_LINUX)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace calorvue {

namespace {
// The login manager answers at once; a bus that hangs must not hold the
// start of a recording for long.
constexpr int kBusTimeoutMs = 1000;
} // namespace

struct SystemSleepInhibitor::Impl
{
#if defined(Q_OS_LINUX)
    QDBusUnixFileDescriptor fd; // the inhibition lasts as long as this is open
#endif
    bool holding = false;
};

SystemSleepInhibitor::SystemSleepInhibitor() : d(new Impl) {}

SystemSleepInhibitor::~SystemSleepInhibitor()
{
    release();
    delete d;
}

bool SystemSleepInhibitor::inhibit(const QString &why, QString *error)
{
    // Asks the system only once: a second inhibit while holding succeeds without another call.
    if (d->holding)
        return true;
#if defined(Q_OS_LINUX)
    QDBusConnection bus = QDBusConnection::systemBus();
    // *error is left untouched here, which callers read as nothing to ask rather than a refusal.
    if (!bus.isConnected())
        return false; // no system bus: no login manager to ask
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    // Inhibit takes what, who, why and mode; "block" stops suspension outright instead of only
    // delaying it.
    call << QStringLiteral("sleep") << AppTitle() << why << QStringLiteral("block");
    const QDBusMessage reply = bus.call(call, QDBus::Block, kBusTimeoutMs);
    // An error reply or a reply with no arguments both count as refusal; the bus's own message is
    // preferred when it gives one.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        *error =
            reply.errorMessage().isEmpty()
                ? QCoreApplication::translate("SleepInhibitor", "nessuna risposta dal gestore degli accessi")
                : reply.errorMessage();
        return false;
    }
    d->fd = qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().constFirst());
    if (!d->fd.isValid()) {
        *error = QCoreApplication::translate("SleepInhibitor",
                                             "il gestore degli accessi non ha dato un descrittore valido");
        return false;
    }
    d->holding = true;
    return true;
#elif defined(Q_OS_WIN)
    Q_UNUSED(why);
    // ES_CONTINUOUS keeps the flag in force until the next call; the state belongs to the calling
    // thread.
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) == 0) {
        *error = QCoreApplication::translate("SleepInhibitor", "SetThreadExecutionState non riuscita");
        return false;
    }
    d->holding = true;
    return true;
#else
    Q_UNUSED(why);
    *error = QCoreApplication::translate("SleepInhibitor", "non disponibile su questo sistema");
    return false;
#endif
}

void SystemSleepInhibitor::release()
{
    if (!d->holding)
        return;
    d->holding = false;
#if defined(Q_OS_LINUX)
    // Dropping the descriptor closes it, and the login manager ends the hold when its last copy
    // closes.
    d->fd = QDBusUnixFileDescriptor(); // closing our copy ends the inhibition
#elif defined(Q_OS_WIN)
    SetThreadExecutionState(ES_CONTINUOUS);
#endif
}

} // namespace calorvue
