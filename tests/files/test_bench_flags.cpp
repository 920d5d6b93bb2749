/*
 * Checks ReadBenchFlags against a nomachine.txt written into a temporary program folder. Each data
 * row gives the file's bytes and the five expected flags as a T/F string. The test reads the flags
 * back in line order and compares that string. A missing file, or a directory in its place, must
 * give a default BenchFlags.
 */
#include "TempProgramFolder.h"
#include "files/BenchFlagsFile.h"

#include <QDir>
#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

class TestBenchFlags : public QObject
{
    Q_OBJECT
private slots:
    void flagsFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("flags"); // one letter per flag: T or F

        QTest::newRow("single line 1") << QByteArray("1") << "TFFFF";
        QTest::newRow("single line 1 with CR LF") << QByteArray("1\r\n") << "TFFFF";
        // The expected results make a line true only when it parses as a nonzero number, -1
        // included; text, an empty line and zero are false.
        QTest::newRow("abc, 2, empty, 0, -1") << QByteArray("abc\r\n2\r\n\r\n0\r\n-1\r\n") << "FTFFT";
        QTest::newRow("LF alone: one line, not a number") << QByteArray("1\n1\n1\n") << "FFFFF";
        QTest::newRow("all five, sixth ignored") << QByteArray("1\r\n1\r\n1\r\n1\r\n1\r\nxyz\r\n") << "TTTTT";
        QTest::newRow("blanks and fractions") << QByteArray(" 1 \r\n0.0\r\n0.5\r\n+3\r\n-0") << "TFTTF";
        QTest::newRow("comma is not a number") << QByteArray("1,5\r\n1") << "FTFFF";
        // The explicit size of 9 keeps the leading zero byte, which would otherwise end the array
        // at once.
        QTest::newRow("binary") << QByteArray("\x00\xFF\x80\r\n\x01\r\n1", 9) << "FFTFF";
        QTest::newRow("empty file") << QByteArray() << "FFFFF";
    }
    void flagsFromTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, flags);
        TempProgramFolder tmp;
        QVERIFY(tmp.write("nomachine.txt", bytes));
        const BenchFlags f = ReadBenchFlags(tmp.folder);
        const bool got[5] = {f.NoMachine, f.SkipBoard1Reply, f.SkipBoard2Reply, f.Board2AsAddress01,
                             f.Board1AsAddress02};
        QString text;
        for (bool b : got)
            text += b ? 'T' : 'F';
        QCOMPARE(text, flags);
    }

    void missingOrUnreadableFileGivesAllFalse()
    {
        TempProgramFolder tmp;
        QCOMPARE(ReadBenchFlags(tmp.folder), BenchFlags());
        // A directory with the file's name stands for a file that exists but cannot be read.
        QVERIFY(QDir(tmp.folder.path()).mkdir("nomachine.txt"));
        QCOMPARE(ReadBenchFlags(tmp.folder), BenchFlags());
    }
};

QTEST_GUILESS_MAIN(TestBenchFlags)
#include "test_bench_flags.moc"
