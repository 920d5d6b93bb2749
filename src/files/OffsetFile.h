#pragma once
#include "core/ErrorReporter.h"
#include "core/EventPump.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"

namespace calorvue {

inline const QString kOffsetsMissing = QStringLiteral("Il file degli offset non esiste!");
inline const QString kOffsetsInvalid = QStringLiteral("Il file degli offset non \u00E8 valido!");

// Reads dati/offset.tcr into offsets; yields once to the pump after each line.
bool LoadOffsets(const ProgramFolder &folder, ChannelTable<float> &offsets, ErrorReporter &reporter,
                 EventPump &pump);

} // namespace calorvue
