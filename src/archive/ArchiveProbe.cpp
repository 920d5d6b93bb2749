#include "archive/ArchiveProbe.h"

#include "archive/Archive.h"
#include "archive/ArchiveRuns.h"

#include <QFileInfo>

namespace calorvue::archive {

ArchiveProbe probeArchive(const QString &url)
{
    QString why;
    const std::optional<ArchiveLocation> location = parseArchiveUrl(url.trimmed(), &why);
    if (!location)
        return {false,
                QStringLiteral("archivio ") + withoutPassword(url.trimmed()) + QStringLiteral(": ") + why};
    const QString name = QStringLiteral("archivio ") + location->shown() + QStringLiteral(": ");
    if (location->engine == ArchiveLocation::Engine::Sqlite && !QFileInfo::exists(location->path)) {
        if (!QFileInfo(location->path).absoluteDir().exists())
            return {false, name + QStringLiteral("la cartella ") + QFileInfo(location->path).absolutePath() +
                               QStringLiteral(" non esiste")};
        return {true, name + QStringLiteral("non c'\u00E8 ancora; sar\u00E0 creato con la prima prova")};
    }
    const std::unique_ptr<Archive> archive = Archive::open(*location, &why);
    if (!archive)
        return {false, why};
    const std::optional<qint64> runs = countRuns(*archive, {}, &why);
    if (!runs)
        return {false, why};
    return {true, name + (*runs == 1 ? QStringLiteral("1 prova") : QStringLiteral("%1 prove").arg(*runs))};
}

} // namespace calorvue::archive
