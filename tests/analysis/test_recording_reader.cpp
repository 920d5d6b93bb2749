// The reader of the program's recordings on a table of files, good and bad.
#include "RecordingText.h"
#include "TempProgramFolder.h"
#include "analysis/RecordingReader.h"

#include <QBuffer>
#include <QTest>

using namespace calorvue;
using namespace calorvue::analysis;
using namespace calorvue::analysis::test;

namespace {

// Holds what readBytes learned from one file: recording tells whether the header was accepted, why
// holds the header's error when it was not, and the other fields are filled only for an accepted
// header.
struct Read
{
    bool recording = false;
    QString why;
    RecordingHeader header;
    std::vector<RecordedRow> rows;
    std::vector<BadLine> bad;
    qint64 badCount = 0;
};

Read readBytes(const QByteArray &bytes)
{
    // QBuffer takes a non-const QByteArray pointer, so the caller's bytes are copied into a local
    // the buffer can point at.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    RecordingReader reader(&buffer);
    Read r;
    // readHeader comes before any next(); when it refuses, only why is set and the rows, header
    // and bad lines stay empty.
    const RecordingStatus header = reader.readHeader();
    r.recording = header.ok();
    if (!r.recording) {
        r.why = header.error();
        return r;
    }
    RecordedRow row;
    while (reader.next(&row))
        r.rows.push_back(row);
    // The header is taken after the rows: table reads its end, set by the footer after the rows,
    // as whether the file is complete.
    r.header = reader.header();
    r.bad = reader.badLines();
    r.badCount = reader.badLineCount();
    return r;
}

// "line: start of reason" for each bad line.
QStringList badText(const std::vector<BadLine> &bad)
{
    QStringList out;
    for (const BadLine &b : bad)
        out << QString::number(b.line) + QStringLiteral(": ") + b.reason;
    return out;
}

// Channels 1 to 3 are given and channel 3 holds an error text; cellsAndTimes shows that rowLine
// fills channels 4 to 16 with OFF.
const QByteArray kRow1 = rowLine("0", {"+0023.4", "-0001.5", "COMMERR1"});
const QByteArray kRow2 = rowLine("0.5", {"+0023.5", "-0001.4", "+0100.0"});

} // namespace

class TestRecordingReader : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QList<qint64>>("rowLines"); // the line of each row kept
        QTest::addColumn<QStringList>("bad");        // "line: reason" (reason's start)
        const auto H = headerLines();
        const auto F = footerLines();
        QTest::newRow("complete, CR LF") << joined(H + QList<QByteArray>{kRow1, kRow2} + F) << true << true
                                         << QList<qint64>{9, 10} << QStringList{};
        QTest::newRow("complete, LF") << joined(H + QList<QByteArray>{kRow1, kRow2} + F, "\n") << true << true
                                      << QList<qint64>{9, 10} << QStringList{};
        // kRow2 is appended with no line end: an unterminated last line is still kept as row 10,
        // and without a footer the file is not complete.
        QTest::newRow("cut off without footer, last line unfinished")
            << joined(H + QList<QByteArray>{kRow1}) + kRow2 << true << false << QList<qint64>{9, 10}
            << QStringList{};
        // Cut at 20 bytes, the row is reported as bad with its field count instead of being kept.
        QTest::newRow("cut off inside a row") << joined(H + QList<QByteArray>{kRow1}) + kRow2.left(20) << true
                                              << false << QList<qint64>{9} << QStringList{"10: 4 campi"};
        QTest::newRow("short row") << joined(H + QList<QByteArray>{kRow1, "+0.5,,+0023.5,OFF,", kRow2} + F)
                                   << true << true << QList<qint64>{9, 11} << QStringList{"10: 5 campi"};
        // "23.4", not written like "+0023.4", is refused just as "abc" is; the row is still kept
        // and both cells are named in one reason.
        QTest::newRow("garbage cell: kept, counted as an error")
            << joined(H + QList<QByteArray>{rowLine("0", {"+0023.4", "23.4", "abc"})} + F) << true << true
            << QList<qint64>{9}
            << QStringList{
                   "9: cella non valida (contata come errore): TC02 \u00AB23.4\u00BB; TC03 \u00ABabc\u00BB"};
        // Neither "x1" nor the exponent form "1e3" is accepted as a time; with no footer the file
        // is not complete.
        QTest::newRow("bad time") << joined(H +
                                            QList<QByteArray>{rowLine("x1", {}), rowLine("1e3", {}), kRow2})
                                  << true << false << QList<qint64>{11}
                                  << QStringList{"9: tempo non valido", "10: tempo non valido"};
        // Exactly the time and sixteen channels, with or without the final comma.
        const QByteArray cells15 = QByteArray("OFF,").repeated(15);
        const QByteArray cells16 = QByteArray("OFF,").repeated(16);
        const QByteArray cells17 = QByteArray("OFF,").repeated(17);
        // "+0,," plus sixteen cells without the final comma is 18 fields with every channel
        // present, and the row is kept.
        QTest::newRow("sixteen channels without the final comma: kept")
            << joined(H + QList<QByteArray>{"+0,," + cells16.chopped(1)}) << true << false << QList<qint64>{9}
            << QStringList{};
        QTest::newRow("fifteen channels, seventeen, with or without the final comma: skipped")
            << joined(H + QList<QByteArray>{"+0,," + cells15, "+0.5,," + cells17, "+1,," + cells17.chopped(1),
                                            "+1.5,," + cells16})
            << true << false << QList<qint64>{12}
            << QStringList{"9: 18 campi", "10: 20 campi", "11: 19 campi"};
        QTest::newRow("time going back, repeated, absurd: skipped")
            << joined(H + QList<QByteArray>{rowLine("1", {}), rowLine("0.5", {}), rowLine("1", {}),
                                            rowLine("1e23", {}), rowLine("100000000000", {}),
                                            rowLine("2", {})})
            << true << false << QList<qint64>{9, 14}
            << QStringList{"10: tempo \u00AB+0.5\u00BB non successivo",
                           "11: tempo \u00AB+1\u00BB non successivo", "12: tempo non valido",
                           "13: tempo non valido"};
        // The explicit size 6 keeps the NUL byte in the row; NUL and 0x01 get the line rejected as
        // non-text.
        QTest::newRow("binary bytes in a row")
            << joined(H + QList<QByteArray>{kRow1, QByteArray("+1,,\0\x01", 6)}) << true << false
            << QList<qint64>{9} << QStringList{"10: byte non di testo"};
        QTest::newRow("line over 64 KiB skipped")
            << joined(H + QList<QByteArray>{kRow1, QByteArray(70000, '+'), kRow2}) << true << false
            << QList<qint64>{9, 11} << QStringList{"10: riga pi\u00F9 lunga di 64 KiB"};
        QTest::newRow("last line over 64 KiB without line end")
            << joined(H + QList<QByteArray>{kRow1}) + QByteArray(200000, '7') << true << false
            << QList<qint64>{9} << QStringList{"10: riga pi\u00F9 lunga di 64 KiB"};
        QTest::newRow("lines after the footer")
            << joined(H + QList<QByteArray>{kRow1} + F + QList<QByteArray>{kRow2}) << true << true
            << QList<qint64>{9} << QStringList{"12: riga dopo ORA FINE"};
        QTest::newRow("empty file") << QByteArray() << false << false << QList<qint64>{} << QStringList{};
        QByteArray binary;
        // Each byte is (i * 7919) & 0xFF, a repeatable mix of byte values.
        for (int i = 0; i < 5000; ++i)
            binary.append(char((i * 7919) & 0xFF));
        QTest::newRow("binary file") << binary << false << false << QList<qint64>{} << QStringList{};
        QTest::newRow("no column line") << joined(H.mid(0, 6) + QList<QByteArray>{kRow1, kRow2}) << false
                                        << false << QList<qint64>{} << QStringList{};
        // mid(7) keeps only the last header line before the row; the file is refused.
        QTest::newRow("no header") << joined(H.mid(7) + QList<QByteArray>{kRow1}) << false << false
                                   << QList<qint64>{} << QStringList{};
    }
    // For a refused file only a non-empty reason is checked; the other columns of that row are not
    // read.
    void table()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, recording);
        QFETCH(QList<qint64>, rowLines);
        const Read r = readBytes(bytes);
        QCOMPARE(r.recording, recording);
        if (!recording) {
            QVERIFY(!r.why.isEmpty());
            return;
        }
        QTEST(r.header.end.has_value(), "complete");
        QList<qint64> lines;
        for (const RecordedRow &row : r.rows)
            lines << row.line;
        QCOMPARE(lines, rowLines);
        QFETCH(QStringList, bad);
        const QStringList got = badText(r.bad);
        QCOMPARE(got.size(), bad.size());
        for (int i = 0; i < bad.size(); ++i)
            QVERIFY2(got[i].startsWith(bad[i]), qPrintable(got[i]));
        QCOMPARE(r.badCount, qint64(bad.size()));
    }

    // Cells are indexed by channel from 1 and hold tenths: "+0023.4" is 234, "-0001.5" is -15,
    // "+0100.0" is 1000; toPassRecord keeps each cell's text as written and marks "COMMERR1" as an
    // error.
    void cellsAndTimes()
    {
        const Read r = readBytes(joined(headerLines() + QList<QByteArray>{kRow1, kRow2} + footerLines()));
        QCOMPARE(r.rows.size(), 2u);
        const AnalysisRow &a = r.rows[0].row;
        QCOMPARE(a.t, 0.0);
        QCOMPARE(a.cells[1], Cell::valid(234));
        QCOMPARE(a.cells[2], Cell::valid(-15));
        QCOMPARE(a.cells[3], Cell::error());
        QCOMPARE(a.cells[4], Cell::off());
        QCOMPARE(r.rows[1].row.t, 0.5);
        QCOMPARE(r.rows[1].row.cells[3], Cell::valid(1000));
        const PassRecord p = toPassRecord(r.rows[0]);
        QCOMPARE(p.Outcomes[2].Text, QStringLiteral("-0001.5"));
        QCOMPARE(p.Outcomes[3].Text, QStringLiteral("COMMERR1"));
        QCOMPARE(p.Outcomes[3].Kind, ChannelOutcome::State::Error);
        QCOMPARE(p.Outcomes[16].Text, QStringLiteral("OFF"));
    }

    void header_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("operatorName");
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<qint64>("period"); // 0: none
        QTest::addColumn<QString>("end");   // empty: none
        // Bytes 0xF2 and 0x80 are read as Windows-1252, giving ò and €; the comma and the ']'
        // inside the operator's name do not end the field.
        QTest::newRow("Windows-1252 names, commas and brackets")
            << joined(headerLines("Nicol\xF2, M.]", "FORNO_\x80", 600000) + footerLines("14.32.08"))
            << QStringLiteral("Nicol\u00F2, M.]") << QStringLiteral("FORNO_\u20AC") << qint64(600000)
            << QStringLiteral("14.32.08");
        QTest::newRow("(nessuna), empty operator, no footer")
            << joined(headerLines("", "(nessuna)", 1000)) << QString() << QStringLiteral("(nessuna)")
            << qint64(1000) << QString();
        QList<QByteArray> broken = headerLines();
        // Index 5 is the period line; a non-numeric value leaves periodMs empty while the header
        // is still accepted.
        broken[5] = "CAMPIONAMENTO,[mezzo secondo]";
        QTest::newRow("unreadable period") << joined(broken) << QStringLiteral("OPER1")
                                           << QStringLiteral("FORNO_A") << qint64(0) << QString();
    }
    void header()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, period);
        QFETCH(QString, end);
        const Read r = readBytes(bytes);
        QVERIFY(r.recording);
        // Date, start and equipment come from headerLines' defaults, the same for every row;
        // value_or maps a missing period to 0 and a missing end to an empty string, as the data
        // columns expect.
        QCOMPARE(r.header.date, QStringLiteral("05 03 2024"));
        QCOMPARE(r.header.start, QStringLiteral("14.32.07"));
        QTEST(r.header.operatorName, "operatorName");
        QCOMPARE(r.header.equipment, QStringLiteral("Forno 3"));
        QTEST(r.header.configuration, "configuration");
        QCOMPARE(r.header.periodMs.value_or(0), period);
        QCOMPARE(r.header.end.value_or(QString()), end);
    }

    // Thousands of bad lines: all counted, the first thousand kept.
    void badLinesAreBounded()
    {
        QList<QByteArray> lines = headerLines();
        for (int i = 0; i < 5000; ++i)
            lines << "x";
        const Read r = readBytes(joined(lines));
        QCOMPARE(r.badCount, 5000);
        QCOMPARE(r.bad.size(), std::size_t(RecordingReader::kMaxBadLinesKept));
        QCOMPARE(r.bad.back().line, qint64(8 + RecordingReader::kMaxBadLinesKept));
    }

    void filesThatCannotBeRead()
    {
        calorvue::test::TempProgramFolder tmp;
        // readRecordingFile returns a result that tests false on failure and carries an error
        // text; a missing file must give some text.
        const auto missing = readRecordingFile(tmp.path("missing.csv"));
        QVERIFY(!missing);
        QVERIFY(!missing.error().isEmpty());
        QVERIFY(tmp.write("empty.csv", QByteArray()));
        const auto empty = readRecordingFile(tmp.path("empty.csv"));
        QVERIFY(!empty);
        QCOMPARE(empty.error(), QStringLiteral("file vuoto"));
        QVERIFY(!readRecordingFile(tmp.dir.path())); // a folder
        // A device has no end to read to: refused before a byte is read.
        const auto device = readRecordingFile(QStringLiteral("/dev/zero"));
        QVERIFY(!device);
        QVERIFY2(device.error().contains(QStringLiteral("file regolare")), qPrintable(device.error()));
    }
};

QTEST_GUILESS_MAIN(TestRecordingReader)
#include "test_recording_reader.moc"
