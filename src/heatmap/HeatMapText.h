#pragma once
#include <QString>

namespace calorvue {

struct HeatMapScene;
struct HeatMapNumbers;

// A temperature as the map shows it: one decimal, decimal comma, no grouping
// ("151,2", "-5,0", "1372,0").
QString heatMapNumber(double celsius);
// As the numbers ask: that many decimals, and "+" before a positive value
// when signed ("+0,06"); never "-0,00".
QString heatMapNumber(double celsius, const HeatMapNumbers &numbers);

// Why the map has no surface.
QString noConfigurationReason();
QString noPassReason();
QString tooFewChannelsReason(int valid);
QString collinearReason();

// What a person sees on the map, for assistive technology.
QString heatMapAccessibleName();
QString heatMapAccessibleDescription(const HeatMapScene &scene);

// The two notes under the wafer, beside the hottest's and the coldest's signs.
QString hottestNote(const HeatMapScene &scene);
QString coldestNote(const HeatMapScene &scene);
// The same notes in short ("TC 1: 150,5 °C"), for a small map where the
// triangle beside each says which is which.
QString shortExtremeNote(int channel, double value, const HeatMapNumbers &numbers);

// A marker's caption: channel number and value ("3: 151,2", "3: +0,06").
QString markerCaption(int channel, double value);
QString markerCaption(int channel, double value, const HeatMapNumbers &numbers);

} // namespace calorvue
