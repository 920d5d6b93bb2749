/*
 * Chooses the folder where the program keeps its files: the user's data folder when an install
 * marker sits beside the executable, otherwise the executable's own folder. prepareProgramFolder
 * then makes that folder usable. It stops at its first failing step and leaves a translated
 * sentence in *error.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace calorvue {

QString installMarkerPath(const QString &executableDir)
{
    return QDir::cleanPath(executableDir + QStringLiteral("/../share/calorvue/installed"));
}

QString defaultProgramFolder(const QString &executableDir)
{
    if (QFileInfo::exists(installMarkerPath(executableDir)))
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir::cleanPath(executableDir);
}

QString absolutePath(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

bool prepareProgramFolder(const QString &path, QString *error)
{
    const QFileInfo info(path);
    // An existing file with that name is refused before any attempt to create the folder.
    if (info.exists() && !info.isDir()) {
        *error =
            QCoreApplication::translate("ProgramFolder", "La cartella del programma non è una cartella: %1")
                .arg(path);
        return false;
    }
    if (!QDir().mkpath(path)) {
        *error =
            QCoreApplication::translate("ProgramFolder", "Impossibile creare la cartella del programma: %1")
                .arg(path);
        return false;
    }
    // A real write tells the truth where permission bits do not (root, read-only mounts).
    QTemporaryFile probe(path + QStringLiteral("/.calorvue-write-test-XXXXXX"));
    if (!probe.open()) {
        *error = QCoreApplication::translate("ProgramFolder",
                                             "Impossibile scrivere nella cartella del programma (%1): %2")
                     .arg(probe.errorString(), path);
        return false;
    }
    // Closing only ends the write; the probe file is removed when the QTemporaryFile is destroyed.
    probe.close();
    // dati/configs is created last, together with its dati parent if that is missing.
    if (!QDir().mkpath(ProgramFolder(path).configs())) {
        *error = QCoreApplication::translate("ProgramFolder", "Impossibile creare la cartella: %1")
                     .arg(ProgramFolder(path).configs());
        return false;
    }
    return true;
}

} // namespace calorvue
