#include "core/TextHelpers.h"

#include <QRegularExpression>
#include <cmath>

namespace calorvue {

QString ZeroPad(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QDateTime roundedToSecond(const QDateTime &t)
{
    const int ms = t.time().msec();
    const int sec = t.time().second();
    QDateTime base = t.addMSecs(-ms);
    // Halves go to the even second.
    if (ms > 500 || (ms == 500 && sec % 2 == 1))
        return base.addSecs(1);
    return base;
}

QString YearText(const QDateTime &t)
{
    return ZeroPad(t.date().year(), 4);
}
QString MonthText(const QDateTime &t)
{
    return ZeroPad(t.date().month(), 2);
}
QString DayText(const QDateTime &t)
{
    return ZeroPad(t.date().day(), 2);
}
QString HourText(const QDateTime &t)
{
    return ZeroPad(roundedToSecond(t).time().hour(), 2);
}
QString MinuteText(const QDateTime &t)
{
    return ZeroPad(roundedToSecond(t).time().minute(), 2);
}
QString SecondText(const QDateTime &t)
{
    return ZeroPad(roundedToSecond(t).time().second(), 2);
}

QString DateText(const QDateTime &t)
{
    return DayText(t) + QLatin1Char(' ') + MonthText(t) + QLatin1Char(' ') + YearText(t);
}

QString TimeText(const QDateTime &t)
{
    const QTime r = roundedToSecond(t).time();
    return ZeroPad(r.hour(), 2) + QLatin1Char('.') + ZeroPad(r.minute(), 2) + QLatin1Char('.') +
           ZeroPad(r.second(), 2);
}

double roundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode sends ties to even
}

bool parseNumber(const QString &text, double *value, bool allowComma)
{
    static const QRegularExpression dot(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))\\s*$"));
    static const QRegularExpression dotOrComma(QStringLiteral("^\\s*([+-]?(\\d+[.,]?\\d*|[.,]\\d+))\\s*$"));
    const auto m = (allowComma ? dotOrComma : dot).match(text);
    if (!m.hasMatch())
        return false;
    QString n = m.captured(1);
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    // The text is a number even when a double cannot hold it: toDouble then
    // gives an infinity (too large) or zero (too small) and reports failure.
    const double v = n.toDouble();
    if (value)
        *value = v;
    return true;
}

QString shortenedPath(const QString &path, int maxChars)
{
    if (path.size() <= maxChars)
        return path;
    const QString ellipsis = QStringLiteral("\u2026");
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    // The longest tail after a "/" that fits with the ellipsis before it.
    qsizetype cut = nameStart > 0 ? nameStart - 1 : 0;
    for (qsizetype at = path.indexOf(QLatin1Char('/'), 1); at >= 0 && at < nameStart;
         at = path.indexOf(QLatin1Char('/'), at + 1)) {
        if (ellipsis.size() + path.size() - at <= maxChars) {
            cut = at;
            break;
        }
    }
    return ellipsis + path.mid(cut);
}

} // namespace calorvue
