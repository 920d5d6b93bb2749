#pragma once
#include <QDir>
#include <QString>

namespace calorvue {

// Where calorvue.par, nomachine.txt, ports/ and dati/ live: the executable's
// folder in the program, a temporary folder in tests.
class ProgramFolder
{
public:
    explicit ProgramFolder(const QString &path) : m_path(QDir::cleanPath(path)) {}
    const QString &path() const { return m_path; }
    QString file(const QString &relative) const { return m_path + QLatin1Char('/') + relative; }
    QString dati() const { return file(QStringLiteral("dati")); }
    QString configs() const { return file(QStringLiteral("dati/configs")); }
    QString logfiles() const { return file(QStringLiteral("dati/logfiles")); }

private:
    QString m_path;
};

// An installed copy (cmake --install, the Debian package) lives in a folder its
// users cannot write, so the install puts this marker into <prefix>/share/calorvue
// and a program whose executable folder has it beside (../share/calorvue) keeps
// its files in the user's data folder. A build folder or a portable copy has no
// marker and keeps its files beside the executable. The marker is decided by the
// install, never guessed from write permissions: a program run as root must not
// start writing into /usr/bin.
QString installMarkerPath(const QString &executableDir);

// The program folder when --dir is not given: the per-user data folder
// (QStandardPaths::AppDataLocation, e.g. ~/.local/share/Calorvue; the
// application name must be set) for an installed program, else executableDir.
QString defaultProgramFolder(const QString &executableDir);

// A path as the user typed it, made absolute against the current folder and
// cleaned. Serial devices need this: QSerialPort takes a name that is not
// absolute as a device under /dev.
QString absolutePath(const QString &path);

// Creates the folder and dati/configs when missing and checks that a file can
// be written there. On false, *error says why in a sentence for the user that
// ends with ": " and the folder's path.
bool prepareProgramFolder(const QString &path, QString *error);

} // namespace calorvue
