#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace calorvue {

// Lines of a text file as the program reads them: CR LF ends a line, and so does
// a CR or an LF alone, so that a file saved by another editor still reads line by
// line. A final line end does not start another line; "" gives no line at all.
QStringList splitTextLines(const QString &text);

// Creates the folder (and its parents) when missing. On failure *error holds the
// system's description.
bool ensureFolder(const QString &path, QString *error);

// Reads a whole file. On failure *error holds the system's description.
bool readFileBytes(const QString &path, QByteArray *bytes, QString *error);

// roundHalfEven as an integer; beyond the range of qint64 (or NaN) the nearest end.
qint64 roundHalfEvenInt(double value);

// A configuration name that stays inside dati/configs once ".cfg" is appended:
// not empty, no folder separators, no "..", not absolute.
bool isSafeCfgName(const QString &name);

} // namespace calorvue
