#pragma once
#include "analysis/RecipeSettings.h"
#include "core/ProgramFolder.h"

#include <QByteArray>
#include <QString>

namespace calorvue::analysis {

// The recipe's own settings file in the program folder, beside calorvue.par
// (which keeps its five fields). Windows-1252 text, CR LF, one "KEY=value"
// line per figure, always all five, "." as decimal mark so the file reads the
// same under any regional setting; an empty value is a figure not given:
//   SETPOINT=150
//   BANDA=1.5
//   MANTENIMENTO=60
//   ESCURSIONE_MAX=2
//   TRE_SIGMA_MAX=
inline constexpr char kRecipeFileName[] = "ricetta.par";

// What reading the file gave. A missing file is an empty recipe without a
// note; a damaged one is an empty recipe and a note for the message bar.
struct RecipeLoad
{
    RecipeSettings settings;
    QString note;
};

// The file's bytes. Blank lines are skipped and a lone LF ends a line too; a
// line that is not KEY=value, an unknown or repeated key, a value that is not
// a number (a decimal comma is forgiven) or settings that do not hold together
// make the whole file damaged: a recipe half read could judge a run by the
// wrong criteria. The returned note then says which line and why (without the
// file's name: loadRecipe adds it).
RecipeLoad parseRecipe(const QByteArray &bytes);
QByteArray formatRecipe(const RecipeSettings &settings);

RecipeLoad loadRecipe(const ProgramFolder &folder);
// Replaces the file atomically (QSaveFile): a failure leaves the old file.
// Settings with a problem are never written. On failure *error holds why.
bool saveRecipe(const ProgramFolder &folder, const RecipeSettings &settings, QString *error);

} // namespace calorvue::analysis
