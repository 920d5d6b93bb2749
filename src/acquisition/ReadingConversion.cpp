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

    // Round the shortest decimal that names y (at most 7 significant digits),
    // not its binary value: 23.4f + 0.25f is 23.65 and rounds up to 23.7.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, y, std::chars_format::fixed);
    std::string decimal(buf, res.ptr);
    bool negative = !decimal.empty() && decimal[0] == '-';
    if (negative)
        decimal.erase(0, 1);
    std::string intPart = decimal;
    std::string frac;
    if (auto dot = decimal.find('.'); dot != std::string::npos) {
        intPart = decimal.substr(0, dot);
        frac = decimal.substr(dot + 1);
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
    return QString(negative ? QLatin1Char('-') : QLatin1Char('+')) + ZeroPad(whole, 4)
           + QLatin1Char('.') + QString::number(tenths);
}

void ConvertReading(int board, int k, const AppSettings &settings, ChannelTables &channels)
{
    const int c = channelOf(board, k);
    QString &text = channels.board(board).ReadingText[k];
    if (!settings.Cfg.InUse[c]) {
        text = QStringLiteral("OFF");
        return;
    }
    text = convertedText(text, channels.ChannelOffsets[c]);
}

} // namespace calorvue
