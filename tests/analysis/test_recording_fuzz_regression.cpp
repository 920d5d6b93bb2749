// Nasty inputs through the recording fuzz target's entry, so that bad input
// stays covered without a fuzzer; the first rows are what the fuzzer found.
#include "RecordingEntry.h"
#include "RecordingText.h"

#include <QTest>

using namespace calorvue::analysis::test;

// Each row's bytes go through the fuzz entry, and a row passes only when the entry returns an
// empty string; any text it returns fails the comparison and shows in QCOMPARE's message.
class TestRecordingFuzzRegression : public QObject
{
    Q_OBJECT
private slots:
    void promisesHold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The full header is joined once and put in front of most rows, so that their bytes get
        // past the header and reach the reading of rows.
        const QByteArray head = joined(headerLines());
        QTest::newRow("range near the largest reading")
            << head + rowLine("0", {"+0100.1", "+9099.8", "-9999.9"}) + "\r\n";
        QTest::newRow("time finer than a millisecond") << head + rowLine("0.0005", {"+0001.0"}) + "\r\n";
        QTest::newRow("huge time") << head + rowLine(QByteArray(40, '9'), {"+0001.0"}) + "\r\n";
        QTest::newRow("times going back")
            << head + joined({rowLine("10", {"+0001.0"}), rowLine("0", {"+0002.0"}),
                              rowLine("20", {"+0009.0"})});
        QTest::newRow("only the header and CRs") << head + QByteArray(5000, '\r');
        QTest::newRow("NULs after the header") << head + QByteArray(5000, '\0');
        // replace turns each of the 100000 newlines into "x\n", giving 100000 one-character lines
        // after the header.
        QTest::newRow("many bad lines") << head + QByteArray(100000, '\n').replace("\n", "x\n");
        // This input has no header: its only line is one header-like line of over 70000 bytes.
        QTest::newRow("header line over 64 KiB") << "DATA,[" + QByteArray(70000, 'x') + "]\r\n";
        // Only the first seven header lines are kept, and the row after them has no line end.
        QTest::newRow("column line missing, rows present")
            << joined(headerLines().mid(0, 7)) + rowLine("0", {"+0001.0"});
    }
    void promisesHold()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(calorvue::fuzz::recordingEntry(bytes), QString());
    }
};

QTEST_GUILESS_MAIN(TestRecordingFuzzRegression)
#include "test_recording_fuzz_regression.moc"
