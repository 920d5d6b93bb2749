#pragma once
#include "core/ProgramFolder.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace calorvue::test {

// A fresh, empty program folder per test.
class TempProgramFolder
{
public:
    TempProgramFolder() : folder(dir.path()) {}
    QTemporaryDir dir;
    ProgramFolder folder;

    QString path(const QString &relative) const { return folder.file(relative); }
    bool write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    // dati/offset.tcr with sixteen offsets of 0.0.
    bool writeZeroOffsets() const;
};

} // namespace calorvue::test
