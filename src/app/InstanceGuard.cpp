#include "app/InstanceGuard.h"

#include "core/AppVersion.h"

#include <QCoreApplication>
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
    return QCoreApplication::translate("InstanceGuard",
                                       "Una istanza di questo programma è già in esecuzione\r\n"
                                       "Impossibile eseguire più istanze di questo programma\r\n");
}

// No blank before the dash here, unlike the window caption.
QString instanceRefusalTitle()
{
    return AppTitle() + QCoreApplication::translate("InstanceGuard", "- Ver. ") + AppVersionText(true);
}

} // namespace calorvue
