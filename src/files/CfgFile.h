#pragma once
#include "core/ErrorReporter.h"
#include "core/EventPump.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QStringList>

namespace calorvue {

inline const QString kCfgNotFound = QStringLiteral("La configurazione selezionata non esiste!");
inline const QString kCfgInvalid = QStringLiteral("La configurazione selezionata non \u00E8 valida!");

// Loads dati/configs/<name>.cfg into target. On false the target is unchanged
// and the reporter has been told why.
bool LoadCfg(const ProgramFolder &folder, const QString &name, CfgInfo &target, ErrorReporter &reporter);

// The configuration files directly in dati/configs (created when missing): the
// files whose name ends in exactly ".cfg", listed without that ending, so that
// LoadCfg, which appends ".cfg", finds each listed name again. Left out: other
// spellings of the ending (PROVA.CFG), names LoadCfg refuses ("..", "a..b"),
// "(nessuna).cfg" (that name never reads a file) and names that the parameter
// file cannot hold (outside Windows-1252, or with a line break).
struct CfgListing
{
    QStringList names;     // list names, sorted without regard to case
    QStringList fileNames; // exact file names with their extension, same order
};
// pump (optional) gets one yield per file, so a long folder keeps the window alive.
CfgListing ListCfgFiles(const ProgramFolder &folder, ErrorReporter &reporter, EventPump *pump = nullptr);

// Reads the text of a configuration file into record, which starts as the empty
// scratch record. True when all sixteen channel lines gave a number.
bool parseCfgText(const QString &name, const QString &text, CfgInfo &record);

} // namespace calorvue
