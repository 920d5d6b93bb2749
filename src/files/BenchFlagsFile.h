#pragma once
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QByteArray>

namespace calorvue {

// Reads nomachine.txt of the program folder; anything wrong leaves the flags False.
BenchFlags ReadBenchFlags(const ProgramFolder &folder);

// The flags that the file's bytes give: lines split at every CR LF, lines 1..5,
// a number gives (number != 0), anything else False.
BenchFlags parseBenchFlags(const QByteArray &bytes);

} // namespace calorvue
