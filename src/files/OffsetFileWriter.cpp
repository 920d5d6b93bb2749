/*
 * Writes offsets as the file's CR LF, Windows-1252 text. Before replacing an existing file, it
 * copies that file beside itself under a timestamped name.
 */
#include "files/OffsetFileWriter.h"

#include "core/Text1252.h"
#include "core/TextHelpers.h"
#include "core/WholeFileSave.h"

#include <QFile>
#include <QFileInfo>
#include <charconv>

namespace calorvue {

namespace {

QString shortestFixed(double v)
{
    if (v == 0.0)
        v = 0.0; // a negative zero writes "-0"
    char buffer[64];
    // Fixed notation without a precision gives the shortest digits that read back to the same
    // double, e.g. 0.6 rather than 0.59999999999999998.
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return QString::fromLatin1(buffer, res.ptr - buffer);
}

} // namespace

QByteArray offsetFileText(const ChannelTable<double> &offsets)
{
    QString text;
    for (int c = 1; c <= kChannelCount; ++c)
        text += ZeroPad(c, 2) + QLatin1Char('=') + shortestFixed(offsets[c]) + QStringLiteral("\r\n");
    return encode1252(text);
}

QString offsetBackupName(const QString &fileName, const QDateTime &when)
{
    return fileName + QLatin1Char('.') + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

bool saveOffsetFile(const QString &path, const ChannelTable<double> &offsets, const QDateTime &when,
                    QString *backup, QString *why)
{
    backup->clear();
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isFile()) {
            *why = notAnOutputFile(path);
            return false;
        }
        const QString base = info.absolutePath() + QLatin1Char('/') + offsetBackupName(info.fileName(), when);
        QString name = base;
        // Tries the base name first, then "-2", "-3" and so on, until a name is found that no file
        // uses.
        for (int n = 2; QFileInfo::exists(name); ++n)
            name = base + QLatin1Char('-') + QString::number(n);
        QFile previous(path);
        // A failed copy returns before the offset file is touched, so path keeps its old contents.
        if (!previous.copy(name)) {
            *why = previous.errorString();
            return false;
        }
        *backup = name;
    }
    return saveWholeFile(path, offsetFileText(offsets), why);
}

} // namespace calorvue
