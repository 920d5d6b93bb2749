// Where the program keeps its files: beside the executable, or in the user's
// data folder when an installation left its marker; and the checks before use.
#include "core/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace calorvue;

namespace {

// Creates any missing parent folders, then writes one byte; it returns true only when the open
// succeeded and exactly one byte was written, so the caller's QVERIFY catches a failed setup.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

} // namespace

class TestProgramFolder : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dataHome;

private slots:
    void initTestCase()
    {
        // The data folder of a user whose home is a temporary folder.
        QVERIFY(m_dataHome.isValid());
        // With XDG_DATA_HOME on the temporary folder, QStandardPaths resolves the per-user data
        // location there. The expected per-user folder is that path plus the application name set
        // next.
        qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
        QCoreApplication::setApplicationName(QStringLiteral("Calorvue"));
    }

    void defaultFolder_data()
    {
        QTest::addColumn<QString>("marker"); // relative to the prefix; empty: none
        QTest::addColumn<bool>("perUser");
        QTest::newRow("build folder or portable copy") << QString() << false;
        QTest::newRow("installed") << QStringLiteral("share/calorvue/installed") << true;
        // Only the install's own place counts: a stray file of that name elsewhere does not.
        QTest::newRow("marker beside the executable") << QStringLiteral("bin/installed") << false;
        QTest::newRow("marker in another program's share")
            << QStringLiteral("share/other/installed") << false;
    }
    void defaultFolder()
    {
        QFETCH(QString, marker);
        QFETCH(bool, perUser);
        QTemporaryDir prefix;
        QVERIFY(QDir().mkpath(prefix.filePath("bin")));
        if (!marker.isEmpty())
            QVERIFY(touch(prefix.filePath(marker)));
        const QString bin = prefix.filePath("bin");
        // Only the row whose marker sits at the install's own share path expects the per-user
        // folder; every other row expects the bin folder unchanged.
        const QString expected = perUser ? m_dataHome.path() + QStringLiteral("/Calorvue") : bin;
        QCOMPARE(defaultProgramFolder(bin), expected);
        // The marker path is expected one level above bin, whether or not the marker file exists.
        QCOMPARE(installMarkerPath(bin), prefix.filePath("share/calorvue/installed"));
    }

    void absolutePaths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected"); // relative: to the current folder
        QTest::newRow("bare name") << "t1"
                                   << "t1";
        QTest::newRow("nested") << "t1/ports/COM1"
                                << "t1/ports/COM1";
        QTest::newRow("dot") << "./t1"
                             << "t1";
        QTest::newRow("current folder") << "."
                                        << "";
        QTest::newRow("absolute stays") << "/dev/ttyUSB0"
                                        << "/dev/ttyUSB0";
        QTest::newRow("absolute cleaned") << "/tmp/a/../b/./c/"
                                          << "/tmp/b/c";
    }
    void absolutePaths()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QTemporaryDir cwd;
        // The current folder is process-wide, so it is restored straight after the call and before
        // any QCOMPARE, which returns early on failure and would otherwise leave later tests in a
        // deleted folder.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
        const QString got = absolutePath(typed);
        QDir::setCurrent(before);
        // The temporary path may go through symlinks, so the base is canonical. The current folder
        // is already restored, so these comparisons pass only if absolutePath returned an absolute
        // path under the real folder: "./t1" must give base + "/t1" and "." exactly base.
        const QString base = QFileInfo(cwd.path()).canonicalFilePath();
        if (expected.startsWith(QLatin1Char('/')))
            QCOMPARE(got, expected);
        else
            QCOMPARE(QFileInfo(got).absoluteFilePath(),
                     expected.isEmpty() ? base : base + QLatin1Char('/') + expected);
    }

    void prepare_data()
    {
        QTest::addColumn<QString>("path");  // "@" stands for a fresh temporary folder
        QTest::addColumn<QString>("error"); // empty: usable
        QTest::newRow("missing, nested") << "@/a/b/c"
                                         << "";
        QTest::newRow("existing") << "@"
                                  << "";
        QTest::newRow("a file") << "@/file"
                                << "La cartella del programma non \u00E8 una cartella: ";
        QTest::newRow("under a file") << "@/file/sub"
                                      << "Impossibile creare la cartella del programma";
        // Not writable even for root.
        QTest::newRow("read-only system folder") << "/proc"
                                                 << "Impossibile scrivere nella cartella del programma (";
        QTest::newRow("cannot be created") << "/proc/calorvue"
                                           << "Impossibile creare la cartella del programma";
    }
    void prepare()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        QTemporaryDir tmp;
        QVERIFY(touch(tmp.filePath("file")));
        // Each '@' becomes the fresh temporary folder, which already holds the plain file named
        // "file" used by the "a file" and "under a file" rows.
        path.replace(QLatin1Char('@'), tmp.path());
        QString why;
        const bool ok = prepareProgramFolder(path, &why);
        // Success must match exactly the rows whose expected error is empty.
        QCOMPARE(ok, error.isEmpty());
        if (ok) {
            // A usable folder ends up with dati/configs created, including every missing level
            // above it, as the nested row shows.
            QVERIFY(QFileInfo(path + "/dati/configs").isDir());
            // The write test leaves nothing behind.
            QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"dati"} + (path == tmp.path() ? QStringList{"file"} : QStringList{}));
        } else {
            // The expected texts are only the start of the message, which goes on with the path or
            // a reason, so containment is checked rather than equality.
            QVERIFY2(why.contains(error), qPrintable(why));
            // A refused folder must not be left with a partly created dati tree.
            QVERIFY(!QFileInfo::exists(path + "/dati"));
        }
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "test_program_folder.moc"
