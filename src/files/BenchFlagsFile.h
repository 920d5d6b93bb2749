#pragma once
#include "core/ProgramFolder.h"
#include "core/Records.h"

namespace calorvue {

// Reads nomachine.txt of the program folder; anything wrong leaves the flags False.
BenchFlags ReadBenchFlags(const ProgramFolder &folder);

} // namespace calorvue
