#pragma once
#include "acquisition/AnswerFields.h"
#include "core/Records.h"

#include <QString>

namespace calorvue {

// The fixed form of a converted reading: sign, four integer digits, ".", one
// decimal; for example "+0023.4". raw is the 7-character field as received
// ("," is also taken as the decimal mark); offset is the channel's correction.
QString convertedText(const QString &raw, float offset);

// Rewrites ReadingText of board b, channel k with the value corrected by the
// channel's offset, or "OFF" when the channel is not in use.
void ConvertReading(int board, int k, const AppSettings &settings, const ChannelTables &channels,
                    BoardTables &tables);

} // namespace calorvue
