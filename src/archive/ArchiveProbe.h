#pragma once
#include <QString>

namespace calorvue::archive {

// What an archive location holds, for a "PROVA" command: the number of runs,
// or why it cannot be opened (within the archive's 5 s limit). A SQLite file
// that does not exist yet is not made by looking: it is said that it will be.
struct ArchiveProbe
{
    bool ok = false;
    QString text; // names the archive; never a password
};
ArchiveProbe probeArchive(const QString &url);

} // namespace calorvue::archive
