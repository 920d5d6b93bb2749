/*
 * Puts an analysis window into words for display. hms writes times since the start, coverage says
 * what a window's figures span for the warning, and the public functions build the source label,
 * the span line and the mismatch warning. The Italian source strings go through
 * QCoreApplication::translate under the WindowText context, so translations replace them at run
 * time.
 */
#include "analysis/WindowText.h"

#include "core/Language.h"

#include <QCoreApplication>
#include <cmath>

namespace calorvue::analysis {

namespace {

// Seconds since the start as h:mm:ss, with tenths after the decimal comma (or
// point) of the language people read when not whole.
QString hms(double seconds)
{
    // Rounds the absolute time to tenths once, then splits whole seconds from the tenth digit; the
    // sign is put back at the end. 3725.46 s gives 37255 tenths, shown as 1:02:05 with a tenth of
    // 5.
    const qint64 tenthsAll = qint64(std::llround(std::abs(seconds) * 10.0));
    const qint64 s = tenthsAll / 10;
    // Hours do not wrap at a day: 90000 s gives 25:00:00.
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(s / 3600)
                       .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(s % 60, 2, 10, QLatin1Char('0'));
    // A tenth digit of 0 is left off, so 59.96 s rounds to 600 tenths and reads 0:01:00.
    if (tenthsAll % 10 != 0)
        text += readersLocale().decimalPoint() + QString::number(tenthsAll % 10);
    return seconds < 0 ? QLatin1Char('-') + text : text;
}

// What the figures of a window of that source cover, for the warning.
QString coverage(WindowInfo::Source source)
{
    switch (source) {
    case WindowInfo::Source::Options:
        return QCoreApplication::translate("WindowText", "il tratto scelto a mano");
    case WindowInfo::Source::Recipe:
        return QCoreApplication::translate("WindowText", "solo il tratto stabile in banda");
    case WindowInfo::Source::Whole:
        break;
    }
    return QCoreApplication::translate("WindowText", "tutta la registrazione, rampa compresa");
}

} // namespace

QString windowSourceText(WindowInfo::Source source)
{
    switch (source) {
    case WindowInfo::Source::Options:
        return QCoreApplication::translate("WindowText", "tratto indicato (da/a)");
    case WindowInfo::Source::Recipe:
        return QCoreApplication::translate("WindowText", "da quando la ricetta è stabile");
    case WindowInfo::Source::Whole:
        break;
    }
    return QCoreApplication::translate("WindowText", "tutta la registrazione");
}

QString windowSpanText(const WindowInfo &w)
{
    // A window without a start or an end time has no rows to describe, so only its source is
    // named.
    if (!w.fromS || !w.toS)
        return QCoreApplication::translate("WindowText", "nessuna riga (%1)").arg(windowSourceText(w.source));
    return QCoreApplication::translate("WindowText", "da %1 a %2, %3 righe (%4)")
        .arg(hms(*w.fromS), hms(*w.toS), QString::number(w.rows), windowSourceText(w.source));
}

QString windowsDifferText(const WindowInfo &recording, const WindowInfo &reference)
{
    // The empty string tells the caller there is nothing to warn about.
    if (recording.source == reference.source)
        return QString();
    return QCoreApplication::translate(
               "WindowText",
               "Attenzione: le due finestre non sono dello stesso tipo. La registrazione è "
               "giudicata su %1, il riferimento su %2: le differenze confrontano tratti diversi "
               "e non solo le due piastre.")
        .arg(coverage(recording.source), coverage(reference.source));
}

} // namespace calorvue::analysis
