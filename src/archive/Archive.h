#pragma once
#include "archive/ArchiveLocation.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace calorvue::archive {

// The schema version this program writes. An older archive is migrated to it;
// a newer one is refused untouched.
int programSchemaVersion();

// An open archive: one database connection of its own, on the schema of this
// program. Queries use one set of SQL on both engines, "?" placeholders.
class Archive
{
public:
    enum class OpenError { None, CannotOpen, Newer };

    // Opens (and on first use creates or migrates) the archive. A connection
    // that does not answer within 5 s fails. On failure *why names the archive
    // and the reason, and *error says which failure it was.
    static std::unique_ptr<Archive> open(const ArchiveLocation &location, QString *why,
                                         OpenError *error = nullptr);
    ~Archive();
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    const ArchiveLocation &location() const { return m_location; }
    QSqlDatabase &db() { return m_db; }
    bool isPostgres() const { return m_location.engine == ArchiveLocation::Engine::Postgres; }

    // A write: BEGIN IMMEDIATE on SQLite (the write lock at once, so that two
    // writers wait for each other instead of failing half-way), BEGIN on
    // PostgreSQL. False with *why when the archive refused.
    bool begin(QString *why);
    bool commit(QString *why);
    void rollback();

    // Prepares and runs sql with the values bound in order. False with *why
    // (the driver's text) on failure.
    bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *why);
    // The archive's name and a reason, as every message about it says it.
    QString message(const QString &reason) const;

private:
    Archive(const ArchiveLocation &location, const QString &connection);
    bool prepareSchema(QString *why, OpenError *error);
    bool setWal(QString *why);

    ArchiveLocation m_location;
    QString m_connection;
    QSqlDatabase m_db;
};

// "archivio LOCATION: TEXT" in the language people read: how every failure of
// the archive itself (and PROVA's answer) is said. isArchiveProblem() tells such
// a failure from a usage error's (the command line's exit status), in either
// language.
QString archiveText(const QString &location, const QString &text);
bool isArchiveProblem(const QString &text);

// A value or SQL NULL.
QVariant optionalDouble(const std::optional<double> &v);

} // namespace calorvue::archive
