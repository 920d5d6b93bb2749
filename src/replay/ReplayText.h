#pragma once
#include <QString>
#include <optional>

namespace calorvue {

// A recording's time since its start as h:mm:ss, with tenths after a decimal
// comma when it is not whole seconds ("0:02:03,5").
QString replayElapsedText(double seconds);

// A recording's sampling period as the status bar shows the one in force:
// "0,5 [sec]", "2 [sec]", "5 [min]" (minutes when it is whole minutes of at
// least one); "?" when the header does not say.
QString replayPeriodText(std::optional<qint64> periodMs);

} // namespace calorvue
