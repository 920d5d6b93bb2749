/*
 * Formats the uniformity tab's figures with the readers' locale and no group separators, and shows
 * a missing figure as kNoFigure. Also gives zero-padded channel numbers and sampling periods in
 * whole minutes or in seconds.
 */
#include "uniformity/UniformityText.h"

#include "core/Language.h"

#include <QLocale>
#include <cmath>

namespace calorvue {

QString italianNumber(double value, int decimals)
{
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    // A value that rounds to zero is written without its sign.
    const double half = 0.5 * std::pow(10.0, -decimals);
    return readers.toString(std::abs(value) < half ? 0.0 : value, 'f', decimals);
}

QString italianNumber(const std::optional<double> &value, int decimals)
{
    return value ? italianNumber(*value, decimals) : QString::fromUtf16(kNoFigure);
}

QString channelNumber(int channel)
{
    // The width 2 is a minimum: 7 gives "07", 123 stays "123".
    return QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
}

QString periodText(qint64 periodMs)
{
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    const double seconds = double(periodMs) / 1000.0;
    // Only whole minutes use "min": 120000 gives "2 min", while 90000 falls through to seconds as
    // "90 s".
    if (periodMs >= 60000 && periodMs % 60000 == 0)
        return QStringLiteral("%1 min").arg(periodMs / 60000);
    return readers.toString(seconds, 'f', QLocale::FloatingPointShortest) + QStringLiteral(" s");
}

} // namespace calorvue
