#pragma once
#include <QString>
#include <optional>

namespace calorvue {

// The tab's numbers as the operator reads them: Italian form (decimal comma,
// no grouping), a fixed number of decimals per figure, never "-0,0".
QString italianNumber(double value, int decimals);
// "—" when there is no figure.
QString italianNumber(const std::optional<double> &value, int decimals);
inline constexpr char16_t kNoFigure[] = u"\u2014";

// A channel as the reading views number it: "07".
QString channelNumber(int channel);

// The sampling period in words for the pass line: "0,5 s", "2 s", "1 min".
QString periodText(qint64 periodMs);

} // namespace calorvue
