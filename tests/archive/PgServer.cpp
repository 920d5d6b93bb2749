#include "PgServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace calorvue::test {

int freeLocalPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

SilentServer::~SilentServer()
{
    for (const int fd : m_clients)
        ::close(fd);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SilentServer::listen()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(m_fd, 8) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len) != 0)
        return false;
    m_port = ntohs(a.sin_port);
    return true;
}

bool SilentServer::waitForConnection(int timeoutMs)
{
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) != 1)
        return false;
    const int client = ::accept(m_fd, nullptr, nullptr);
    if (client < 0)
        return false;
    m_clients.push_back(client);
    return true;
}

QString PgServer::binDir()
{
    auto usable = [](const QString &dir) {
        return !dir.isEmpty() && QFileInfo(dir + QStringLiteral("/initdb")).isExecutable() &&
               QFileInfo(dir + QStringLiteral("/pg_ctl")).isExecutable();
    };
    QProcess p;
    p.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    if (p.waitForFinished(10000)) {
        const QString dir = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        if (usable(dir))
            return dir;
    }
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    const QStringList found =
        versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString &v : found)
        if (usable(versions.filePath(v + QStringLiteral("/bin"))))
            return versions.filePath(v + QStringLiteral("/bin"));
    return QString();
}

bool PgServer::runTool(const QString &tool, const QStringList &args, QString *output, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(m_dir->path());
    const QString program = m_bin + QLatin1Char('/') + tool;
    if (m_asPostgres)
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} +
                    args);
    else
        p.start(program, args);
    const bool ended = p.waitForStarted(10000) && p.waitForFinished(timeoutMs);
    *output = QString::fromLocal8Bit(p.readAll());
    if (!ended) {
        p.kill();
        p.waitForFinished(3000);
        *output += QStringLiteral(" (did not end)");
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PgServer::start(QString *why)
{
    m_bin = binDir();
    if (m_bin.isEmpty()) {
        *why = QStringLiteral("PostgreSQL is not installed (no initdb/pg_ctl)");
        return false;
    }
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        *why = QStringLiteral("no temporary folder");
        return false;
    }
    m_asPostgres = ::geteuid() == 0;
    if (m_asPostgres) {
        const passwd *pw = ::getpwnam("postgres");
        if (!pw || ::chown(m_dir->path().toLocal8Bit().constData(), pw->pw_uid, pw->pw_gid) != 0) {
            *why = QStringLiteral("running as root, but there is no user postgres to run the server as");
            return false;
        }
    }
    const QString data = m_dir->filePath(QStringLiteral("data"));
    QString out;
    QStringList initArgs{QStringLiteral("-D"),         data,
                         QStringLiteral("-U"),         QStringLiteral("postgres"),
                         QStringLiteral("-E"),         QStringLiteral("UTF8"),
                         QStringLiteral("--locale=C"), QStringLiteral("--no-sync")};
    if (m_password.isEmpty()) {
        initArgs << QStringLiteral("-A") << QStringLiteral("trust");
    } else {
        const QString pwfile = m_dir->filePath(QStringLiteral("pwfile"));
        QFile f(pwfile);
        if (!f.open(QIODevice::WriteOnly) || f.write(m_password.toUtf8() + '\n') <= 0) {
            *why = QStringLiteral("cannot write the password file");
            return false;
        }
        f.close();
        initArgs << QStringLiteral("--auth-local=trust") << QStringLiteral("--auth-host=scram-sha-256")
                 << QStringLiteral("--pwfile=") + pwfile;
    }
    if (!runTool(QStringLiteral("initdb"), initArgs, &out)) {
        *why = QStringLiteral("initdb failed: ") + out;
        return false;
    }
    // A port that is free now may be taken before the server binds it: try a few.
    for (int attempt = 0; attempt < 5 && !m_running; ++attempt) {
        m_port = freeLocalPort();
        const QString options = QStringLiteral("-p %1 -c listen_addresses=127.0.0.1 -k %2 -c fsync=off "
                                               "-c max_connections=40")
                                    .arg(m_port)
                                    .arg(m_dir->path());
        m_running = runTool(QStringLiteral("pg_ctl"),
                            {QStringLiteral("-D"), data, QStringLiteral("-o"), options, QStringLiteral("-l"),
                             m_dir->filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                             QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")},
                            &out, 90000);
    }
    if (!m_running)
        *why = QStringLiteral("pg_ctl start failed: ") + out;
    return m_running;
}

void PgServer::stop()
{
    if (!m_running)
        return;
    QString out;
    runTool(QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), m_dir->filePath(QStringLiteral("data")), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
            &out);
    m_running = false;
}

PgServer::~PgServer()
{
    stop();
}

QString PgServer::newDatabase(QString *why)
{
    const QString name = QStringLiteral("archive_%1").arg(++m_databases);
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pgserver-admin"));
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(m_port);
        db.setUserName(QStringLiteral("postgres"));
        db.setPassword(m_password);
        db.setDatabaseName(QStringLiteral("postgres"));
        bool ok = db.open();
        if (ok) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("CREATE DATABASE ") + name);
            if (!ok)
                *why = q.lastError().text();
        } else {
            *why = db.lastError().text();
        }
        db.close();
        if (!ok) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("pgserver-admin"));
            return QString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pgserver-admin"));
    return QStringLiteral("postgresql://postgres@127.0.0.1:%1/%2").arg(m_port).arg(name);
}

} // namespace calorvue::test
