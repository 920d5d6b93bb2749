/*
 * Gives tests file access inside the temporary program folder, resolving each relative path
 * through folder.file. write creates missing directories and truncates the file, and read returns
 * an empty array on failure.
 */
#include "TempProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace calorvue::test {

bool TempProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QString p = path(relative);
    // Creates parent directories first, so nested paths such as dati/offset.tcr can be written
    // into a fresh, empty folder.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure.
    return f.write(bytes) == bytes.size();
}

bool TempProgramFolder::writeZeroOffsets() const
{
    QByteArray bytes;
    for (int n = 1; n <= 16; ++n)
        bytes += QStringLiteral("%1=0.0\r\n").arg(n, 2, 10, QLatin1Char('0')).toLatin1();
    return write(QStringLiteral("dati/offset.tcr"), bytes);
}

QByteArray TempProgramFolder::read(const QString &relative) const
{
    QFile f(path(relative));
    // A missing file reads as empty, the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace calorvue::test
