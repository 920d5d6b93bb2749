/*
 * Checks where the program's ini lives and how it behaves, using a temporary folder. A value set
 * through one settings object is read back by a fresh one. The file lands beside calorvue.par, and
 * the par's bytes stay as they were. With no file, or a garbage file, the caller's default comes
 * back instead of an error.
 */
#include "files/ParamFile.h"
#include "files/ProgramIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace calorvue;

class TestProgramIni : public QObject
{
    Q_OBJECT

private slots:
    // A value written by one program start is read by the next, from
    // calorvue.ini beside calorvue.par, and calorvue.par is left alone.
    void keepsValuesBesideTheParamFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const ProgramFolder folder(dir.path());
        QFile par(folder.file(QStringLiteral("calorvue.par")));
        QVERIFY(par.open(QIODevice::WriteOnly));
        // The explicit size is needed because the text holds NUL bytes; without it the array would
        // end at the first one, and the final comparison would check almost nothing.
        const QByteArray parBytes("DEMO\0Rossi\0Forno 3\0"
                                  "2\0"
                                  "1\0\r\n",
                                  26);
        par.write(parBytes);
        par.close();

        {
            // The inner scope ends the first settings object before the file is looked for, so the
            // test expects the value on disk once that object is gone.
            auto ini = openProgramIni(folder);
            ini->setValue(QStringLiteral("display/scalePercent"), 150);
        }
        QCOMPARE(programIniPath(folder), dir.filePath(QStringLiteral("calorvue.ini")));
        QVERIFY(QFile::exists(programIniPath(folder)));
        auto again = openProgramIni(folder);
        QCOMPARE(again->value(QStringLiteral("display/scalePercent")).toInt(), 150);

        // Reopening the same QFile reads the par afresh, after the ini was written next to it.
        QVERIFY(par.open(QIODevice::ReadOnly));
        QCOMPARE(par.readAll(), parBytes);
    }

    // A damaged or missing file gives the defaults instead of failing.
    void damagedFileGivesDefaults()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        // No ini exists yet, so the default 7 given to value must come back.
        QCOMPARE(openProgramIni(folder)->value(QStringLiteral("a/b"), 7).toInt(), 7);
        QFile f(programIniPath(folder));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Bytes that form no valid key line; reading must still give the default rather than fail.
        f.write("\x01\x02[[[=\n\xff\xfe garbage");
        f.close();
        QCOMPARE(openProgramIni(folder)->value(QStringLiteral("a/b"), 7).toInt(), 7);
    }
};

QTEST_GUILESS_MAIN(TestProgramIni)
#include "test_program_ini.moc"
