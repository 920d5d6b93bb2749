/*
 * Checks the offset correction of board readings, which turns a seven-character reading plus a
 * float offset into seven-character text rounded to one decimal, through a table of raw texts,
 * offsets and expected results. It also checks how the per-board conversion maps a board's channel
 * k to the global channel: (board - 1) * 8 + k. That global channel selects both the offset and
 * the in-use flag.
 */
#include "acquisition/ReadingConversion.h"

#include <QTest>

using namespace calorvue;

class TestConversion : public QObject
{
    Q_OBJECT
private slots:
    void convertedText_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<float>("offset");
        QTest::addColumn<QString>("text");
        // 23.4 - 1.5 = 21.9.
        QTest::newRow("plain") << "+0023.4" << 0.0f << "+0023.4";
        QTest::newRow("minus 1.5") << "+0023.4" << -1.5f << "+0021.9";
        QTest::newRow("negative") << "-0005.2" << 0.0f << "-0005.2";
        QTest::newRow("crosses zero") << "+0000.3" << -0.5f << "-0000.2";
        // -0.04 rounds to zero, and zero always shows with a plus sign.
        QTest::newRow("-0.04 shows +") << "+0000.0" << -0.04f << "+0000.0";
        // Halves round away from zero: -0.05 becomes -0.1.
        QTest::newRow("-0.05 rounds away") << "+0000.0" << -0.05f << "-0000.1";
        QTest::newRow("-0.09") << "+0000.0" << -0.09f << "-0000.1";
        // As a float, 23.4 + 0.25 may lie just below 23.65. The expected +0023.7 requires rounding
        // on the decimal text.
        QTest::newRow("tie decided on the decimal") << "+0023.4" << 0.25f << "+0023.7";
        QTest::newRow("tie at four digits") << "+1234.5" << 0.25f << "+1234.8";
        QTest::newRow("lowest") << "-0270.0" << -99.9f << "-0369.9";
        QTest::newRow("highest") << "+1372.0" << 99.9f << "+1471.9";
        // A comma is accepted as the decimal mark, and the output always uses a point.
        QTest::newRow("comma mark") << "+0023,4" << 0.0f << "+0023.4";
        QTest::newRow("carry into the integer") << "+0009.9" << 0.06f << "+0010.0";
        QTest::newRow("zero") << "+0000.0" << 0.0f << "+0000.0";
        QTest::newRow("minus zero") << "-0000.0" << 0.0f << "+0000.0";
        // The sum is rounded as its seven-digit decimal even where the shortest
        // text that names the float needs eight digits (2.1499999, -366.84998).
        QTest::newRow("seven digits, small") << "+0000.1" << 2.05f << "+0002.2";
        QTest::newRow("seven digits, 4.45") << "+0000.1" << 4.45f << "+0004.6";
        QTest::newRow("seven digits, negative") << "-0267.4" << -99.45f << "-0366.9";
        QTest::newRow("seven digits, carry") << "+0000.1" << 3.85f << "+0004.0";
        QTest::newRow("small offset alone") << "+0000.0" << 0.0001f << "+0000.0";
    }
    void convertedText()
    {
        QFETCH(QString, raw);
        QFETCH(float, offset);
        const QString text = calorvue::convertedText(raw, offset);
        QTEST(text, "text");
        // Every result is the fixed seven-character form, whatever the sign or carry.
        QCOMPARE(text.size(), 7);
    }

    void convertReadingUsesTheChannelOfItsBoard()
    {
        AppSettings settings;
        settings.Cfg = CfgInfo::nessuna();
        // Channel 3 is out of use, so board 1's k = 3 reads OFF even though its text is not a
        // reading.
        settings.Cfg.InUse[3] = false; // board 1, k = 3
        ChannelTables channels;
        BoardTables board1;
        BoardTables board2;
        board1.reset();
        board2.reset();
        channels.ChannelOffsets[4] = 1.0f;  // board 1, k = 4
        channels.ChannelOffsets[12] = 2.0f; // board 2, k = 4

        board1.ReadingText[3] = QStringLiteral("garbage");
        board1.ReadingText[4] = QStringLiteral("+0020.0");
        board2.ReadingText[3] = QStringLiteral("+0020.0");
        board2.ReadingText[4] = QStringLiteral("+0020.0");
        for (int k : {3, 4}) {
            ConvertReading(1, k, settings, channels, board1);
            ConvertReading(2, k, settings, channels, board2);
        }
        QCOMPARE(board1.ReadingText[3], QStringLiteral("OFF"));
        QCOMPARE(board1.ReadingText[4], QStringLiteral("+0021.0"));
        // Board 2's k = 3 is channel 11. It is still in use and has no offset, so its text stays
        // as it was.
        QCOMPARE(board2.ReadingText[3], QStringLiteral("+0020.0")); // channel 11 is in use
        QCOMPARE(board2.ReadingText[4], QStringLiteral("+0022.0"));
        // The conversion leaves the last good text at its reset value.
        QCOMPARE(board1.LastGoodText[4], QStringLiteral("+0000.0")); // the cycle copies it
    }
};

QTEST_GUILESS_MAIN(TestConversion)
#include "test_conversion.moc"
