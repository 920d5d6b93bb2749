/*
 * Tests the text helpers: code page 1252 encoding and decoding, splitting on CR LF, zero padding,
 * strict number parsing, date and clock texts rounded to the second, and shortening of paths for
 * display. Each table-driven case pairs a _data function that adds named columns and rows with a
 * test function that fetches them by name and compares.
 */
#include "core/Text1252.h"
#include "core/TextHelpers.h"

#include <QTest>
#include <limits>

using namespace calorvue;

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void windows1252RoundTripsDegreeAndEuro()
    {
        const QString text = QStringLiteral("[TC01 \u00B0C] \u20AC");
        // The euro sign must land on byte 0x80, a position Latin-1 gives to a control code, so a
        // plain Latin-1 conversion would fail this row.
        const QByteArray bytes = encode1252(text);
        QCOMPARE(bytes, QByteArray("[TC01 \xB0"
                                   "C] \x80"));
        QCOMPARE(decode1252(bytes), text);
    }
    void crLfSplitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        // A lone CR LF gives one empty line while an empty string gives none, and a final
        // terminator never adds an empty last line, as the "two" row shows.
        QTest::newRow("one empty line") << QStringLiteral("\r\n") << QStringList{QString()};
        QTest::newRow("two") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("no final end") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        // Only the CR LF pair separates lines, so bare LF characters stay inside the single line.
        QTest::newRow("LF alone does not split") << QStringLiteral("1\n0\n") << QStringList{"1\n0\n"};
    }
    void crLfSplitting()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitCrLfLines(text), lines);
    }
    void zeroPad_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("channel key") << qint64(7) << 2 << "07";
        // The width is a minimum: 123 at width 2 keeps all three digits.
        QTest::newRow("already wide") << qint64(123) << 2 << "123";
        QTest::newRow("reading") << qint64(23) << 4 << "0023";
        QTest::newRow("zero") << qint64(0) << 4 << "0000";
    }
    void zeroPad()
    {
        QFETCH(qint64, value);
        QFETCH(int, width);
        QFETCH(QString, text);
        QCOMPARE(ZeroPad(value, width), text);
    }

    void windows1252WritesQuestionMarkForWhatItCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CJK") << QStringLiteral("a\u4E2Db") << QByteArray("a?b");
        // This character takes two UTF-16 units but must become a single '?', so the encoder works
        // per code point, not per unit.
        QTest::newRow("emoji is one character")
            << QString::fromUtf8("x\xF0\x9F\x98\x80y") << QByteArray("x?y");
        QTest::newRow("lone surrogate")
            << (QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y")) << QByteArray("x?y");
        // Control bytes such as SUB and NUL are encodable and pass through unchanged, unlike the
        // characters above.
        QTest::newRow("SUB stays SUB") << QStringLiteral("\x1A") << QByteArray("\x1A");
        QTest::newRow("NUL stays NUL") << QString(QChar(0)) << QByteArray(1, '\0');
    }
    void windows1252WritesQuestionMarkForWhatItCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encode1252(text), bytes);
    }
    void windows1252EveryByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = decode1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x9F), QChar(0x0178));
        QCOMPARE(text.at(0xE8), QChar(0x00E8));
        // All 256 bytes decode to 256 characters and encode back to the same bytes, so even the
        // positions 1252 leaves undefined must map to characters that return to them.
        QCOMPARE(encode1252(text), all);
    }

    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowComma");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "12" << false << true << 12.0;
        QTest::newRow("blanks around") << "  12 " << false << true << 12.0;
        QTest::newRow("tab") << "\t7" << false << true << 7.0;
        QTest::newRow("plus and fraction") << "+1.5" << false << true << 1.5;
        // A sign, a missing integer part or a trailing mark alone is still a number: "-.5" gives
        // -0.5 and "3." gives 3.
        QTest::newRow("minus, no integer digits") << "-.5" << false << true << -0.5;
        QTest::newRow("trailing mark") << "3." << false << true << 3.0;
        QTest::newRow("comma refused") << "1,5" << false << false << 0.0;
        // A comma works as the decimal mark only when allowComma is true; the same "1,5" is
        // refused in the row above.
        QTest::newRow("comma allowed") << "1,5" << true << true << 1.5;
        // Overflow still counts as a number and yields infinity, and underflow yields zero, rather
        // than either being refused.
        QTest::newRow("too large for a double")
            << QString(400, '9') << false << true << std::numeric_limits<double>::infinity();
        QTest::newRow("too small for a double") << "0." + QString(400, '0') + "1" << false << true << 0.0;
        QTest::newRow("empty") << "" << false << false << 0.0;
        QTest::newRow("blank") << "  " << false << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << false << 0.0;
        QTest::newRow("mark alone") << "." << false << false << 0.0;
        // Exponents, hex prefixes, non-ASCII digits and words such as inf are refused, so only
        // optional blanks, one sign, ASCII digits and one mark are accepted.
        QTest::newRow("exponent") << "1e3" << false << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << false << 0.0;
        QTest::newRow("blank after sign") << "- 1" << false << false << 0.0;
        QTest::newRow("two signs") << "+-1" << false << false << 0.0;
        QTest::newRow("two marks") << "1.2.3" << true << false << 0.0;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0661") << false << false << 0.0;
        QTest::newRow("infinity word") << "inf" << false << false << 0.0;
        // A NUL after the digits is refused, so the whole QString length is checked, not just the
        // part before the first NUL.
        QTest::newRow("NUL after") << QStringLiteral("1") + QChar(0) << false << false << 0.0;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, allowComma);
        QFETCH(bool, isNumber);
        // The sentinel is compared only for accepted rows, so a refused parse is not required to
        // leave value untouched.
        double value = -123.0;
        QCOMPARE(calorvue::parseNumber(text, &value, allowComma), isNumber);
        if (isNumber)
            QTEST(value, "value");
    }

    void recordingTimeTexts_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("clock");
        const QDate d(2024, 3, 5);
        QTest::newRow("exact") << QDateTime(d, QTime(14, 32, 7)) << "05 03 2024"
                               << "14.32.07";
        // Half a second rounds to the even second: 2.5 s gives 02 here and 3.5 s gives 04 in the
        // next row.
        QTest::newRow("half to even, down") << QDateTime(d, QTime(9, 5, 2, 500)) << "05 03 2024"
                                            << "09.05.02";
        QTest::newRow("half to even, up") << QDateTime(d, QTime(9, 5, 3, 500)) << "05 03 2024"
                                          << "09.05.04";
        // 59.7 s rounds to 60 and carries into the minute, so 09:05:59.700 shows as 09.06.00; the
        // rounding happens before the fields are split.
        QTest::newRow("carries into the minute") << QDateTime(d, QTime(9, 5, 59, 700)) << "05 03 2024"
                                                 << "09.06.00";
    }
    void recordingTimeTexts()
    {
        QFETCH(QDateTime, time);
        QTEST(DateText(time), "date");
        QTEST(TimeText(time), "clock");
        // The separate hour, minute and second texts must round the same way as TimeText, or the
        // carry row would disagree.
        QCOMPARE(HourText(time) + "." + MinuteText(time) + "." + SecondText(time), TimeText(time));
        // Year 24 is padded to four digits, "0024".
        QCOMPARE(YearText(QDateTime(QDate(24, 1, 1), QTime(0, 0))), QStringLiteral("0024"));
    }

    void shortenedPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("shortened");
        QTest::newRow("fits") << "/home/op/dati/logfiles/SY_1.csv" << 40 << "/home/op/dati/logfiles/SY_1.csv";
        QTest::newRow("exactly fits") << "/a/b/SY_1.csv" << 13 << "/a/b/SY_1.csv";
        // Whole folders are dropped from the left and replaced by one ellipsis. At 40 the tail
        // "…/dati/logfiles/SY_261212_101500.csv" is 36 characters, and adding "/Calorvue" would
        // make it 45; at 33 only "…/logfiles/…" (31) fits.
        QTest::newRow("folders cut from the left at a boundary")
            << "/home/operatore/Calorvue/dati/logfiles/SY_261212_101500.csv" << 40
            << "\u2026/dati/logfiles/SY_261212_101500.csv";
        QTest::newRow("only the nearest folder fits")
            << "/home/operatore/Calorvue/dati/logfiles/SY_261212_101500.csv" << 33
            << "\u2026/logfiles/SY_261212_101500.csv";
        QTest::newRow("the file name stays whole even when it alone is too long")
            << "/home/operatore/SY_261212_101500.csv" << 10 << "\u2026/SY_261212_101500.csv";
    }
    void shortenedPath()
    {
        QFETCH(QString, path);
        QFETCH(int, maxChars);
        QFETCH(QString, shortened);
        QCOMPARE(calorvue::shortenedPath(path, maxChars), shortened);
        // Every row must end with the input's last slash and its file name.
        QVERIFY(shortened.endsWith(path.mid(path.lastIndexOf(QLatin1Char('/')))));
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
