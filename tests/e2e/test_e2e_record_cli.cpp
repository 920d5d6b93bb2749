// calorvue-record's program folder and paths from outside: relative --dir and
// --port, a --dir to create, a --dir it cannot use.
#include "SimProcess.h"

#include <QDirIterator>
#include <QTemporaryDir>

using namespace calorvue::test;

namespace {

QByteArray zeroOffsets()
{
    QByteArray text;
    for (int ch = 1; ch <= 16; ++ch)
        text += QStringLiteral("%1=0.0\r\n").arg(ch, 2, 10, QLatin1Char('0')).toLatin1();
    return text;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runRecorder(const QString &cwd, const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(cwd);
    p.start(programPath(QStringLiteral("calorvue-record")), args);
    Run r;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(3000);
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QStringList filesUnder(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

class TestE2eRecordCli : public QObject
{
    Q_OBJECT
private slots:
    // "--dir t1 --port t1/ports/COM1" from the folder above t1: both are taken
    // from the current folder, not as devices under /dev.
    void relativeDirAndPort()
    {
        QTemporaryDir cwd;
        const QString folder = cwd.filePath("t1");
        QVERIFY(writeFile(folder + "/dati/offset.tcr", zeroOffsets()));
        SimProcess sim;
        QVERIFY(sim.start(folder));
        const Run r = runRecorder(
            cwd.path(), {"--dir", "t1", "--port", "t1/ports/COM1", "--period", "1", "--cycles", "2"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QString path = r.err.trimmed();
        QVERIFY2(path.startsWith(QFileInfo(folder).canonicalFilePath() + "/dati/logfiles/SY_"),
                 qPrintable(path));
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(r.out.contains(QStringLiteral("ORA FINE,[")));
    }

    // A program folder that does not exist yet is created with dati/configs.
    void missingDirIsCreated()
    {
        QTemporaryDir cwd;
        const Run r = runRecorder(cwd.path(), {"--dir", "new/folder", "--port", "/nonexistent/tty"});
        // It goes on to the offsets or the port, which a fresh folder does not have.
        QVERIFY2(r.exitCode == 2 || r.exitCode == 3, qPrintable(r.err));
        QVERIFY2(!r.err.contains(QStringLiteral("cartella del programma")), qPrintable(r.err));
        QVERIFY(QFileInfo(cwd.filePath("new/folder/dati/configs")).isDir());
    }

    // A folder it cannot create or write: a clear message, exit 2, nothing written anywhere.
    void unusableDir_data()
    {
        QTest::addColumn<QString>("dir"); // "@" stands for the test's temporary folder
        QTest::addColumn<QString>("message");
        QTest::newRow("under a file") << "@/file/sub"
                                      << "Impossibile creare la cartella del programma: @/file/sub";
        QTest::newRow("a file") << "@/file"
                                << "La cartella del programma non \u00E8 una cartella: @/file";
        QTest::newRow("not writable") << "/proc"
                                      << "Impossibile scrivere nella cartella del programma (";
    }
    void unusableDir()
    {
        QFETCH(QString, dir);
        QFETCH(QString, message);
        QTemporaryDir cwd;
        QVERIFY(writeFile(cwd.filePath("file"), "x"));
        dir.replace('@', cwd.path());
        message.replace('@', cwd.path());
        const QStringList binBefore = filesUnder(qEnvironmentVariable("CALORVUE_BIN"));
        const Run r = runRecorder(cwd.path(), {"--dir", dir, "--port", "/nonexistent/tty", "--cycles", "1"});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.startsWith("calorvue-record: " + message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(filesUnder(cwd.path()), QStringList{cwd.filePath("file")});
        QCOMPARE(filesUnder(qEnvironmentVariable("CALORVUE_BIN")), binBefore);
    }

    void unknownOptionShowsTheUsage()
    {
        QTemporaryDir cwd;
        const Run r = runRecorder(cwd.path(), {"--dir", cwd.path(), "--bogus"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("calorvue-record: opzione sconosciuta: --bogus\nUso: calorvue-record "),
                 qPrintable(r.err));
        QVERIFY(filesUnder(cwd.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestE2eRecordCli)
#include "test_e2e_record_cli.moc"
