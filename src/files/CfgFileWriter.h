#pragma once
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace calorvue {

// The configuration file's own text for cfg: Windows-1252, CR LF, "TC_TYPE=",
// "TC_COUNT=", then "01=" to "16=" with each channel's map place (0: none).
// Name and InUse are not written: the file's name is the name, and InUse
// follows from the places and the count.
QByteArray cfgFileText(const CfgInfo &cfg);

// Why LoadCfg would not read cfg back exactly as it is, or empty when it would:
// a type it cannot hold (a line break, a character outside Windows-1252, the
// key "TC_TYPE=" itself), a count outside 1..16, a place outside 0..40, or a
// place held by two channels.
QString cfgContentProblem(const CfgInfo &cfg);

// Why name cannot be a new configuration in the folder, or empty when it can:
// empty, "(nessuna)", leaving dati/configs, a character a file name must not
// hold, outside Windows-1252, or the name of a configuration already there
// (in any mix of case, as Windows compares names).
QString cfgNameProblem(const ProgramFolder &folder, const QString &name);

// Writes cfg as dati/configs/<cfg.Name>.cfg through a temporary file put in
// place only when complete. Refuses (false, *why) what cfgContentProblem
// refuses; the name is the caller's to check.
bool saveCfgFile(const ProgramFolder &folder, const CfgInfo &cfg, QString *why);

// A configuration file read for the editor: what could be read, and each
// line that is wrong, in words ("riga 7: ..."). Empty problems: it is valid.
struct CfgForEditing
{
    CfgInfo cfg;
    QStringList problems;
    bool exists = false;
};
CfgForEditing readCfgForEditing(const ProgramFolder &folder, const QString &name);

// Removes dati/configs/<name>.cfg. False (with *why) when it cannot.
bool deleteCfgFile(const ProgramFolder &folder, const QString &name, QString *why);

} // namespace calorvue
