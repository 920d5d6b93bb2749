#pragma once
#include "core/ProgramFolder.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace calorvue::archive {

// Where an archive is: an SQLite file ("sqlite:PATH") or a PostgreSQL
// database ("postgresql://USER@HOST:PORT/DBNAME", libpq's form). A password is
// never taken from us: libpq finds it in ~/.pgpass, PGPASSFILE or PGPASSWORD.
// One written into a URI is used, but never shown (shown() leaves it out).
struct ArchiveLocation
{
    enum class Engine { Sqlite, Postgres };
    Engine engine = Engine::Sqlite;
    QString path; // SQLite: the file
    QString user, host, database;
    std::optional<int> port;
    QString password;                                // only when the URI carried one
    std::vector<std::pair<QString, QString>> params; // ?key=value of the URI (libpq keywords)

    // The location as it may be written in a message, a log or a setting.
    QString shown() const;
};

// Parses a location; on failure *why says what is wrong with it.
std::optional<ArchiveLocation> parseArchiveUrl(const QString &url, QString *why);

// The text of a URL with any password in it removed, for messages about a URL
// that could not be parsed.
QString withoutPassword(const QString &url);

// Overwrites with '*', in place, each password written into the program's
// arguments (an address "scheme://user:secret@host" or a "password=secret"
// parameter): the arguments are the process list's, which anyone on the
// machine may read for as long as the program runs. Called once the
// arguments have been taken (QCoreApplication::arguments() reads argv).
void maskPasswordsInArguments(int argc, char *argv[]);

// sqlite:<program folder>/dati/archivio.sqlite
QString defaultArchiveUrl(const ProgramFolder &folder);

// The archive of the program's settings (calorvue.ini, group "archive", key
// "url"), else the default.
QString settingsArchiveUrl(const ProgramFolder &folder);

} // namespace calorvue::archive
