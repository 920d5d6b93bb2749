#pragma once
#include "core/ProgramFolder.h"

#include <QSettings>
#include <memory>

namespace calorvue {

// calorvue.ini beside calorvue.par holds every setting newer than the five
// fields of calorvue.par (display size, language, reconnection, archive...),
// so that calorvue.par keeps the bytes older copies of the program read.
// Each feature names its own keys, in a group of its own, next to the code
// that uses them.
QString programIniPath(const ProgramFolder &folder);

// The settings file of the folder, in INI format, UTF-8. Reading a missing or
// damaged file gives the defaults; a write goes to disk at sync() or when the
// object is destroyed (QSettings writes through a temporary file).
std::unique_ptr<QSettings> openProgramIni(const ProgramFolder &folder);

} // namespace calorvue
