#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <atomic>

namespace calorvue::test {

// Another program holding a SQLite file: a connection of its own in exclusive
// locking mode inside a write transaction. Any other connection opened on the
// file meanwhile waits for it (up to its busy time); one already open before
// keeps it from being taken (WAL readers are never shut out), so take it first.
class SqliteFileLock
{
public:
    explicit SqliteFileLock(const QString &path)
        : m_name(QStringLiteral("test-file-lock-%1").arg(counter().fetch_add(1)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        if (!db.open())
            return;
        QSqlQuery q(db);
        m_held = q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")) &&
                 q.exec(QStringLiteral("BEGIN EXCLUSIVE")) &&
                 // The lock is taken by the first write, not by BEGIN alone.
                 q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS test_file_lock (x INTEGER)"));
    }
    ~SqliteFileLock() { release(); }
    SqliteFileLock(const SqliteFileLock &) = delete;
    SqliteFileLock &operator=(const SqliteFileLock &) = delete;

    bool held() const { return m_held; }
    // Gives the file back: the transaction dropped, the connection closed.
    void release()
    {
        if (m_name.isEmpty())
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen()) {
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_name);
        m_name.clear();
        m_held = false;
    }

private:
    static std::atomic<int> &counter()
    {
        static std::atomic<int> n{0};
        return n;
    }
    QString m_name;
    bool m_held = false;
};

} // namespace calorvue::test
