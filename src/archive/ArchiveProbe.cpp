#include "archive/ArchiveProbe.h"

#include "archive/Archive.h"
#include "archive/ArchiveRuns.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace calorvue::archive {

ArchiveProbe probeArchive(const QString &url)
{
    QString why;
    const std::optional<ArchiveLocation> location = parseArchiveUrl(url.trimmed(), &why);
    if (!location)
        return {false, archiveText(withoutPassword(url.trimmed()), why)};
    const QString shown = location->shown();
    if (location->engine == ArchiveLocation::Engine::Sqlite && !QFileInfo::exists(location->path)) {
        if (!QFileInfo(location->path).absoluteDir().exists())
            return {false, archiveText(
                               shown, QCoreApplication::translate("ArchiveProbe", "la cartella %1 non esiste")
                                          .arg(QFileInfo(location->path).absolutePath()))};
        return {true,
                archiveText(shown, QCoreApplication::translate(
                                       "ArchiveProbe", "non c'è ancora; sarà creato con la prima prova"))};
    }
    const std::unique_ptr<Archive> archive = Archive::open(*location, &why);
    if (!archive)
        return {false, why};
    const std::optional<qint64> runs = countRuns(*archive, {}, &why);
    if (!runs)
        return {false, why};
    return {true,
            archiveText(shown, *runs == 1
                                   ? QCoreApplication::translate("ArchiveProbe", "1 prova")
                                   : QCoreApplication::translate("ArchiveProbe", "%1 prove").arg(*runs))};
}

} // namespace calorvue::archive
