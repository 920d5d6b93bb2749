#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace calorvue::test {

// A PostgreSQL server of the test's own: a fresh cluster (initdb) in a
// temporary folder, on a free port of 127.0.0.1, trust authentication for
// user postgres, stopped and removed with the object. Run as root, it runs as
// the unprivileged user postgres (a server refuses to run as root). The
// programs come from `pg_config --bindir` (a fresh Debian does not put them on
// PATH), else from /usr/lib/postgresql/*/bin.
class PgServer
{
public:
    PgServer() = default;
    ~PgServer();
    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    // The folder of initdb and pg_ctl; empty when PostgreSQL is not installed.
    static QString binDir();

    // Starts the server; false with *why.
    bool start(QString *why);
    bool running() const { return m_running; }
    int port() const { return m_port; }
    // A new empty database and its URL for the archive.
    QString newDatabase(QString *why);
    // Stops the server now (a test of a server that went away).
    void stop();

private:
    bool runTool(const QString &tool, const QStringList &args, QString *output, int timeoutMs = 60000);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bin;
    int m_port = 0;
    bool m_running = false;
    bool m_asPostgres = false;
    int m_databases = 0;
};

// A TCP port of 127.0.0.1 nobody listens on right now.
int freeLocalPort();

} // namespace calorvue::test
