#include "archive/ClosedRecording.h"

#include "analysis/RecipeFile.h"
#include "archive/ArchiveLocation.h"

#include <QCoreApplication>

// Kept apart from the command line's file: a recorder that archives its
// recording needs neither the drift chart's picture nor the Qt Gui it is
// drawn with, and does not link them.
namespace calorvue::archive {

QString archiveClosedRecording(const ProgramFolder &folder, const QString &url, const QString &recordingPath,
                               const RunDetails &details,
                               const std::optional<ChannelTable<double>> &offsetsInForce)
{
    const QString given = url.isEmpty() ? settingsArchiveUrl(folder) : url;
    QString why;
    const std::optional<ArchiveLocation> location = parseArchiveUrl(given, &why);
    if (!location)
        return archiveText(withoutPassword(given), why);
    // The recipe in force, as UNIFORMITÀ saved it; a damaged file judges nothing
    // rather than judging by half a recipe, and says so.
    const analysis::RecipeLoad recipe = analysis::loadRecipe(folder);
    const std::unique_ptr<Archive> archive = Archive::open(*location, &why);
    if (!archive)
        return QCoreApplication::translate("ClosedRecording", "registrazione non archiviata: %1").arg(why);
    const ImportOutcome o =
        importRecording(*archive, recordingPath, recipe.settings.options(), details, offsetsInForce);
    QString note =
        recipe.note.isEmpty()
            ? QString()
            : QCoreApplication::translate("ClosedRecording", "%1; archiviata senza ricetta").arg(recipe.note);
    switch (o.kind) {
    case ImportOutcome::Kind::Imported:
    case ImportOutcome::Kind::Already:
        return note;
    case ImportOutcome::Kind::Refused:
    case ImportOutcome::Kind::Failed:
        break;
    }
    // A refused file's reason is kept untranslated for calorvue-archive's JSON;
    // here people read it.
    const QString reason = o.kind == ImportOutcome::Kind::Refused
                               ? QCoreApplication::translate("ArchiveRuns", o.reason.toUtf8().constData())
                               : o.reason;
    return QCoreApplication::translate("ClosedRecording", "registrazione non archiviata: %1").arg(reason);
}

} // namespace calorvue::archive
