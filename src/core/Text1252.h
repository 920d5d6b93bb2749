#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace calorvue {

// Every file of the program is single-byte Windows-1252 text with CR LF line
// ends. Characters that Windows-1252 cannot hold are written as "?".
QString decode1252(const QByteArray &bytes);
QByteArray encode1252(const QString &text);

// Splits at every CR LF. A text ending in CR LF has no empty last line, so
// "a\r\nb\r\n" gives {"a", "b"} and "" gives {}.
QStringList splitCrLfLines(const QString &text);

// Reads a whole file as Windows-1252 text. Returns false (with the system's
// description in *error) when the file cannot be opened or read.
bool readText1252(const QString &path, QString *text, QString *error);

} // namespace calorvue
