#pragma once
#include <QString>

namespace calorvue {

// A recording's time since its start as h:mm:ss, with tenths after a decimal
// comma when it is not whole seconds ("0:02:03,5").
QString replayElapsedText(double seconds);

} // namespace calorvue
