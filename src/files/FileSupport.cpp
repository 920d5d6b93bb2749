/*
 * Small file and text helpers shared by the file readers and writers: line splitting that accepts
 * any line end, folder creation and whole-file reading that report the system's reason, rounding
 * to a clamped integer, and a check on configuration names.
 */
#include "files/FileSupport.h"

#include "core/TextHelpers.h"

#include <QFile>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace calorvue {

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Each CR or LF closes the current line, and a CR directly followed by LF counts once. So
    // "a\r\nb\rc\n" gives "a", "b", "c", while "a\n\nb" keeps its empty middle line.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last line end becomes a final line; a trailing line end adds nothing.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

bool ensureFolder(const QString &path, QString *error)
{
    // std::filesystem reports why a folder cannot be made, QDir::mkpath does not.
    const std::filesystem::path p(QFile::encodeName(path).toStdString());
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec))
        return true;
    std::filesystem::create_directories(p, ec);
    if (!ec && std::filesystem::is_directory(p, ec))
        return true;
    // A path that exists as a file leaves no error code yet is not a folder, so the
    // not-a-directory reason is supplied for it.
    if (error) {
        if (!ec)
            ec = std::make_error_code(std::errc::not_a_directory);
        *error = QString::fromLocal8Bit(ec.message().c_str()) + QStringLiteral(": ") + path;
    }
    return false;
}

bool readFileBytes(const QString &path, QByteArray *bytes, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    *bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

qint64 roundHalfEvenInt(double value)
{
    const double r = roundHalfEven(value);
    // 9.0e18 stays below the qint64 maximum, so the cast is always in range; NaN fails the
    // comparison and, not being negative, gives the maximum.
    if (!(std::fabs(r) < 9.0e18))
        return r < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return static_cast<qint64>(r);
}

bool isSafeCfgName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String("..")) || name.contains(QChar(0)))
        return false;
    // "C:" alone would name a drive's current folder on Windows.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    return name != QLatin1String(".");
}

} // namespace calorvue
