// calorvue-record against termodisco-sim when the world around it fails: a
// reader that stops reading, a closed terminal, a full disk, the recording
// deleted under it, a second recorder on the same port.
#include "SimProcess.h"
#include "TempProgramFolder.h"
#include "core/Text1252.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace calorvue::test;

namespace {

// A full disk as the programs say it: the system's cause in their language
// (Italian by default, from Qt's own translations).
const QString kNoSpaceText = QStringLiteral("Spazio esaurito sul dispositivo");

const QRegularExpression kRowLine(QStringLiteral("^\\+[0-9.]+,,(\\+\\d{4}\\.\\d,){16}$"));

QStringList fileLines(const QString &path)
{
    QString text;
    QString error;
    if (!calorvue::readText1252(path, &text, &error))
        return {};
    return calorvue::splitCrLfLines(text);
}

// The recording's path, as standard error gives it on a line of its own.
QString recordingPath(const QString &err)
{
    for (const QString &line : err.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("/dati/logfiles/SY_")) && line.endsWith(QStringLiteral(".csv")))
            return line;
    return QString();
}

// Every line after the header is a whole row, then the footer when given.
void verifyWholeRows(const QStringList &lines, bool footer)
{
    const qsizetype end = footer ? lines.size() - 2 : lines.size();
    QVERIFY(end >= 8);
    for (qsizetype i = 8; i < end; ++i)
        QVERIFY2(kRowLine.match(lines[i]).hasMatch(), qPrintable(QString::number(i) + ": " + lines[i]));
    if (footer) {
        QCOMPARE(lines[lines.size() - 2], QString());
        QVERIFY(lines.last().startsWith(QStringLiteral("ORA FINE,[")));
    }
}

qint64 freeBytes(const QString &path)
{
    struct statvfs st
    {
    };
    if (::statvfs(path.toLocal8Bit().constData(), &st) != 0)
        return 0;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

// A mounted tmpfs of the given size, gone with the object.
class SmallDisk
{
public:
    SmallDisk(const QString &path, int kib) : m_path(path)
    {
        QDir().mkpath(path);
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        m_mounted = ::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }
    // Fills it with a file of its own until no more than leaveBytes are free.
    bool fill(qint64 leaveBytes) const
    {
        QFile f(m_path + QStringLiteral("/riempitivo"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'x');
        while (freeBytes(m_path) > leaveBytes) {
            if (f.write(block) != block.size())
                return leaveBytes == 0;
        }
        return true;
    }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

class TestE2eRecordFaults : public QObject
{
    Q_OBJECT
private slots:
    // Each test: a fresh program folder and its simulator on ports/COM1.
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_simProcess = std::make_unique<SimProcess>();
        QVERIFY(m_folder->writeZeroOffsets());
        QVERIFY(m_simProcess->start(m_folder->dir.path()));
    }
    void cleanup()
    {
        m_simProcess.reset();
        m_folder.reset();
    }

    // Standard output is a pipe that is full and never read: the recording
    // goes on at its pace, a stop signal is obeyed at once, and every row is
    // in the file with the time it was taken.
    void fullPipeNeverHoldsTheRecording()
    {
        const QString fifo = dir().dir.filePath(QStringLiteral("uscita"));
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        const int readEnd = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(readEnd >= 0);
        const int writeEnd = ::open(fifo.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(writeEnd >= 0);
        const QByteArray junk(4096, 'x');
        while (::write(writeEnd, junk.constData(), size_t(junk.size())) > 0) {
        }
        ::close(writeEnd); // the pipe stays full: the read end is open and never read

        QProcess p;
        p.setStandardOutputFile(fifo);
        p.start(programPath(QStringLiteral("calorvue-record")),
                {"--dir", dir().dir.path(), "--port", "1", "--period", "1"});
        QVERIFY(p.waitForStarted(5000));
        QTest::qWait(3000);
        ::kill(pid_t(p.processId()), SIGTERM);
        QElapsedTimer t;
        t.start();
        const bool finished = p.waitForFinished(3000);
        if (!finished)
            p.kill();
        ::close(readEnd);
        QVERIFY2(finished, "SIGTERM not obeyed while standard output is full");
        QVERIFY(t.elapsed() < 1500);
        QCOMPARE(p.exitCode(), 0);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(err.count(QStringLiteral("l'uscita standard non accetta righe")), 1);
        const QStringList lines = fileLines(recordingPath(err));
        verifyWholeRows(lines, true);
        // About six rows in three seconds at 0,5 s, one period apart: none
        // held back, none made up.
        const qsizetype rows = lines.size() - 10;
        QVERIFY2(rows >= 4 && rows <= 7, qPrintable(QString::number(rows)));
        for (qsizetype i = 8; i < 8 + rows; ++i)
            QCOMPARE(lines[i].section(QLatin1Char(','), 0, 0).toDouble(), double(i - 8) * 0.5);
    }

    // A closed terminal (SIGHUP) and Ctrl-C end the recording as SIGTERM does.
    void hangupAndInterruptEndWithTheFooter_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void hangupAndInterruptEndWithTheFooter()
    {
        QFETCH(int, sig);
        QProcess p;
        p.start(programPath(QStringLiteral("calorvue-record")),
                {"--dir", dir().dir.path(), "--port", "1", "--period", "1"});
        QVERIFY(p.waitForStarted(5000));
        QTest::qWait(1800);
        ::kill(pid_t(p.processId()), sig);
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines = fileLines(recordingPath(QString::fromUtf8(p.readAllStandardError())));
        QVERIFY(lines.size() >= 8 + 2 + 2);
        verifyWholeRows(lines, true);
    }

    // A 16 KiB disk that fills while recording: the file ends with its last
    // whole row, and the message says why and which file.
    void fullDiskKeepsWholeRowsAndSaysWhy()
    {
        SmallDisk disk(dir().path(QStringLiteral("dati/logfiles")), 16);
        if (!disk.mounted())
            QSKIP("mounting a tmpfs is not allowed here");
        QVERIFY(disk.fill(4096)); // one page left: the recording fills it in a few seconds
        QProcess p;
        p.start(programPath(QStringLiteral("calorvue-record")),
                {"--dir", dir().dir.path(), "--port", "1", "--period", "1"});
        QVERIFY(p.waitForStarted(5000));
        const bool finished = p.waitForFinished(40000);
        if (!finished)
            p.kill();
        QVERIFY(finished);
        QCOMPARE(p.exitCode(), 5);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        const QString path = recordingPath(err);
        QVERIFY(err.contains(QStringLiteral("Errore durante la registrazione dei dati!")));
        // The system's cause in the program's language (Qt's own Italian).
        QVERIFY2(err.contains(QStringLiteral("Causa: ") + kNoSpaceText), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("File: ") + path), qPrintable(err));
        const QStringList lines = fileLines(path);
        QVERIFY(lines.size() > 10);
        verifyWholeRows(lines, false);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().endsWith("\r\n")); // no part of a row at the end
        // Every row printed is the file's: nothing printed that is not on disk.
        QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        QVERIFY2(out == lines, qPrintable(out.mid(out.size() - 3).join('|') + " / " +
                                          lines.mid(lines.size() - 3).join('|') + " / " + err));
    }

    // Full before the header: no empty recording is left behind.
    void diskFullAtTheStartLeavesNoEmptyFile()
    {
        SmallDisk disk(dir().path(QStringLiteral("dati/logfiles")), 16);
        if (!disk.mounted())
            QSKIP("mounting a tmpfs is not allowed here");
        QVERIFY(disk.fill(0));
        QProcess p;
        p.start(programPath(QStringLiteral("calorvue-record")),
                {"--dir", dir().dir.path(), "--port", "1", "--period", "1", "--cycles", "2"});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 5);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(kNoSpaceText), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("rimosso")), qPrintable(err));
        QCOMPARE(QDir(dir().path(QStringLiteral("dati/logfiles"))).entryList({"SY_*"}, QDir::Files),
                 QStringList());
    }

    // The recording deleted while it is written: said at once, exit 5.
    void deletedRecordingIsNoticedAtOnce()
    {
        QProcess p;
        p.start(programPath(QStringLiteral("calorvue-record")),
                {"--dir", dir().dir.path(), "--port", "1", "--period", "1", "--seconds", "20"});
        QVERIFY(p.waitForStarted(5000));
        QString err;
        QVERIFY(QTest::qWaitFor(
            [&] {
                err += QString::fromUtf8(p.readAllStandardError());
                return err.contains(QLatin1Char('\n'));
            },
            5000));
        const QString path = recordingPath(err);
        QTest::qWait(1200);
        QVERIFY(QFile::remove(path));
        QElapsedTimer t;
        t.start();
        QVERIFY(p.waitForFinished(5000));
        QVERIFY(t.elapsed() < 2000);
        QCOMPARE(p.exitCode(), 5);
        err += QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("cancellato o spostato")), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("File: ") + path), qPrintable(err));
    }

    // Two recorders on one port: the second is refused, naming the cause.
    void secondRecorderOnThePortIsToldItIsInUse()
    {
        QProcess first;
        first.start(programPath(QStringLiteral("calorvue-record")),
                    {"--dir", dir().dir.path(), "--port", "1", "--period", "1", "--seconds", "6"});
        QVERIFY(first.waitForStarted(5000));
        QString err;
        QVERIFY(QTest::qWaitFor(
            [&] {
                err += QString::fromUtf8(first.readAllStandardError());
                return err.contains(QLatin1Char('\n'));
            },
            5000));
        QProcess second;
        second.start(programPath(QStringLiteral("calorvue-record")),
                     {"--dir", dir().dir.path(), "--port", "1", "--period", "1", "--cycles", "1"});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 3);
        const QString secondErr = QString::fromUtf8(second.readAllStandardError());
        QVERIFY2(secondErr.contains(QStringLiteral("gi\u00E0 in uso da un altro programma")),
                 qPrintable(secondErr));
        QVERIFY(!secondErr.contains(QStringLiteral("Permission error")));
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitCode(), 0);
    }

    // --reconnect: the simulator killed and started again on the same link;
    // the recording goes on in the same file, the gap visible in TIME.
    void linkThatComesBackKeepsTheRecording()
    {
        QProcess p;
        p.start(programPath(QStringLiteral("calorvue-record")),
                {"--dir", dir().dir.path(), "--port", "1", "--period", "1", "--reconnect", "30"});
        QVERIFY(p.waitForStarted(5000));
        QTest::qWait(2000);
        m_simProcess.reset(); // the instrument goes
        QTest::qWait(3000);
        m_simProcess = std::make_unique<SimProcess>();
        QVERIFY(m_simProcess->start(dir().dir.path()));
        QString err;
        QVERIFY(QTest::qWaitFor(
            [&] {
                err += QString::fromUtf8(p.readAllStandardError());
                return err.contains(QStringLiteral("ripristinato"));
            },
            10000));
        QTest::qWait(1500);
        ::kill(pid_t(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 0);
        err += QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("collegamento con lo strumento perso")), qPrintable(err));
        const QStringList lines = fileLines(recordingPath(err));
        verifyWholeRows(lines, true);
        QList<double> times;
        for (qsizetype i = 8; i < lines.size() - 2; ++i)
            times << lines[i].section(QLatin1Char(','), 0, 0).toDouble();
        QVERIFY2(times.size() >= 6, qPrintable(QString::number(times.size())));
        int gaps = 0;
        for (qsizetype i = 1; i < times.size(); ++i) {
            QVERIFY(times[i] > times[i - 1]);
            if (times[i] - times[i - 1] >= 2.0)
                ++gaps;
        }
        QCOMPARE(gaps, 1);
        QVERIFY(times.last() - times.first() >= 5.0); // rows after the gap too
    }

private:
    TempProgramFolder &dir() { return *m_folder; }
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<SimProcess> m_simProcess;
};

QTEST_GUILESS_MAIN(TestE2eRecordFaults)
#include "test_e2e_record_faults.moc"
