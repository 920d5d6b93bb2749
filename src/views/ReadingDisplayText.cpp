/*
 * Turns channel texts into numbers and display captions. A text counts as a reading only if
 * parseNumber accepts it and the result is finite. Anything else reads as 0 and is shown as
 * written.
 */
#include "views/ReadingDisplayText.h"

#include "core/TextHelpers.h"

#include <cmath>

namespace calorvue {

namespace {
bool readingValue(const QString &text, double *value)
{
    // Infinite or NaN results are refused, so they are shown as text and never reach the chart as
    // numbers.
    return parseNumber(text, value, false) && std::isfinite(*value);
}
} // namespace

double readingNumber(const QString &text)
{
    double v = 0;
    return readingValue(text, &v) ? v : 0.0;
}

QString displayForm(const QString &text)
{
    double v = 0;
    if (!readingValue(text, &v))
        return text;
    // Negative zero ("-0000.0") is zero or more: "+0.0".
    const QChar sign = v < 0 ? QLatin1Char('-') : QLatin1Char('+');
    // "-0012.34" gives v = -12.34 and shows "-12.3"; "-0000.0" parses to negative zero, which is
    // not below 0, so it shows "+0.0".
    return sign + QString::number(std::fabs(v), 'f', 1);
}

QString mapCaption(int channel, const QString &text)
{
    return ZeroPad(channel, 2) + QLatin1Char(':') + displayForm(text);
}

SingleViewTexts singleViewTexts(const QString &text)
{
    double v = 0;
    if (!readingValue(text, &v))
        return {QString(), text};
    const QString form = displayForm(text);
    // The display form always starts with its sign, so "+23.4" splits into "+" and "23.4".
    return {form.left(1), form.mid(1)};
}

} // namespace calorvue
