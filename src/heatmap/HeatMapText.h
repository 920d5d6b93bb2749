#pragma once
#include <QString>

namespace calorvue {

struct HeatMapScene;

// A temperature as the map shows it: one decimal, decimal comma, no grouping
// ("151,2", "-5,0", "1372,0").
QString heatMapNumber(double celsius);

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

// A marker's caption: channel number and value ("3: 151,2").
QString markerCaption(int channel, double value);

} // namespace calorvue
