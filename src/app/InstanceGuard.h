#pragma once
#include "core/ProgramFolder.h"

#include <QString>
#include <memory>

class QLockFile;

namespace calorvue {

// Tells whether another instance of the program runs from the same program
// folder. A lock file in the program folder (which the program writes anyway)
// is held for the whole run; the system drops it with the process, and a lock
// left by a crashed instance is recognised as stale by its dead process id.
class InstanceGuard
{
public:
    explicit InstanceGuard(const ProgramFolder &folder);
    ~InstanceGuard();

    // True when this instance now holds the lock. When the lock file cannot be
    // written at all (read-only folder) the guard cannot tell: it lets the
    // program run rather than lock the operator out.
    bool acquire();
    bool anotherInstanceRunning() const { return m_another; }

    static QString lockFileName() { return QStringLiteral("calorvue.lock"); }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_another = false;
};

// The refusal of a second instance.
QString instanceRefusalText();
QString instanceRefusalTitle();

} // namespace calorvue
