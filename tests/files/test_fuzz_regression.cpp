/*
 * Feeds one table of awkward byte strings to four reader entries, the same functions the fuzz
 * targets use, and requires each of them to return an empty string for every row. The rows cover
 * empty input, every byte value, runs of NULs, lone CRs and LFs, lines of megabytes, out-of-range
 * and malformed numbers, repeated keys and a UTF-8 BOM. Malformed input is therefore exercised in
 * a normal test run.
 */
#include "FuzzEntries.h"

#include <QTest>

using namespace calorvue::fuzz;

namespace {
// The bytes of a literal, NULs included.
template <std::size_t N> QByteArray B(const char (&text)[N])
{
    // N counts the literal's closing NUL, so N - 1 keeps every written byte, including the inner
    // NULs at which a plain const char * constructor would stop.
    return QByteArray(text, N - 1);
}
} // namespace

// Hand-made nasty inputs for every reader, through the fuzz targets' entries, so
// that bad input stays covered without a fuzzer.
class TestFuzzRegression : public QObject
{
    Q_OBJECT
private slots:
    void nastyInputsKeepTheReadersPromises_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray allBytes;
        // All 256 byte values, once each and in order.
        for (int b = 0; b < 256; ++b)
            allBytes.append(char(b));
        QByteArray high;
        for (int b = 0x80; b < 0x100; ++b)
            high.append(char(b));

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("every byte") << allBytes;
        QTest::newRow("bytes 0x80-0xFF") << high + "\r\n" + high;
        QTest::newRow("only NULs") << QByteArray(4096, '\0');
        QTest::newRow("NULs between lines") << B("01=1\0\r\n\0\0\0\0\0\r\n");
        // 4 MiB of digits with no line end at all.
        QTest::newRow("huge line") << QByteArray(4 * 1024 * 1024, '9');
        QTest::newRow("huge number after a key") << "01=" + QByteArray(100000, '1') + "\r\n";
        QTest::newRow("many short lines") << QByteArray(200000, '\n');
        QTest::newRow("CR alone") << QByteArray(5000, '\r');
        QTest::newRow("no line ends") << QByteArray("TC_TYPE=K TC_COUNT=12 01=1 02=2 03=3");
        QTest::newRow("lone CR before LF run") << QByteArray("\r\r\n\n\r\n\r");
        QTest::newRow("signs and marks") << QByteArray("+\r\n-\r\n.\r\n,\r\n+.\r\n-,\r\n1.\r\n,5\r\n+-1\r\n");
        QTest::newRow("keys everywhere")
            << QByteArray("TC_TYPE=TC_COUNT=01=\r\nTC_COUNT=TC_COUNT=16\r\n0101==1\r\n");
        QTest::newRow("five NULs, garbage numbers") << B("\xFF\xFE\0\x80\0\x81\0"
                                                         "99999999999999999999\0-0\0\r\n");
        QTest::newRow("very long fields") << QByteArray(70000, 'A') + QByteArray(5, '\0') + "\r\n";
        QTest::newRow("offsets at the limits")
            << QByteArray("01=99.9\r\n02=-99.9\r\n03=99,90\r\n04=99.95\r\n05=-0\r\n06=.0\r\n07=0.\r\n");
        // Seventeen lines that would each pass as offsets, one more than the sixteen channels.
        QTest::newRow("seventeen passing offsets")
            << QByteArray("01=0\r\n02=0\r\n03=0\r\n04=0\r\n05=0\r\n06=0\r\n07=0\r\n08=0\r\n09=0\r\n10=0\r\n"
                          "11=0\r\n12=0\r\n13=0\r\n14=0\r\n15=0\r\n16=0\r\n17=0\r\n");
        QTest::newRow("UTF-8 BOM and text") << QByteArray("\xEF\xBB\xBF"
                                                          "1\r\n\xC3\xA8\r\n");
    }
    void nastyInputsKeepTheReadersPromises()
    {
        QFETCH(QByteArray, bytes);
        // An empty string from an entry means its reader kept its promises on these bytes; every
        // reader gets the same input.
        QCOMPARE(paramFileEntry(bytes), QString());
        QCOMPARE(cfgFileEntry(bytes), QString());
        QCOMPARE(offsetFileEntry(bytes), QString());
        QCOMPARE(benchFlagsEntry(bytes), QString());
    }
};

QTEST_GUILESS_MAIN(TestFuzzRegression)
#include "test_fuzz_regression.moc"
