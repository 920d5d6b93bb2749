// cmake --install into a temporary prefix, then the installed programs as a
// user runs them: files in the per-user data folder, a recording against the
// installed simulator, the window's first start, the desktop entry and icons.
#include "SimProcess.h"

#include <QDirIterator>
#include <QImageReader>
#include <QTemporaryDir>
#include <utility>

using namespace calorvue::test;

namespace {

QStringList filesUnder(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

QStringList executablesIn(const QString &dir)
{
    QStringList names;
    for (const QFileInfo &f : QDir(dir).entryInfoList(QDir::Files | QDir::Executable, QDir::Name))
        names << f.fileName();
    return names;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A user whose home is a fresh folder.
QProcessEnvironment userEnv(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    return env;
}

} // namespace

class TestE2eInstall : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_prefix;
    QString bin(const QString &name) const { return m_prefix + QStringLiteral("/bin/") + name; }

private slots:
    void initTestCase()
    {
        m_prefix = m_tmp.filePath(QStringLiteral("usr"));
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CALORVUE_CMAKE),
                      {"--install", QStringLiteral(CALORVUE_BUILD_DIR), "--prefix", m_prefix});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    }

    // Only the programs a user runs; no tests, benchmarks or screenshot makers.
    void installsTheProgramsOnly()
    {
        const QStringList programs = executablesIn(m_prefix + "/bin");
        for (const char *name : {"calorvue", "calorvue-record", "termodisco-sim"})
            QVERIFY2(programs.contains(name), qPrintable(programs.join(' ')));
        // The build's program folder holds the same programs, and the developer tools are elsewhere.
        QCOMPARE(executablesIn(qEnvironmentVariable("CALORVUE_BIN")), programs);
        for (const QString &tool : executablesIn(QStringLiteral(CALORVUE_BUILD_DIR) + "/devtools"))
            QVERIFY2(!programs.contains(tool), qPrintable(tool));
        for (const QString &file : filesUnder(m_prefix))
            QVERIFY2(file.startsWith("bin/") || file.startsWith("share/"), qPrintable(file));
        QVERIFY(QFileInfo::exists(m_prefix + "/share/calorvue/installed"));
        QVERIFY(QFile(m_prefix + "/share/doc/calorvue/copyright").size() > 0);
    }

    void desktopEntryAndIcons()
    {
        QFile entry(m_prefix + "/share/applications/calorvue.desktop");
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
        QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
        for (const char *line : {"Type=Application", "Exec=calorvue", "Icon=calorvue", "Terminal=false",
                                 "Categories=Science;Engineering;"})
            QVERIFY2(lines.contains(line), line);
        for (const char *key : {"Name=", "Name[it]=", "Comment=", "Comment[it]="}) {
            const auto it = std::find_if(lines.begin(), lines.end(),
                                         [key](const QString &l) { return l.startsWith(key); });
            QVERIFY2(it != lines.end() && it->size() > int(qstrlen(key)), key);
        }
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString png =
                QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/calorvue.png").arg(m_prefix).arg(size);
            QCOMPARE(QImageReader(png).size(), QSize(size, size));
        }
        QFile svg(m_prefix + "/share/icons/hicolor/scalable/apps/calorvue.svg");
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("<svg") && text.contains("viewBox=\"0 0 256 256\""));
    }

    void versions()
    {
        for (const char *name : {"calorvue", "calorvue-record"}) {
            QProcess p;
            p.start(bin(name), {"--version"});
            QVERIFY(p.waitForFinished(20000));
            QCOMPARE(p.exitCode(), 0);
            QCOMPARE(p.readAllStandardOutput(), QByteArray("Calorvue 1.0.0\n"));
        }
        // The help in the program's language: Italian unless English is asked for.
        for (const auto &[args, dirOption] :
             {std::pair{QStringList{"--help"}, QByteArray("--dir <CARTELLA>")},
              std::pair{QStringList{"--lang", "en", "--help"}, QByteArray("--dir <DIR>")}}) {
            QProcess help;
            help.start(bin("calorvue"), args);
            QVERIFY(help.waitForFinished(20000));
            const QByteArray text = help.readAllStandardOutput();
            QVERIFY2(text.contains(dirOption) && text.contains("--version"), text.constData());
        }
    }

    // The installed recorder keeps its files in ~/.local/share/Calorvue and
    // records there against the installed simulator; nothing lands in the prefix.
    void recordsIntoThePerUserFolder()
    {
        const QStringList prefixBefore = filesUnder(m_prefix);
        QTemporaryDir home;
        const QString folder = home.filePath(".local/share/Calorvue");
        QByteArray offsets;
        for (int ch = 1; ch <= 16; ++ch)
            offsets += QStringLiteral("%1=0.0\r\n").arg(ch, 2, 10, QLatin1Char('0')).toLatin1();
        QVERIFY(writeFile(folder + "/dati/offset.tcr", offsets));

        QProcess sim;
        sim.start(bin("termodisco-sim"), {"--link", folder + "/ports/COM1"});
        QVERIFY(sim.waitForStarted(5000));
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(folder + "/ports/COM1"); }, 5000));

        QProcess rec;
        rec.setProcessEnvironment(userEnv(home.path()));
        rec.setWorkingDirectory(home.path());
        rec.start(bin("calorvue-record"), {"--port", "1", "--period", "1", "--cycles", "3"});
        QVERIFY(rec.waitForFinished(20000));
        sim.terminate();
        sim.waitForFinished(3000);
        const QString err = QString::fromUtf8(rec.readAllStandardError());
        QVERIFY2(rec.exitCode() == 0, qPrintable(err));
        const QString csv = err.trimmed();
        QVERIFY2(csv.startsWith(folder + "/dati/logfiles/SY_"), qPrintable(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 8 + 3 + 2);
        QVERIFY(QFileInfo(folder + "/dati/configs").isDir());
        QCOMPARE(filesUnder(m_prefix), prefixBefore);
    }

    // The first start of the installed window, as the desktop entry's Exec line
    // runs it: it makes the user's folder with dati/configs and the parameter
    // file and stays up. A second user gets a folder of its own.
    void windowFirstStartPerUser()
    {
        const QStringList prefixBefore = filesUnder(m_prefix);
        QTemporaryDir homeA;
        QTemporaryDir homeB;
        QList<QProcess *> windows;
        for (const QTemporaryDir *home : {&homeA, &homeB}) {
            auto *w = new QProcess(this);
            w->setProcessEnvironment(userEnv(home->path()));
            w->setProcessChannelMode(QProcess::ForwardedChannels);
            w->start(bin("calorvue"));
            QVERIFY(w->waitForStarted(5000));
            windows << w;
        }
        for (const QTemporaryDir *home : {&homeA, &homeB}) {
            const QString folder = home->filePath(".local/share/Calorvue");
            QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(folder + "/calorvue.par"); }, 20000));
            QVERIFY(QFileInfo(folder + "/dati/configs").isDir());
        }
        // Both still up: the second user's start was not refused as a second instance.
        QTest::qWait(500);
        for (QProcess *w : windows) {
            QCOMPARE(w->state(), QProcess::Running);
            w->terminate();
            QVERIFY(w->waitForFinished(10000));
        }
        QCOMPARE(filesUnder(m_prefix), prefixBefore);
    }

    // A --dir it cannot use: the reason on standard error (and in the window's
    // error box, which waits for the operator), nothing written elsewhere.
    void windowRefusesAnUnusableDir()
    {
        const QStringList prefixBefore = filesUnder(m_prefix);
        QTemporaryDir home;
        QProcess w;
        w.setProcessEnvironment(userEnv(home.path()));
        w.start(bin("calorvue"), {"--dir", "/proc/calorvue"});
        QVERIFY(w.waitForStarted(5000));
        QByteArray err;
        QVERIFY(QTest::qWaitFor(
            [&] {
                err += w.readAllStandardError();
                return err.contains(
                    "calorvue: Impossibile creare la cartella del programma: /proc/calorvue\n");
            },
            20000));
        w.terminate();
        w.waitForFinished(10000);
        QCOMPARE(filesUnder(home.path()), QStringList{});
        QCOMPARE(filesUnder(m_prefix), prefixBefore);
    }
};

QTEST_GUILESS_MAIN(TestE2eInstall)
#include "test_e2e_install.moc"
