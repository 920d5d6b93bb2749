#include "core/WholeFileSave.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace calorvue {

bool saveWholeFile(const QString &path, const QByteArray &bytes, QString *why)
{
    if (const QString refused = notAnOutputFile(path); !refused.isEmpty()) {
        *why = refused;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *why = file.errorString();
        return false;
    }
    // The last buffered bytes reach the file system only at the flush: its
    // failure must stop the rename, which commit() alone would not always see.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        *why = file.errorString();
        return false; // never committed: the file beside it goes, the one at path stays
    }
    if (!file.commit()) {
        *why = file.errorString();
        return false;
    }
    return true;
}

QString notAnOutputFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return QString();
    if (info.isDir())
        return QCoreApplication::translate("WholeFileSave", "è una cartella");
    return QCoreApplication::translate(
        "WholeFileSave", "non è un file regolare (un dispositivo o una pipe), non viene sostituito");
}

QString notAnInputFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return QString(); // a missing file is said by the opening
    if (info.isDir())
        return QCoreApplication::translate("WholeFileSave", "è una cartella");
    return QCoreApplication::translate("WholeFileSave", "non è un file regolare (un dispositivo o una pipe)");
}

} // namespace calorvue
