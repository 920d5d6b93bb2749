/*
 * Picks round tick steps for trend axes and formats elapsed times and temperatures with the
 * readers' locale.
 */
#include "trend/TrendAxes.h"

#include "core/Language.h"

#include <QLocale>
#include <cmath>

namespace calorvue {

namespace {
TrendTicks ticksAt(double lo, double hi, double step)
{
    TrendTicks out;
    out.step = step;
    // Integer multiples of the step, so that no rounding drift builds up.
    const double first = std::ceil(lo / step - 1e-9);
    const double last = std::floor(hi / step + 1e-9);
    for (double k = first; k <= last; k += 1)
        out.at.push_back(k * step);
    return out;
}

QLocale readers()
{
    QLocale loc = readersLocale();
    // Temperatures and times are printed without thousands separators.
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}
} // namespace

TrendTicks timeTicks(double lo, double hi, int maxTicks)
{
    static constexpr double kSteps[] = {1,   2,   5,    10,   15,   30,    60,    120,   300,
                                        600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
    const double span = hi - lo;
    double step = kSteps[std::size(kSteps) - 1];
    for (double s : kSteps) {
        // The first, smallest step that fits wins: span 600 s with maxTicks 10 skips 1…30 s and
        // takes 60 s.
        if (span / s <= maxTicks) {
            step = s;
            break;
        }
    }
    // Beyond a day a tick: whole days.
    while (span / step > maxTicks)
        step *= 2;
    return ticksAt(lo, hi, step);
}

TrendTicks valueTicks(double lo, double hi, int maxTicks)
{
    const double span = hi - lo;
    const double raw = span / std::max(maxTicks, 1);
    // raw rounded up to 1, 2, 5 or 10 times its power of ten: span 37, maxTicks 5 gives raw 7.4
    // and step 10.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * magnitude >= raw) {
            step = m * magnitude;
            break;
        }
    }
    return ticksAt(lo, hi, step);
}

int valueDecimals(double step)
{
    int d = 0;
    // Smallest decimals that make the step whole: 0.25 fails at 0 and 1, passes at 2.
    while (d < 3 && std::abs(step * std::pow(10.0, d) - std::round(step * std::pow(10.0, d))) > 1e-6)
        ++d;
    return d;
}

QString elapsedText(qint64 ms)
{
    const bool negative = ms < 0;
    const qint64 a = negative ? -ms : ms;
    // Rounded to the nearest tenth, which may carry into seconds: 12950 ms gives 10 tenths, so 13
    // s and "0:00:13".
    const qint64 tenths = (a % 1000 + 50) / 100; // 0..10
    qint64 s = a / 1000;
    qint64 tenth = tenths;
    if (tenth == 10) {
        ++s;
        tenth = 0;
    }
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(s / 3600)
                       .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(s % 60, 2, 10, QLatin1Char('0'));
    if (tenth != 0)
        text += readers().decimalPoint() + QString::number(tenth);
    return negative ? QLatin1Char('-') + text : text;
}

QString temperatureText(double value, int decimals)
{
    // Never "-0,0": a value that rounds to zero reads as zero.
    const double scale = std::pow(10.0, decimals);
    // -0.04 at one decimal rounds to 0, so it is printed as zero without a minus.
    if (std::round(std::abs(value) * scale) == 0)
        value = 0;
    return readers().toString(value, 'f', decimals);
}

QString signedTemperatureText(double value, int decimals)
{
    const QString text = temperatureText(value, decimals);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

} // namespace calorvue
