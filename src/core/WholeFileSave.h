#pragma once
#include <QByteArray>
#include <QString>

namespace calorvue {

// Puts bytes made whole in memory in place of path: written to a file beside
// it and renamed over it only once every byte is on the file system, so a
// write that fails (a full disk, a quota) leaves whatever was at path as it
// was and no file half written. False with *why (the system's reason) then.
bool saveWholeFile(const QString &path, const QByteArray &bytes, QString *why);

// Why an output must not go to path, or empty: a path that exists and is not
// a regular file (a folder, a device, a pipe) is never replaced by a file.
QString notAnOutputFile(const QString &path);

// Why a path cannot be read as a file, or empty: what is not a regular file
// (a folder, a device such as /dev/zero, a pipe) has no end to read to.
QString notAnInputFile(const QString &path);

} // namespace calorvue
