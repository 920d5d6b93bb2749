/*
 * Formats replay times and sampling periods for display: elapsed time as h:mm:ss with tenths when
 * needed, and periods in the readers' locale.
 */
#include "replay/ReplayText.h"

#include "core/Language.h"

#include <QLocale>
#include <cmath>

namespace calorvue {

QString replayElapsedText(double seconds)
{
    // Rounding to tenths comes first: 59.96 s gives 0:01:00. Negative times show as 0:00:00.
    const qint64 tenths = std::llround(std::max(0.0, seconds) * 10.0);
    const qint64 s = tenths / 10;
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(s / 3600)
                       .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
                       .arg(s % 60, 2, 10, QLatin1Char('0'));
    if (tenths % 10 != 0)
        text += QStringLiteral(",%1").arg(tenths % 10);
    return text;
}

QString replayPeriodText(std::optional<qint64> periodMs)
{
    if (!periodMs || *periodMs <= 0)
        return QStringLiteral("?");
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    // Example: 300000 ms gives 5 [min], and 90000 ms gives 90 [sec].
    if (*periodMs >= 60000 && *periodMs % 60000 == 0)
        return readers.toString(*periodMs / 60000) + QStringLiteral(" [min]");
    return readers.toString(double(*periodMs) / 1000.0, 'g', 10) + QStringLiteral(" [sec]");
}

} // namespace calorvue
