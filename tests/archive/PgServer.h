#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace calorvue::test {

// A PostgreSQL server of the test's own: a fresh cluster (initdb) in a
// temporary folder, on a free port of 127.0.0.1, trust authentication for
// user postgres (or a password, see requirePassword()), stopped and removed with the object. Run as root, it
// runs as the unprivileged user postgres (a server refuses to run as root). The programs come from `pg_config
// --bindir` (a fresh Debian does not put them on PATH), else from /usr/lib/postgresql/*/bin.
class PgServer
{
public:
    PgServer() = default;
    ~PgServer();
    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    // The folder of initdb and pg_ctl; empty when PostgreSQL is not installed.
    static QString binDir();

    // Before start(): connections over TCP must give this password (user
    // postgres, scram-sha-256); the Unix socket stays trusted.
    void requirePassword(const QString &password) { m_password = password; }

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
    QString m_password;
};

// A server on 127.0.0.1 that takes connections and never says a word: what a
// client sees of a database server that hangs (or a firewall that drops).
class SilentServer
{
public:
    SilentServer() = default;
    ~SilentServer();
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    bool listen();
    int port() const { return m_port; }
    // Blocks until a client connects (kept open, never answered); false at the deadline.
    bool waitForConnection(int timeoutMs);

private:
    int m_fd = -1;
    int m_port = 0;
    std::vector<int> m_clients;
};

// A TCP port of 127.0.0.1 nobody listens on right now.
int freeLocalPort();

} // namespace calorvue::test
