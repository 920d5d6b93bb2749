#pragma once
#include "core/FileProblem.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QByteArray>

namespace calorvue {

// calorvue.par: one line of five NUL-terminated fields. Loading sets
// Cfg.Name, Operator, Equipment, SamplingIndex and CommPort only; a failure
// leaves settings as they were and says why.
FileStatus LoadAppParams(const ProgramFolder &folder, AppSettings &settings);
// Replaces the file atomically.
FileStatus SaveAppParams(const ProgramFolder &folder, const AppSettings &settings);

// The five settings that the file's first line gives; a wrong number of fields
// gives the defaults of all five, a bad index or port the default of that one.
void parseAppParamsLine(const QString &line, AppSettings &settings);
// The whole file as SaveAppParams writes it, CR LF included.
QByteArray formatAppParams(const AppSettings &settings);

} // namespace calorvue
