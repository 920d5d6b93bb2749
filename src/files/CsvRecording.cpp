#include "files/CsvRecording.h"

#include "core/SamplingPeriod.h"
#include "core/Text1252.h"
#include "core/TextHelpers.h"
#include "files/FileSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace calorvue {

namespace {

// How many "_n" names are tried when recordings start within the same second.
constexpr int kMaxNameTries = 1000;

QString recordingBaseName(const QDateTime &rounded)
{
    const QDate d = rounded.date();
    const QTime t = rounded.time();
    return QStringLiteral("SY_") + ZeroPad(d.year() % 100, 2) + ZeroPad(d.month(), 2) + ZeroPad(d.day(), 2) +
           QLatin1Char('_') + ZeroPad(t.hour(), 2) + ZeroPad(t.minute(), 2) + ZeroPad(t.second(), 2);
}

} // namespace

struct CsvRecording::Impl
{
    const ProgramFolder &folder;
    const Clock &clock;
    ErrorReporter &reporter;
    QFile file;
    QString path;
    qint64 wholeSize = 0; // bytes of the whole lines written
    QString lastError;
    bool rowFailed = false;
    std::function<void(const QString &)> observer;
    std::function<void(bool)> openObserver;

    Impl(const ProgramFolder &f, const Clock &c, ErrorReporter &r) : folder(f), clock(c), reporter(r) {}

    // Writes the lines and makes them durable: written, flushed and synced.
    // They go out in one write: on a full disk a line is on disk whole or not
    // at all, since a short write is cut back to the last whole line.
    bool writeLines(const QStringList &lines, QString *error)
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += encode1252(line) + QByteArrayLiteral("\r\n");
        qint64 written = file.write(bytes);
        if (written >= 0 && written < bytes.size()) {
            // A short write: the rest once more, which either fits (space
            // freed meanwhile) or tells why it does not.
            const qint64 rest = file.write(bytes.constData() + written, bytes.size() - written);
            written = rest < 0 ? written : written + rest;
        }
        if (written != bytes.size()) {
            *error = file.errorString();
            if (error->isEmpty() || file.error() == QFileDevice::NoError)
                *error = QString::fromLocal8Bit(strerror(errno ? errno : ENOSPC));
            if (!file.resize(wholeSize))
                *error +=
                    QCoreApplication::translate("CsvRecording", " (parte della riga rimasta nel file: ") +
                    file.errorString() + QLatin1Char(')');
            return false;
        }
        if (::fsync(file.handle()) != 0) {
            *error = QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        wholeSize += bytes.size();
        if (observer) {
            for (const QString &line : lines)
                observer(line);
        }
        return true;
    }

    // The file may be deleted or moved away while it is written: rows would
    // then go to a file nobody can find.
    bool stillThere(QString *error) const
    {
        struct stat st
        {
        };
        if (::fstat(file.handle(), &st) == 0 && st.st_nlink > 0 && QFileInfo::exists(path))
            return true;
        *error = QCoreApplication::translate(
            "CsvRecording", "il file di registrazione non esiste più (cancellato o spostato)");
        return false;
    }

    bool createNew(const QDateTime &rounded, QString *error)
    {
        const QString base = folder.logfiles() + QLatin1Char('/') + recordingBaseName(rounded);
        for (int n = 1; n <= kMaxNameTries; ++n) {
            const QString candidate =
                base + (n == 1 ? QString() : QLatin1Char('_') + QString::number(n)) + QStringLiteral(".csv");
            file.setFileName(candidate);
            // NewOnly: an existing recording is never replaced, even by a race.
            // Unbuffered: each write goes to the file at once, in one piece.
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
                path = candidate;
                wholeSize = 0;
                return true;
            }
            if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) {
                *error = file.errorString();
                return false;
            }
        }
        *error =
            QCoreApplication::translate("CsvRecording", "Troppe registrazioni con lo stesso nome: ") + base;
        return false;
    }

    void closeFile()
    {
        const bool wasOpen = file.isOpen();
        file.close();
        if (wasOpen && openObserver)
            openObserver(false);
    }

    bool report(const QString &description)
    {
        reporter.GUI_ShowMsgBoxError(systemFailureText(description));
        return false;
    }
};

CsvRecording::CsvRecording(const ProgramFolder &folder, const Clock &clock, ErrorReporter &reporter)
    : d(std::make_unique<Impl>(folder, clock, reporter))
{
}

CsvRecording::~CsvRecording()
{
    d->closeFile();
}

bool CsvRecording::OpenRecording(const AppSettings &settings)
{
    if (d->file.isOpen())
        CloseRecording();
    d->rowFailed = false;
    d->lastError.clear();

    QString error;
    if (!ensureFolder(d->folder.dati(), &error) || !ensureFolder(d->folder.logfiles(), &error))
        return d->report(error);
    if (!d->createNew(roundedToSecond(d->clock.wallNow()), &error))
        return d->report(error);

    // The date follows the rounded time, so 23:59:59.7 is the next day at 00.00.00.
    const QDateTime now = roundedToSecond(d->clock.wallNow());
    QString columns = QStringLiteral("TIME [sec],,");
    for (int c = 1; c <= kChannelCount; ++c)
        columns += QStringLiteral("[TC") + ZeroPad(c, 2) + QStringLiteral(" \u00B0C],");
    const QStringList header = {
        QStringLiteral("DATA,[") + DateText(now) + QLatin1Char(']'),
        QStringLiteral("ORA INIZIO,[") + TimeText(now) + QLatin1Char(']'),
        QStringLiteral("OPERATORE,[") + settings.Operator + QLatin1Char(']'),
        QStringLiteral("APPARECCHIATURA,[") + settings.Equipment + QLatin1Char(']'),
        QStringLiteral("CONFIGURAZIONE,[") + settings.Cfg.Name + QLatin1Char(']'),
        QStringLiteral("CAMPIONAMENTO,[") + QString::number(PeriodMsOf(settings.SamplingIndex)) +
            QStringLiteral(" msec.]"),
        QString(),
        columns,
    };
    if (!d->writeLines(header, &error)) {
        // Without its header the file holds nothing: it is not left behind.
        d->file.close();
        QFile::remove(d->path);
        return d->report(error + QStringLiteral("\r\nFile: ") + d->path +
                         QCoreApplication::translate("CsvRecording", " (rimosso: non conteneva dati)"));
    }
    if (d->openObserver)
        d->openObserver(true);
    return true;
}

bool CsvRecording::CloseRecording()
{
    if (d->rowFailed) {
        // The failed row was reported by the cycle; the file is already closed.
        d->rowFailed = false;
        return false;
    }
    if (!d->file.isOpen())
        return d->report(QCoreApplication::translate("CsvRecording", "Nessun file di registrazione aperto"));

    QString error;
    const bool ok =
        d->writeLines({QString(), QStringLiteral("ORA FINE,[") +
                                      TimeText(roundedToSecond(d->clock.wallNow())) + QLatin1Char(']')},
                      &error);
    d->closeFile();
    return ok ? true : d->report(error + QStringLiteral("\r\nFile: ") + d->path);
}

bool CsvRecording::isOpen() const
{
    return d->file.isOpen();
}

QString CsvRecording::path() const
{
    return d->path;
}

QString CsvRecording::lastError() const
{
    return d->lastError;
}

bool CsvRecording::WriteRow(const QString &line)
{
    if (d->rowFailed)
        return false;
    if (!d->file.isOpen()) {
        d->lastError = QCoreApplication::translate("CsvRecording", "nessun file di registrazione aperto");
        return false;
    }
    QString error;
    if (d->writeLines({line}, &error) && d->stillThere(&error))
        return true;
    d->lastError = error;
    d->rowFailed = true;
    d->closeFile();
    return false;
}

void CsvRecording::setLineObserver(std::function<void(const QString &line)> observer)
{
    d->observer = std::move(observer);
}

void CsvRecording::setOpenObserver(std::function<void(bool open)> observer)
{
    d->openObserver = std::move(observer);
}

} // namespace calorvue
