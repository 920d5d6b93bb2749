/*
 * Finds a recording a window can open for an archived run, checked by SHA-256: the original path
 * while its bytes still match, else a copy kept in a scratch folder named after the hash, exported
 * from the archive when no matching copy is there yet.
 */
#include "archive/RunFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace calorvue::archive {

QString fileSha256(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read failure gives an empty string instead of the digest of a partial read.
    if (!hash.addData(&f))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

QString recordingForOpening(Archive &archive, const RunSummary &run, const QString &scratchFolder,
                            QString *why)
{
    if (QFileInfo(run.path).isFile() && fileSha256(run.path) == run.sha256)
        return run.path;
    // A copy made earlier in this session is used again: it was checked when written.
    const QString folder = QDir(scratchFolder).filePath(run.sha256);
    QString copy = QDir(folder).filePath(run.file);
    if (QFileInfo(copy).isFile() && fileSha256(copy) == run.sha256)
        return copy;
    if (!QDir().mkpath(folder)) {
        *why = QCoreApplication::translate("RunFile", "cartella temporanea %1 non creata").arg(folder);
        return {};
    }
    // Whatever a damaged earlier copy left is replaced: the folder is ours.
    const QDir dir(folder);
    // Emptying the folder first keeps a stale or partial file from being taken for the freshly
    // exported one.
    for (const QString &name : dir.entryList(QDir::Files))
        QFile::remove(dir.filePath(name));
    const std::optional<QStringList> written = exportRun(archive, run.sha256, folder, why);
    if (!written)
        return {};
    // The export may write more than one file (the events file too); only the one named like the
    // run's recording is returned.
    for (const QString &path : *written)
        if (QFileInfo(path).fileName() == run.file)
            return path;
    *why = archive.message(QCoreApplication::translate("RunFile", "la prova non ha la sua registrazione"));
    return {};
}

} // namespace calorvue::archive
