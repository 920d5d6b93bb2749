#include "app/InstanceGuard.h"

#include "core/AppVersion.h"

#include <QLockFile>

namespace calorvue {

InstanceGuard::InstanceGuard(const ProgramFolder &folder)
    : m_lock(std::make_unique<QLockFile>(folder.file(lockFileName())))
{
    // A live holder never goes stale by age; only a dead process id frees the lock.
    m_lock->setStaleLockTime(0);
}

InstanceGuard::~InstanceGuard() = default;

bool InstanceGuard::acquire()
{
    if (m_lock->isLocked())
        return true;
    if (m_lock->tryLock(0)) {
        m_another = false;
        return true;
    }
    m_another = m_lock->error() == QLockFile::LockFailedError;
    return !m_another;
}

QString instanceRefusalText()
{
    return QStringLiteral("Una istanza di questo programma \u00E8 gi\u00E0 in esecuzione\r\n"
                          "Impossibile eseguire pi\u00F9 istanze di questo programma\r\n");
}

// No blank before the dash here, unlike the window caption.
QString instanceRefusalTitle()
{
    return AppTitle() + QStringLiteral("- Ver. ") + AppVersionText(true);
}

} // namespace calorvue
