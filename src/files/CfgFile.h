#pragma once
#include "core/EventPump.h"
#include "core/FileProblem.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QCoreApplication>
#include <QStringList>

namespace calorvue {

// The refusals of a configuration in the program's language; the constants
// are the same texts in the program's own Italian.
inline QString cfgNotFoundText()
{
    return QCoreApplication::translate("CfgFile", "La configurazione selezionata non esiste!");
}
inline QString cfgInvalidText()
{
    return QCoreApplication::translate("CfgFile", "La configurazione selezionata non è valida!");
}
inline const QString kCfgNotFound = QStringLiteral("La configurazione selezionata non esiste!");
inline const QString kCfgInvalid = QStringLiteral("La configurazione selezionata non \u00E8 valida!");

// Reads dati/configs/<name>.cfg (creating dati and dati/configs when missing),
// or says why it could not: "(nessuna)" gives CfgInfo::nessuna() without a file.
FileResult<CfgInfo> LoadCfg(const ProgramFolder &folder, const QString &name);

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
// pump (optional) gets one yield per file, so a long folder keeps the window
// alive. When the folders cannot be created, why (the listing is then empty).
FileResult<CfgListing> ListCfgFiles(const ProgramFolder &folder, EventPump *pump = nullptr);

// Reads the text of a configuration file into record, which starts as the empty
// scratch record. True when all sixteen channel lines gave a number.
bool parseCfgText(const QString &name, const QString &text, CfgInfo &record);

} // namespace calorvue
