#pragma once
#include <QByteArray>
#include <QString>

namespace calorvue::fuzz {

// Each entry hands the bytes to one reader as the content of its file in a
// scratch program folder and checks what the reader promises. The result is
// empty when the promises held, else what broke.
QString paramFileEntry(const QByteArray &bytes);
QString cfgFileEntry(const QByteArray &bytes);
QString offsetFileEntry(const QByteArray &bytes);
QString benchFlagsEntry(const QByteArray &bytes);

} // namespace calorvue::fuzz
