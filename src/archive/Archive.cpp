#include "archive/Archive.h"

#include "archive/ArchiveSchema.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QThread>
#include <atomic>

namespace calorvue::archive {

namespace {

// The advisory lock every Calorvue takes before making or migrating the
// schema of a PostgreSQL archive ("CALO" in ASCII): two programs starting on
// an empty database would otherwise both run CREATE TABLE, and PostgreSQL
// refuses the second even with IF NOT EXISTS.
constexpr qint64 kSchemaLockKey = 0x43414C4F;

// How long a connection may take, and how long SQLite waits for a lock that
// another program holds, before the archive is said to be unavailable: the
// user hears of an archive out of reach within 5 s of asking.
constexpr int kConnectSeconds = 4;

// The pause between two tries of a step SQLite refused as busy without waiting.
constexpr unsigned long kBusyRetryMs = 25;

// SQLITE_BUSY or SQLITE_LOCKED (extended codes keep the primary in the low byte).
bool isBusy(const QSqlError &e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 || code == 6);
}

QString driverText(const QSqlError &e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.driverText().trimmed();
    return text.simplified();
}

} // namespace

int programSchemaVersion()
{
    return int(migrations().size());
}

QVariant optionalDouble(const std::optional<double> &v)
{
    return v ? QVariant(*v) : QVariant();
}

Archive::Archive(const ArchiveLocation &location, const QString &connection)
    : m_location(location), m_connection(connection)
{
    m_db = QSqlDatabase::addDatabase(isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                     connection);
}

Archive::~Archive()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

namespace {
QString archiveForm()
{
    //: About the archive (mostly a failure of it): %1 its location, %2 the text. The words before %1
    //: mark a failure of the archive (a command's exit status depends on them).
    return QCoreApplication::translate("Archive", "archivio %1: %2");
}
} // namespace

QString archiveText(const QString &location, const QString &text)
{
    return archiveForm().arg(location, text);
}

bool isArchiveProblem(const QString &text)
{
    return text.startsWith(archiveForm().section(QStringLiteral("%1"), 0, 0));
}

QString Archive::message(const QString &reason) const
{
    return archiveText(m_location.shown(), reason);
}

std::unique_ptr<Archive> Archive::open(const ArchiveLocation &location, QString *why, OpenError *error)
{
    OpenError ignored;
    if (!error)
        error = &ignored;
    *error = OpenError::CannotOpen;
    static std::atomic<int> counter{0};
    const bool pg = location.engine == ArchiveLocation::Engine::Postgres;
    const QString driver = pg ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        *why = archiveText(
            location.shown(),
            QCoreApplication::translate("Archive", "manca il driver %1 (pacchetto %2)")
                .arg(driver, pg ? QStringLiteral("libqt6sql6-psql") : QStringLiteral("libqt6sql6-sqlite")));
        return nullptr;
    }
    std::unique_ptr<Archive> a(
        new Archive(location, QStringLiteral("calorvue-archive-%1").arg(counter.fetch_add(1) + 1)));
    QSqlDatabase &db = a->m_db;
    if (pg) {
        if (!location.host.isEmpty())
            db.setHostName(location.host);
        if (location.port)
            db.setPort(*location.port);
        db.setUserName(location.user);
        db.setDatabaseName(location.database);
        // Only a password written into the URI is handed over; otherwise libpq
        // reads ~/.pgpass, PGPASSFILE or PGPASSWORD itself.
        if (!location.password.isEmpty())
            db.setPassword(location.password);
        QStringList options{QStringLiteral("connect_timeout=%1").arg(kConnectSeconds),
                            QStringLiteral("application_name=calorvue")};
        for (const auto &[key, value] : location.params)
            options << key + QLatin1Char('=') + value;
        db.setConnectOptions(options.join(QLatin1Char(';')));
    } else {
        const QFileInfo file(location.path);
        if (!file.absoluteDir().exists()) {
            *why = a->message(
                QCoreApplication::translate("Archive", "la cartella %1 non esiste").arg(file.absolutePath()));
            return nullptr;
        }
        if (file.isDir()) {
            *why = a->message(QCoreApplication::translate("Archive", "è una cartella"));
            return nullptr;
        }
        db.setDatabaseName(location.path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kConnectSeconds * 1000));
    }
    if (!db.open()) {
        *why = a->message(driverText(db.lastError()));
        return nullptr;
    }
    if (!a->prepareSchema(why, error))
        return nullptr;
    *error = OpenError::None;
    return a;
}

bool Archive::run(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *why)
{
    bool ok;
    if (values.size() == 0) {
        // PostgreSQL prepares only queries and row changes, not DDL or BEGIN.
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        if (ok) {
            for (const QVariant &v : values)
                query.addBindValue(v);
            ok = query.exec();
        }
    }
    if (!ok && why)
        *why = driverText(query.lastError());
    return ok;
}

bool Archive::begin(QString *why)
{
    QSqlQuery q(m_db);
    return run(q, isPostgres() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"), {}, why);
}

bool Archive::commit(QString *why)
{
    QSqlQuery q(m_db);
    if (run(q, QStringLiteral("COMMIT"), {}, why))
        return true;
    rollback();
    return false;
}

void Archive::rollback()
{
    QSqlQuery q(m_db);
    run(q, QStringLiteral("ROLLBACK"), {}, nullptr);
}

namespace {

// The version written in the archive; 0 when it has none (a new archive).
std::optional<int> storedVersion(Archive &a, QString *why)
{
    QSqlQuery q(a.db());
    if (!a.run(q, QStringLiteral("SELECT version FROM ") + kVersionTable, {}, why))
        return std::nullopt;
    int version = 0;
    while (q.next())
        version = std::max(version, q.value(0).toInt());
    return version;
}

} // namespace

bool Archive::prepareSchema(QString *why, OpenError *error)
{
    const int mine = programSchemaVersion();
    auto newer = [&](int theirs) {
        *error = OpenError::Newer;
        *why = message(QCoreApplication::translate(
                           "Archive", "è stato fatto da un programma più recente (schema versione %1; "
                                      "questo programma conosce fino alla versione %2); non viene toccato")
                           .arg(theirs)
                           .arg(mine));
        return false;
    };
    QString reason;
    // Looked at before anything is written: an archive of a newer program is
    // refused without a byte of it changed, and an up-to-date one (the usual
    // case) is opened without taking the write lock. The version is asked for
    // straight away (one query on a server, no look through its catalogue).
    // When that fails the archive is new, or another program is making it
    // right now, or the query failed: all three are settled below under the
    // write lock, where the schema is made only if still missing and the
    // version read again.
    if (const std::optional<int> stored = storedVersion(*this, &reason)) {
        if (*stored > mine)
            return newer(*stored);
        if (*stored == mine)
            return isPostgres() || setWal(why);
    }
    if (!isPostgres() && !setWal(why))
        return false;
    if (!begin(&reason)) {
        *why = message(reason);
        return false;
    }
    auto fail = [&](const QString &text) {
        rollback();
        *why = message(text);
        return false;
    };
    QSqlQuery q(m_db);
    if (isPostgres() &&
        !run(q, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaLockKey), {}, &reason))
        return fail(reason);
    if (!run(q, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (version INTEGER NOT NULL)").arg(kVersionTable),
             {}, &reason))
        return fail(reason);
    // Read again under the lock: another program may have made the schema meanwhile.
    const std::optional<int> v = storedVersion(*this, &reason);
    if (!v)
        return fail(reason);
    if (*v > mine) {
        rollback();
        return newer(*v);
    }
    const QString blob = isPostgres() ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    for (int step = *v; step < mine; ++step) {
        for (QString sql : migrations()[std::size_t(step)]) {
            sql.replace(QStringLiteral("%BLOB%"), blob);
            if (!run(q, sql, {}, &reason))
                return fail(
                    QCoreApplication::translate("Archive", "aggiornamento dello schema alla versione %1: %2")
                        .arg(step + 1)
                        .arg(reason));
        }
    }
    if (*v < mine &&
        (!run(q, QStringLiteral("DELETE FROM ") + kVersionTable, {}, &reason) ||
         !run(q, QStringLiteral("INSERT INTO %1 (version) VALUES (%2)").arg(kVersionTable).arg(mine), {},
              &reason)))
        return fail(reason);
    q.finish();
    if (!commit(&reason)) {
        *why = message(reason);
        return false;
    }
    return true;
}

bool Archive::setWal(QString *why)
{
    // Readers never wait for a writer, and a writer's crash leaves the file whole.
    // Two programs switching a new file to WAL at the same moment can meet in
    // the one lock upgrade SQLite refuses at once rather than wait for (each
    // holds the shared lock the other needs gone), busy timeout or not: the
    // switch is tried again for as long as a lock is waited for elsewhere.
    const QDeadlineTimer deadline{std::chrono::seconds(kConnectSeconds)};
    for (;;) {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            return true;
        if (!isBusy(q.lastError()) || deadline.hasExpired()) {
            *why = message(driverText(q.lastError()));
            return false;
        }
        q.finish();
        QThread::msleep(kBusyRetryMs);
    }
}

} // namespace calorvue::archive
