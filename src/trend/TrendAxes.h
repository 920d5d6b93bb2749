#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace calorvue {

// Tick positions at round steps inside [lo, hi], at most about maxTicks of
// them. Time steps are whole seconds, minutes or hours (1, 2, 5, 10, 15, 30 s,
// 1, 2, 5, 10, 15, 30 min, 1, 2, 3, 6, 12, 24 h); temperature steps 1, 2, 5
// times a power of ten.
struct TrendTicks
{
    double step = 0;
    std::vector<double> at;
};
TrendTicks timeTicks(double lo, double hi, int maxTicks);
TrendTicks valueTicks(double lo, double hi, int maxTicks);
// Decimals a temperature tick label needs at that step (0..3).
int valueDecimals(double step);

// Elapsed time as h:mm:ss ("1:05:09"), with tenths after the language's
// decimal sign when the time is not whole seconds ("0:00:12,5", "0:00:12.5");
// negative with a leading minus.
QString elapsedText(qint64 ms);
// A temperature in the Italian format, decimal comma, no grouping: "123,4".
QString temperatureText(double value, int decimals = 1);
// A difference, always signed: "+60,2", "-3,0".
QString signedTemperatureText(double value, int decimals = 1);

} // namespace calorvue
