#pragma once
#include "core/ErrorReporter.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"

namespace calorvue {

// calorvue.par: one line of five NUL-terminated fields. Loading sets
// Cfg.Name, Operator, Equipment, SamplingIndex and CommPort only.
bool LoadAppParams(const ProgramFolder &folder, AppSettings &settings, ErrorReporter &reporter);
// Replaces the file atomically.
bool SaveAppParams(const ProgramFolder &folder, const AppSettings &settings, ErrorReporter &reporter);

} // namespace calorvue
