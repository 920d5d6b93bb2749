#pragma once
#include "core/OneBased.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace calorvue {

// The offset file's own text for sixteen offsets: Windows-1252, CR LF, "01=" to
// "16=", a point as decimal mark, each value in the fewest digits that read
// back as it (0.6, -1.25, 0.123). LoadOffsets reads back exactly these values
// at single precision. Every value must lie within -99.9..99.9.
QByteArray offsetFileText(const ChannelTable<double> &offsets);

// The name the previous file keeps beside the new one: "offset.tcr.AAAAMMGG-hhmmss"
// of the moment given (local time).
QString offsetBackupName(const QString &fileName, const QDateTime &when);

// Writes offsets to path through a temporary file put in place only when
// complete. An existing file is first copied beside it as
// offsetBackupName(when) (with "-2", "-3"... when that name is taken), so no
// offsets are ever lost; *backup gets its path (empty when there was no file).
// False with *why (the system's reason) when anything fails; path is then as it was.
bool saveOffsetFile(const QString &path, const ChannelTable<double> &offsets, const QDateTime &when,
                    QString *backup, QString *why);

} // namespace calorvue
