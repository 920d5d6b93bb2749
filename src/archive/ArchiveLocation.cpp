#include "archive/ArchiveLocation.h"

#include "files/ProgramIni.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace calorvue::archive {

QString ArchiveLocation::shown() const
{
    if (engine == Engine::Sqlite)
        return QStringLiteral("sqlite:") + path;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    url.setHost(host);
    if (port)
        url.setPort(*port);
    url.setPath(QLatin1Char('/') + database);
    QUrlQuery query;
    for (const auto &[key, value] : params)
        query.addQueryItem(key, value);
    url.setQuery(query);
    return url.toString(QUrl::RemovePassword);
}

QString withoutPassword(const QString &url)
{
    // "scheme://user:secret@host" -> "scheme://user@host", and a password=
    // parameter's value, however malformed the rest is.
    static const QRegularExpression inAuthority(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://[^/:@]*):[^@/]*@"));
    static const QRegularExpression inQuery(QStringLiteral("(password=)[^&]*"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString text = url;
    text.replace(inAuthority, QStringLiteral("\\1@"));
    text.replace(inQuery, QStringLiteral("\\1***"));
    return text;
}

void maskPasswordsInArguments(int argc, char *argv[])
{
    // Latin-1 keeps one character per byte, so the match's place is the bytes'.
    static const QRegularExpression inAuthority(
        QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://[^/:@]*:([^@/]*)@"));
    static const QRegularExpression inQuery(QStringLiteral("password=([^&]*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (int i = 1; i < argc; ++i) {
        char *arg = argv[i];
        const QString text = QString::fromLatin1(arg);
        // "--db=URL" as well as "--db URL".
        const qsizetype eq = text.startsWith(QStringLiteral("--")) ? text.indexOf(QLatin1Char('=')) : -1;
        const qsizetype from = eq < 0 ? 0 : eq + 1;
        const QRegularExpressionMatch authority = inAuthority.match(text.mid(from));
        if (authority.hasMatch())
            std::fill_n(arg + from + authority.capturedStart(1), authority.capturedLength(1), '*');
        for (auto it = inQuery.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            std::fill_n(arg + m.capturedStart(1), m.capturedLength(1), '*');
        }
    }
}

std::optional<ArchiveLocation> parseArchiveUrl(const QString &text, QString *why)
{
    ArchiveLocation l;
    if (text.startsWith(QLatin1String("sqlite:"))) {
        l.engine = ArchiveLocation::Engine::Sqlite;
        l.path = text.mid(7);
        if (l.path.startsWith(QLatin1String("//"))) // sqlite:///abs/path as some tools write it
            l.path = l.path.mid(2);
        if (l.path.isEmpty()) {
            *why = QCoreApplication::translate("ArchiveLocation", "manca il percorso del file SQLite");
            return std::nullopt;
        }
        l.path = absolutePath(l.path);
        return l;
    }
    if (!text.startsWith(QLatin1String("postgresql://")) && !text.startsWith(QLatin1String("postgres://"))) {
        *why = QCoreApplication::translate(
            "ArchiveLocation",
            "indirizzo non riconosciuto (sqlite:PERCORSO o postgresql://UTENTE@HOST:PORTA/DATABASE)");
        return std::nullopt;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        *why = QCoreApplication::translate("ArchiveLocation", "indirizzo PostgreSQL non valido");
        return std::nullopt;
    }
    l.engine = ArchiveLocation::Engine::Postgres;
    l.user = url.userName();
    l.password = url.password();
    l.host = url.host();
    if (url.port() != -1)
        l.port = url.port();
    l.database = url.path().mid(1);
    if (l.database.isEmpty() || l.database.contains(QLatin1Char('/'))) {
        *why = QCoreApplication::translate(
            "ArchiveLocation", "manca il nome del database (postgresql://UTENTE@HOST:PORTA/DATABASE)");
        return std::nullopt;
    }
    for (const auto &[key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("password"))
            l.password = value;
        else if (key == QLatin1String("user"))
            l.user = value;
        else if (key == QLatin1String("host"))
            l.host = value;
        else if (key == QLatin1String("port"))
            l.port = value.toInt();
        else
            l.params.emplace_back(key, value);
    }
    return l;
}

QString defaultArchiveUrl(const ProgramFolder &folder)
{
    return QStringLiteral("sqlite:") + folder.file(QStringLiteral("dati/archivio.sqlite"));
}

QString settingsArchiveUrl(const ProgramFolder &folder)
{
    const QString url = openProgramIni(folder)->value(QStringLiteral("archive/url")).toString().trimmed();
    return url.isEmpty() ? defaultArchiveUrl(folder) : url;
}

} // namespace calorvue::archive
