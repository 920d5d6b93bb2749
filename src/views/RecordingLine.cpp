/*
 * Builds the recording line's text from a RecordingProgress and shows or hides the label with it.
 * showProgress hides and empties the label when the progress is not open; otherwise it sets the
 * text from recordingLineText and shows it.
 */
#include "views/RecordingLine.h"

#include "core/Language.h"

#include <QCoreApplication>
#include <QLocale>

namespace calorvue {

namespace {
// Pads to at least two digits with leading zeros: 5 gives "05", while 123 stays "123".
QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

QString recordingLineText(const RecordingProgress &p)
{
    // A negative elapsed time counts as 0. The rest is truncated to whole seconds.
    const qint64 s = qMax<qint64>(0, p.elapsedMs) / 1000;
    // From an hour on, the hours are unpadded, so 3725 s gives "1:02:05". Below an hour, 125 s
    // gives "02:05".
    const QString time =
        s >= 3600 ? QStringLiteral("%1:%2:%3").arg(s / 3600).arg(twoDigits(s / 60 % 60), twoDigits(s % 60))
                  : QStringLiteral("%1:%2").arg(twoDigits(s / 60), twoDigits(s % 60));
    // Exactly one row takes the singular phrase. Any other count, 0 included, takes the plural
    // with the count in readersLocale's format.
    const QString rows =
        p.rows == 1
            ? QCoreApplication::translate("RecordingLine", "1 riga")
            : QCoreApplication::translate("RecordingLine", "%1 righe").arg(readersLocale().toString(p.rows));
    return p.fileName + QStringLiteral(" \u00B7 ") + rows + QStringLiteral(" \u00B7 ") + time;
}

RecordingLine::RecordingLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("lblRegistrazione"));
    // The red of FERMA REGISTRAZIONE (what that command will close), darkened
    // so that it reads on the page's salmon header.
    setStyleSheet(QStringLiteral("color: #800000; padding: 0px 3px;"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Regular type beside the header's bold caption.
    QFont f = font();
    f.setBold(false);
    f.setPixelSize(11);
    setFont(f);
    setAccessibleDescription(QCoreApplication::translate(
        "RecordingLine", "Registrazione in corso: file, righe scritte e tempo registrato"));
    // The label stays hidden until showProgress gets an open progress.
    hide();
}

void RecordingLine::showProgress(const RecordingProgress &progress)
{
    if (!progress.open) {
        hide();
        clear();
    } else {
        setText(recordingLineText(progress));
        show();
    }
}

} // namespace calorvue
