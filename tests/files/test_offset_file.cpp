/*
 * Tests how LoadOffsets fills the sixteen channel offsets from dati/offset.tcr, and how
 * parseOffsetValue takes a single number. Each line is a two-digit key equal to its line number,
 * then "=", then a value from -99.9 to 99.9 written with a dot or a comma. Lines that fail are
 * skipped, the passing ones fill channels 1 to 16 in order, and the file is valid only with
 * exactly sixteen of them. shown hands the result of the load to RecordingReporter and returns
 * whether the load succeeded, and CountingPump counts the yields of the load, one per line. The
 * helpers build files of sixteen zero lines with CR LF ends and change single lines in them.
 */
#include "CountingPump.h"
#include "RecordingReporter.h"
#include "ShownResult.h"
#include "TempProgramFolder.h"
#include "files/OffsetFile.h"

#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {

// Sixteen lines, 01=0 to 16=0, with the keys padded to two digits.
QStringList zeroLines()
{
    QStringList lines;
    for (int n = 1; n <= 16; ++n)
        lines << QStringLiteral("%1=0").arg(n, 2, 10, QLatin1Char('0'));
    return lines;
}

// line is 1-based, as it is in the file.
QStringList zerosWith(int line, const QString &text)
{
    QStringList lines = zeroLines();
    lines[line - 1] = text;
    return lines;
}

QByteArray crLf(const QStringList &lines)
{
    // Every line ends in CR LF, the last one included, and the text becomes Latin-1 bytes.
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

ChannelTable<float> filled(float v)
{
    ChannelTable<float> t;
    t.fill(v);
    return t;
}

// The report for a file that is present but not valid; the report for a missing file differs only
// in its last words.
const QString kInvalidText = QStringLiteral("ATTENZIONE\r\nIl file degli offset non \u00E8 valido!  \r\n");

} // namespace

class TestOffsetFile : public QObject
{
    Q_OBJECT
private slots:
    void workedExample()
    {
        TempProgramFolder tmp;
        QStringList lines = zeroLines();
        lines[1] = "02=-1.5";
        lines[2] = "03=0.3";
        lines[3] = "04=0,8";
        lines[4] = "05=2";
        lines[15] = "16=-99.9";
        QVERIFY(tmp.write("dati/offset.tcr", crLf(lines)));
        RecordingReporter reporter;
        CountingPump pump;
        // Every channel starts at 7, so any channel the load skipped would show.
        ChannelTable<float> offsets = filled(7.0f);
        QVERIFY(shown(LoadOffsets(tmp.folder, offsets, pump), reporter));
        QVERIFY(reporter.texts.isEmpty());
        const float expected[16] = {0.0f, -1.5f, 0.3f, 0.8f, 2.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -99.9f};
        for (int c = 1; c <= 16; ++c)
            QCOMPARE(offsets[c], expected[c - 1]); // the number as written, at single precision
        // Sixteen lines give sixteen yields.
        QCOMPARE(pump.yields, 16);
    }

    void acceptance_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("channel");
        QTest::addColumn<float>("value");

        QTest::newRow("all zero") << crLf(zeroLines()) << true << 1 << 0.0f;
        QTest::newRow("99.9") << crLf(zerosWith(3, "03=99.9")) << true << 3 << 99.9f;
        QTest::newRow("-99.9") << crLf(zerosWith(3, "03=-99.9")) << true << 3 << -99.9f;
        // Leading and trailing blanks, a plus sign and extra zeros are all accepted, so +099.90
        // reads as 99.9.
        QTest::newRow("+099.90 with blanks") << crLf(zerosWith(3, "03=  +099.90 ")) << true << 3 << 99.9f;
        QTest::newRow("99,9") << crLf(zerosWith(3, "03=99,9")) << true << 3 << 99.9f;
        QTest::newRow("0,8") << crLf(zerosWith(4, "04=0,8")) << true << 4 << 0.8f;
        QTest::newRow("0.8") << crLf(zerosWith(4, "04=0.8")) << true << 4 << 0.8f;
        QTest::newRow(".5") << crLf(zerosWith(4, "04=.5")) << true << 4 << 0.5f;
        QTest::newRow("98.99999") << crLf(zerosWith(4, "04=98.99999")) << true << 4 << 98.99999f;
        // The key written twice still passes, with the value 1.
        QTest::newRow("key repeated") << crLf(zerosWith(4, "04=04=1")) << true << 4 << 1.0f;
        QTest::newRow("trailing empty line") << crLf(zerosWith(2, "02=1") << "") << true << 2 << 1.0f;
        QTest::newRow("LF line ends")
            << (zerosWith(2, "02=1").join("\n") + "\n").toLatin1() << true << 2 << 1.0f;
        // The last line may lack its line end.
        QTest::newRow("no final line end") << crLf(zerosWith(16, "16=2")).chopped(2) << true << 16 << 2.0f;
        // Line 3 fails, line 17 passes: the passing values fill channels 1..16 in order.
        QStringList shifted = zerosWith(3, "03=x");
        shifted[3] = "04=4";
        shifted << "17=5";
        // Both rows load the same file and check different channels.
        QTest::newRow("17 lines, 16 pass: channel 3") << crLf(shifted) << true << 3 << 4.0f;
        QTest::newRow("17 lines, 16 pass: channel 16") << crLf(shifted) << true << 16 << 5.0f;

        QTest::newRow("100") << crLf(zerosWith(3, "03=100")) << false << 0 << 0.0f;
        QTest::newRow("-100") << crLf(zerosWith(3, "03=-100")) << false << 0 << 0.0f;
        // The limit is exact: 99.95 is rejected even though it is within 0.05 of 99.9.
        QTest::newRow("99.95") << crLf(zerosWith(3, "03=99.95")) << false << 0 << 0.0f;
        // The check is made on the written digits. At double precision this value equals 99.9, yet
        // it is still rejected.
        QTest::newRow("99.900000000000000001")
            << crLf(zerosWith(3, "03=99.900000000000000001")) << false << 0 << 0.0f;
        QTest::newRow("-99.91") << crLf(zerosWith(3, "03=-99.91")) << false << 0 << 0.0f;
        QTest::newRow("key without zero") << crLf(zerosWith(4, "4=0.8")) << false << 0 << 0.0f;
        QTest::newRow("out of order") << crLf(zerosWith(1, "02=1")) << false << 0 << 0.0f;
        // A single failing line among sixteen also leaves fifteen, so the file is rejected; in the
        // shifted case only the extra seventeenth line made up the count.
        QTest::newRow("not a number") << crLf(zerosWith(9, "09=abc")) << false << 0 << 0.0f;
        QTest::newRow("empty value") << crLf(zerosWith(9, "09=")) << false << 0 << 0.0f;
        QTest::newRow("exponent") << crLf(zerosWith(9, "09=1e1")) << false << 0 << 0.0f;
        QTest::newRow("two marks") << crLf(zerosWith(9, "09=1.2.3")) << false << 0 << 0.0f;
        QTest::newRow("15 lines") << crLf(zeroLines().mid(0, 15)) << false << 0 << 0.0f;
        QTest::newRow("empty file") << QByteArray() << false << 0 << 0.0f;
    }
    void acceptance()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(int, channel);
        QFETCH(float, value);
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/offset.tcr", bytes));
        RecordingReporter reporter;
        CountingPump pump;
        ChannelTable<float> offsets = filled(7.0f);
        QCOMPARE(shown(LoadOffsets(tmp.folder, offsets, pump), reporter), accepted);
        if (accepted) {
            QVERIFY(reporter.texts.isEmpty());
            QCOMPARE(offsets[channel], value);
        } else {
            // A rejected file is reported once and sets every offset to 0, whereas a missing file
            // leaves the offsets as they were.
            QCOMPARE(reporter.texts, QStringList{kInvalidText});
            QCOMPARE(offsets, filled(0.0f));
        }
    }

    // Both limits with one, two and three decimals: just inside, at, just outside.
    void limits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");

        // Every case is tried both without and with a minus sign.
        for (const char *sign : {"", "-"}) {
            const auto row = [&](const char *digits, bool accepted) {
                const QString text = QLatin1String(sign) + QLatin1String(digits);
                QTest::newRow(qPrintable(text)) << text << accepted;
            };
            row("99.8", true);
            row("99.89", true);
            row("99.899", true);
            row("99.1", true);
            row("99.6", true);
            row("99.7", true);
            row("99.85", true);
            row("99.09", true);
            row("99.0", true);
            row("99", true);
            row("99.9", true);
            // Trailing zeros after 99.9 still count as the limit.
            row("99.90", true);
            row("99.900", true);
            row("100.0", false);
            row("99.91", false);
            row("99.901", false);
            row("99.99", false);
            row("99.999", false);
        }
    }
    void limits()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // A sentinel value: a rejected text must leave it untouched.
        float value = 1234.0f;
        QCOMPARE(parseOffsetValue(text, &value), accepted);
        // An accepted value equals Qt's own parse of the same text.
        if (accepted)
            QCOMPARE(value, text.toFloat());
        else
            QCOMPARE(value, 1234.0f);
    }

    void missingFileLeavesOffsetsAndCreatesDati()
    {
        TempProgramFolder tmp;
        RecordingReporter reporter;
        CountingPump pump;
        ChannelTable<float> offsets = filled(7.0f);
        // A missing file is a failure that leaves the 7s in place, reports that the file does not
        // exist and creates dati.
        QVERIFY(!shown(LoadOffsets(tmp.folder, offsets, pump), reporter));
        QCOMPARE(offsets, filled(7.0f));
        QCOMPARE(reporter.texts, QStringList{"ATTENZIONE\r\nIl file degli offset non esiste!  \r\n"});
        QVERIFY(QFileInfo(tmp.path("dati")).isDir());
    }

    void seventeenthPassingValueStopsTheLoad()
    {
        TempProgramFolder tmp;
        QStringList lines = zerosWith(1, "01=1.5");
        // Seventeen lines that all pass, so the seventeenth has no channel left to fill.
        lines << "17=2";
        QVERIFY(tmp.write("dati/offset.tcr", crLf(lines)));
        RecordingReporter reporter;
        CountingPump pump;
        ChannelTable<float> offsets = filled(7.0f);
        QVERIFY(!shown(LoadOffsets(tmp.folder, offsets, pump), reporter));
        // The report is kOffsetsOverflow with one space and CR LF added.
        QCOMPARE(reporter.texts, QStringList{kOffsetsOverflow + " \r\n"});
        QCOMPARE(offsets[1], 1.5f); // stored entries stay, as for any failure of the load
    }

    void unreadableFileIsASystemReport()
    {
        TempProgramFolder tmp;
        // dati is made a plain file, so offset.tcr cannot be reached inside it.
        QVERIFY(tmp.write("dati", "un file, non una cartella"));
        RecordingReporter reporter;
        CountingPump pump;
        ChannelTable<float> offsets = filled(7.0f);
        QVERIFY(!shown(LoadOffsets(tmp.folder, offsets, pump), reporter));
        QCOMPARE(offsets, filled(7.0f));
        QCOMPARE(reporter.texts.size(), 1);
        QVERIFY(reporter.texts.at(0).endsWith(" \r\n"));
        // This failure gives a system message rather than an ATTENZIONE warning, and it still ends
        // in one space and CR LF.
        QVERIFY(!reporter.texts.at(0).startsWith("ATTENZIONE"));
    }

    void oneYieldPerLine()
    {
        TempProgramFolder tmp;
        // Sixteen lines, then an empty line, x and another empty line. With the final CR LF this
        // makes 19 lines, blank ones included, and x fails without harming the sixteen.
        QVERIFY(tmp.write("dati/offset.tcr", crLf(zeroLines() << ""
                                                              << "x"
                                                              << "")));
        RecordingReporter reporter;
        CountingPump pump;
        ChannelTable<float> offsets;
        QVERIFY(shown(LoadOffsets(tmp.folder, offsets, pump), reporter));
        QCOMPARE(pump.yields, 19);
    }
};

QTEST_GUILESS_MAIN(TestOffsetFile)
#include "test_offset_file.moc"
