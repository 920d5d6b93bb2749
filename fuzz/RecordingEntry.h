#pragma once
#include <QByteArray>
#include <QString>

namespace calorvue::fuzz {

// The bytes as a recording: read with the recording reader and analysed.
// Empty when the reader's and the figures' promises held, else what broke.
QString recordingEntry(const QByteArray &bytes);

} // namespace calorvue::fuzz
