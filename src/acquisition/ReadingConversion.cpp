#include "acquisition/ReadingConversion.h"

#include "core/TextHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace calorvue {

QString convertedText(const QString &raw, float offset)
{
    QString field = raw.trimmed();
    field.replace(QLatin1Char(','), QLatin1Char('.'));
    const float x = field.toFloat();
    const float y = x + offset; // single precision, as the instrument's tables are

    // Round the decimal that names y with seven significant digits, not its
    // binary value: 23.4f + 0.25f is 23.65 and rounds up to 23.7, and 0.1f +
    // 2.05f (2.1499999 at full length) is 2.15 and rounds up to 2.2.
    if (!std::isfinite(y))
        return QStringLiteral("+0000.0"); // the cycle converts only classified values
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, y, std::chars_format::scientific, 6);
    const std::string sci(buf, res.ptr); // "-d.dddddde+XX"
    bool negative = sci.front() == '-';
    const std::size_t lead = negative ? 1 : 0;
    const std::size_t e = sci.find('e');
    const std::string digits = sci.substr(lead, 1) + sci.substr(lead + 2, e - lead - 2);
    const int exponent = std::atoi(sci.c_str() + e + 1);
    std::string intPart = "0";
    std::string frac;
    if (exponent >= 0) {
        const std::size_t n = std::size_t(exponent) + 1;
        intPart = n <= digits.size() ? digits.substr(0, n) : digits + std::string(n - digits.size(), '0');
        frac = n < digits.size() ? digits.substr(n) : std::string();
    } else {
        frac = std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    long long whole = std::atoll(intPart.c_str());
    int tenths = frac.empty() ? 0 : frac[0] - '0';
    // Halves away from zero: any further digit from 5 on rounds the magnitude up.
    if (frac.size() > 1 && frac[1] >= '5') {
        if (++tenths == 10) {
            tenths = 0;
            ++whole;
        }
    }
    if (whole == 0 && tenths == 0)
        negative = false; // a negative value that rounds to 0.0 shows "+"
    return QString(negative ? QLatin1Char('-') : QLatin1Char('+')) + ZeroPad(whole, 4) + QLatin1Char('.') +
           QString::number(tenths);
}

void ConvertReading(int board, int k, const AppSettings &settings, const ChannelTables &channels,
                    BoardTables &tables)
{
    const int c = channelOf(board, k);
    QString &text = tables.ReadingText[k];
    if (!settings.Cfg.InUse[c]) {
        text = QStringLiteral("OFF");
        return;
    }
    text = convertedText(text, channels.ChannelOffsets[c]);
}

} // namespace calorvue
