/*
 * Tests CsvRecording together with RecordingSink. OpenRecording creates a file under
 * dati/logfiles, named after the start time rounded to the second, and writes an eight-line header
 * at once. The sink turns each ended pass into a row timed from the recording's first row, and
 * CloseRecording appends a blank line and an end-time footer. The Rows helper shares one
 * SessionState between the test and the sink: each test sets SamplingPeriodMs and CycleCount
 * before handing a pass to the sink. The tests check exact bytes, name rounding and name clashes,
 * header texts and row times. They also check what happens, and what is reported where, when
 * opening, writing or closing fails.
 */
#include "FakeClock.h"
#include "FileSizeLimit.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "core/SamplingPeriod.h"
#include "files/CsvRecording.h"
#include "files/RecordingSink.h"

#include <QDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

// Declared before the first use of the type in a data column.
Q_DECLARE_METATYPE(calorvue::AppSettings)

using namespace calorvue;
using namespace calorvue::test;

namespace {

// The literal is split after each \xB0 because a hex escape takes every following hex digit, and C
// is one. The line holds a TIME column, an empty column, then 16 channel columns, each followed by
// a comma.
const QByteArray kColumnHeader = "TIME [sec],,[TC01 \xB0"
                                 "C],[TC02 \xB0"
                                 "C],[TC03 \xB0"
                                 "C],[TC04 \xB0"
                                 "C],[TC05 \xB0"
                                 "C],[TC06 \xB0"
                                 "C],[TC07 \xB0"
                                 "C],[TC08 \xB0"
                                 "C],[TC09 \xB0"
                                 "C],[TC10 \xB0"
                                 "C],[TC11 \xB0"
                                 "C],[TC12 \xB0"
                                 "C],[TC13 \xB0"
                                 "C],[TC14 \xB0"
                                 "C],[TC15 \xB0"
                                 "C],[TC16 \xB0"
                                 "C],";

// Header settings used by most tests. Per the worked example, SamplingIndex 1 is shown in the
// header as 500 msec.
AppSettings fornoA()
{
    AppSettings s;
    s.Cfg.Name = QStringLiteral("FORNO_A");
    s.Operator = QStringLiteral("OPER1");
    s.Equipment = QStringLiteral("Forno 3");
    s.SamplingIndex = 1;
    return s;
}

// A complete pass that took channels 1.. with these texts.
PassRecord passOf(qint64 dueMs, const QStringList &texts,
                  ChannelOutcome::State kind = ChannelOutcome::State::Good)
{
    // texts[i] goes to channel i + 1; channels past the list are left as PassRecord sets them.
    PassRecord pass;
    pass.DueOffsetMs = dueMs;
    for (int i = 0; i < texts.size(); ++i) {
        pass.Outcomes[i + 1].Channel = i + 1;
        pass.Outcomes[i + 1].Text = texts[i];
        pass.Outcomes[i + 1].Kind = kind;
    }
    return pass;
}

// The recording sink on a session of its own, handed passes as the cycle
// hands them; what the sink reports (a row that failed) is kept apart from
// what the file reports.
struct Rows
{
    // Read by the sink through references, so the test changes IsRecording, CycleCount and
    // SamplingPeriodMs between writes.
    SessionState session;
    RecordingReporter reporter;
    // Declared after session and reporter, because members are built in declaration order and the
    // sink's constructor takes both.
    RecordingSink sink;
    // Set only by the sink's failure handler; cleared by write() before each pass.
    bool failed = false;

    explicit Rows(CsvRecording &rec) : sink(rec, session, reporter)
    {
        session.IsRecording = true;
        sink.setFailureHandler([this] { failed = true; });
    }
    // The pass of the session's CycleCount; false when its row could not be written.
    bool write(const QStringList &texts)
    {
        // Reset so a failure from an earlier row does not count against this one.
        failed = false;
        // The due offset comes from the session, so with period 10000 and CycleCount 3 the sink
        // sees 30000 ms (see the restart test).
        sink.passEnded(passOf(DueOffsetMs(session), texts));
        return !failed;
    }
};

QStringList fileLines(const TempProgramFolder &tmp, const QString &name)
{
    const QByteArray bytes = tmp.read("dati/logfiles/" + name);
    // Decodes one byte per character and splits on CRLF. The final line end leaves an empty last
    // item, which is then dropped.
    QStringList lines = QString::fromLatin1(bytes).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestCsvRecording : public QObject
{
    Q_OBJECT
private slots:
    void workedExampleByteForByte()
    {
        TempProgramFolder tmp;
        FakeClock clock; // 5 March 2024, 14:32:07
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        // The header is written during OpenRecording, before any row.
        QVERIFY(rec.OpenRecording(fornoA()));
        QCOMPARE(QFileInfo(rec.path()).fileName(), QStringLiteral("SY_240305_143207.csv"));

        Rows rows(rec);
        SessionState &session = rows.session;
        session.SamplingPeriodMs = 500;
        // The first row is at CycleCount 1 and the second at 2, so with a period of 500 ms the
        // second row's time is +0.5.
        session.CycleCount = 1;
        const QStringList off = {"OFF", "OFF", "OFF", "OFF"};
        QVERIFY(rows.write(QStringList{"+0023.4", "+0023.5", "+0024.1", "+0022.9", "+0023.0", "+0023.8",
                                       "+0024.4", "+0023.3", "+0023.6", "+0023.7", "+0023.9", "+0024.0"} +
                           off));
        session.CycleCount = 2;
        QVERIFY(rows.write(QStringList{"+0023.5", "+0023.5", "+0024.2", "+0022.9", "+0023.1", "+0023.8",
                                       "+0024.4", "+0023.4", "+0023.6", "+0023.8", "+0023.9", "+0024.1"} +
                           off));
        // Moves the clock one second, so the footer shows a time one second after the start.
        clock.advance(1000);
        QVERIFY(rec.CloseRecording());
        QVERIFY(!rec.isOpen());
        // A recording that works leaves no message at all.
        QVERIFY(reporter.texts.isEmpty());

        // Six labelled lines, a blank, the column header, rows each ending in a comma, a blank,
        // and the footer.
        const QByteArray expected =
            "DATA,[05 03 2024]\r\n"
            "ORA INIZIO,[14.32.07]\r\n"
            "OPERATORE,[OPER1]\r\n"
            "APPARECCHIATURA,[Forno 3]\r\n"
            "CONFIGURAZIONE,[FORNO_A]\r\n"
            "CAMPIONAMENTO,[500 msec.]\r\n"
            "\r\n" +
            kColumnHeader +
            "\r\n"
            "+0,,+0023.4,+0023.5,+0024.1,+0022.9,+0023.0,+0023.8,+0024.4,+0023.3,+0023.6,+0023.7,+0023.9,+"
            "0024.0,"
            "OFF,OFF,OFF,OFF,\r\n"
            "+0.5,,+0023.5,+0023.5,+0024.2,+0022.9,+0023.1,+0023.8,+0024.4,+0023.4,+0023.6,+0023.8,+0023.9,"
            "+0024.1,OFF,OFF,OFF,OFF,\r\n"
            "\r\n"
            "ORA FINE,[14.32.08]\r\n";
        QCOMPARE(tmp.read("dati/logfiles/SY_240305_143207.csv"), expected);
    }

    void fileNameAndStartFollowTheRoundedTime_data()
    {
        QTest::addColumn<QDateTime>("wall");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QString>("timeLine");
        const QDate d(2024, 3, 5);
        QTest::newRow(".499 down") << QDateTime(d, QTime(14, 32, 7, 499)) << "SY_240305_143207.csv"
                                   << "DATA,[05 03 2024]"
                                   << "ORA INIZIO,[14.32.07]";
        // Halves round to even: .500 after second 07 goes up to 08, and .500 after 08 stays at 08.
        QTest::newRow("half to even: 07.5 up")
            << QDateTime(d, QTime(14, 32, 7, 500)) << "SY_240305_143208.csv"
            << "DATA,[05 03 2024]"
            << "ORA INIZIO,[14.32.08]";
        QTest::newRow("half to even: 08.5 down")
            << QDateTime(d, QTime(14, 32, 8, 500)) << "SY_240305_143208.csv"
            << "DATA,[05 03 2024]"
            << "ORA INIZIO,[14.32.08]";
        QTest::newRow(".501 up") << QDateTime(d, QTime(14, 32, 8, 501)) << "SY_240305_143209.csv"
                                 << "DATA,[05 03 2024]"
                                 << "ORA INIZIO,[14.32.09]";
        // 59.600 rounds into the next minute, hour, day and year, and both the name and the DATA
        // line follow the rounded time.
        QTest::newRow("new year by rounding")
            << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 600)) << "SY_250101_000000.csv"
            << "DATA,[01 01 2025]"
            << "ORA INIZIO,[00.00.00]";
    }
    void fileNameAndStartFollowTheRoundedTime()
    {
        QFETCH(QDateTime, wall);
        QFETCH(QString, name);
        TempProgramFolder tmp;
        FakeClock clock;
        clock.setWallBase(wall);
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QVERIFY(rec.OpenRecording(fornoA()));
        QCOMPARE(QFileInfo(rec.path()).fileName(), name);
        const QStringList lines = fileLines(tmp, name);
        QTEST(lines.value(0), "dateLine");
        QTEST(lines.value(1), "timeLine");
    }

    void anExistingRecordingIsNeverReplaced()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write("dati/logfiles/SY_240305_143207.csv", "registrazione di prima"));
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QStringList names;
        // The clock never moves, so each open finds the names taken before it and the suffix
        // climbs from _2 to _4.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(rec.OpenRecording(fornoA()));
            names << QFileInfo(rec.path()).fileName();
            QVERIFY(rec.CloseRecording());
        }
        QCOMPARE(names,
                 (QStringList{"SY_240305_143207_2.csv", "SY_240305_143207_3.csv", "SY_240305_143207_4.csv"}));
        // The older file with the plain name is never opened for writing.
        QCOMPARE(tmp.read("dati/logfiles/SY_240305_143207.csv"), QByteArray("registrazione di prima"));
        QVERIFY(reporter.texts.isEmpty());
    }

    void headerTexts_data()
    {
        QTest::addColumn<AppSettings>("settings");
        QTest::addColumn<QStringList>("lines"); // lines 3 to 6
        AppSettings none;
        // Default settings: empty operator and equipment, "(nessuna)" for the configuration, and
        // 1000 msec.
        QTest::newRow("empty names, (nessuna), 1 s")
            << none
            << QStringList{"OPERATORE,[]", "APPARECCHIATURA,[]", "CONFIGURAZIONE,[(nessuna)]",
                           "CAMPIONAMENTO,[1000 msec.]"};
        AppSettings odd = fornoA();
        odd.Operator = QStringLiteral("Rossi, M.]");
        // Commas and brackets are written as they are; a character the file's encoding cannot hold
        // is written as ?.
        odd.Equipment = QStringLiteral("[Forno] \u4E2D");
        // SamplingIndex 9 is written as 600000 msec.
        odd.SamplingIndex = 9;
        QTest::newRow("commas and brackets unchanged, 10 min")
            << odd
            << QStringList{"OPERATORE,[Rossi, M.]]", "APPARECCHIATURA,[[Forno] ?]",
                           "CONFIGURAZIONE,[FORNO_A]", "CAMPIONAMENTO,[600000 msec.]"};
    }
    void headerTexts()
    {
        QFETCH(AppSettings, settings);
        QFETCH(QStringList, lines);
        TempProgramFolder tmp;
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QStringList observed;
        // The observer is set before opening, so it receives every header line as well.
        rec.setLineObserver([&](const QString &line) { observed << line; });
        QVERIFY(rec.OpenRecording(settings));
        const QStringList written = fileLines(tmp, QFileInfo(rec.path()).fileName());
        QCOMPARE(written.mid(2, 4), lines);
        // Eight lines: six labelled, a blank at index 6, and the column header at index 7.
        QCOMPARE(written.size(), 8);
        QCOMPARE(written.at(6), QString());
        QCOMPARE(observed.size(), 8);
        // The observer receives each line's text as it is written to the file.
        QCOMPARE(observed.at(2), written.at(2));
        QCOMPARE(observed.at(7), written.at(7));
    }

    void rowTimesCountFromTheFirstRow_data()
    {
        QTest::addColumn<int>("periodMs");
        // A row's time is (CycleCount - first row's CycleCount) × period in seconds, written with
        // a plus sign and no trailing .0.
        QTest::addColumn<QList<qint64>>("cycles"); // CycleCount at each row
        QTest::addColumn<QStringList>("times");
        QTest::newRow("1 s") << 1000 << QList<qint64>{2, 3, 4} << QStringList{"+0", "+1", "+2"};
        QTest::newRow("0.5 s") << 500 << QList<qint64>{1, 2, 3, 4} << QStringList{"+0", "+0.5", "+1", "+1.5"};
        QTest::newRow("10 min") << 600000 << QList<qint64>{2, 3, 4} << QStringList{"+0", "+600", "+1200"};
        // Cycles 7, 8 and 32 at 0.5 s give 0, 0.5 and (32 - 7) × 0.5 = 12.5.
        QTest::newRow("started late in the session")
            << 500 << QList<qint64>{7, 8, 32} << QStringList{"+0", "+0.5", "+12.5"};
        QTest::newRow("one hour") << 1000 << QList<qint64>{5, 3605} << QStringList{"+0", "+3600"};
        QTest::newRow("months, no exponent")
            << 600000 << QList<qint64>{1, 10001, 100000001} << QStringList{"+0", "+6000000", "+60000000000"};
    }
    void rowTimesCountFromTheFirstRow()
    {
        QFETCH(int, periodMs);
        QFETCH(QList<qint64>, cycles);
        TempProgramFolder tmp;
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QVERIFY(rec.OpenRecording(fornoA()));
        Rows rows(rec);
        SessionState &session = rows.session;
        session.SamplingPeriodMs = periodMs;
        QStringList times;
        for (qint64 c : cycles) {
            session.CycleCount = c;
            QVERIFY(rows.write({QStringLiteral("x")}));
            // On disk when the call returns, not in a buffer.
            const QStringList lines = fileLines(tmp, QFileInfo(rec.path()).fileName());
            QVERIFY(lines.last().endsWith(",,x,"));
            // The time is the first comma-separated field.
            times << lines.last().section(',', 0, 0);
        }
        QTEST(times, "times");
    }

    void restartWithinOnePeriodStartsAtZero()
    {
        TempProgramFolder tmp;
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        Rows rows(rec);
        SessionState &session = rows.session;
        session.SamplingPeriodMs = 10000;
        session.CycleCount = 3;
        QVERIFY(rec.OpenRecording(fornoA()));
        QVERIFY(rows.write({QStringLiteral("a")}));
        // The first row's due offset is 3 × 10000 = 30000 ms, and later rows are timed from it.
        QCOMPARE(rows.sink.recordFirstMs(), qint64(30000));
        QVERIFY(rec.CloseRecording());
        const QString first = rec.path();
        const int firstLines = int(fileLines(tmp, QFileInfo(first).fileName()).size());

        // A cycle that runs while not recording writes nothing and forgets the first row.
        session.IsRecording = false;
        // write() still returns true, because no row failed; none was written.
        QVERIFY(rows.write({QStringLiteral("+0001.0")}));
        QCOMPARE(fileLines(tmp, QFileInfo(first).fileName()).size(), firstLines);
        QCOMPARE(rows.sink.recordFirstMs(), qint64(0));

        clock.advance(2000);
        QVERIFY(rec.OpenRecording(fornoA()));
        QVERIFY(rec.path() != first);
        session.IsRecording = true;
        session.CycleCount = 4;
        QVERIFY(rows.write({QStringLiteral("b")}));
        QVERIFY(rec.CloseRecording());
        // Index 8 is the first row after the eight header lines. It reads +0, not +10, because the
        // first row was forgotten.
        QCOMPARE(fileLines(tmp, QFileInfo(rec.path()).fileName()).value(8), QStringLiteral("+0,,b,"));
        // The first file keeps its 8 header lines, 1 row, a blank and the footer.
        QCOMPARE(fileLines(tmp, QFileInfo(first).fileName()).size(), 11);
        QVERIFY(reporter.texts.isEmpty());
    }

    // The field is the outcome's text as the cycle decided it (the last good
    // value held, or the code after three failures); nothing while not recording.
    void channelField_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        QTest::newRow("good") << true << int(ChannelOutcome::State::Good) << "+0023.4"
                              << "+0023.4,";
        QTest::newRow("two failures keep the last good")
            << true << int(ChannelOutcome::State::HeldLast) << "+0023.4"
            << "+0023.4,";
        QTest::newRow("three failures write the code")
            << true << int(ChannelOutcome::State::Error) << "COMMERR2"
            << "COMMERR2,";
        QTest::newRow("not recording") << false << int(ChannelOutcome::State::Error) << "COMMERR2"
                                       << "";
    }
    void channelField()
    {
        QFETCH(bool, recording);
        QFETCH(int, state);
        QFETCH(QString, text);
        TempProgramFolder tmp;
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QVERIFY(rec.OpenRecording(fornoA()));
        QStringList written;
        // The observer is attached after opening, so the first line it sees is the row, not the
        // header.
        rec.setLineObserver([&written](const QString &line) { written << line; });
        Rows rows(rec);
        rows.session.IsRecording = recording;
        // Due offset 0 and a single channel. The state is cast back from the int column.
        rows.sink.passEnded(passOf(0, {text}, ChannelOutcome::State(state)));
        // The text after the first ",," is the channel fields. A pass while not recording writes
        // no line.
        QTEST(written.isEmpty() ? QString() : written.constFirst().section(QStringLiteral(",,"), 1), "row");
    }

    void openingAgainFinishesTheRecordingInProgress()
    {
        TempProgramFolder tmp;
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QVERIFY(rec.OpenRecording(fornoA()));
        const QString first = QFileInfo(rec.path()).fileName();
        // Opening again closes the first file, and the second file gets a different name at the
        // same second.
        QVERIFY(rec.OpenRecording(fornoA()));
        QVERIFY(QFileInfo(rec.path()).fileName() != first);
        // After the eight header lines, the first file gets only a blank and the footer. The clock
        // never moved, so the end time equals the start.
        QCOMPARE(fileLines(tmp, first).mid(8), (QStringList{"", "ORA FINE,[14.32.07]"}));
        QVERIFY(rec.CloseRecording());
        QVERIFY(reporter.texts.isEmpty());
    }

    void closingWithoutAnOpenFileIsReported()
    {
        TempProgramFolder tmp;
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QVERIFY(!rec.CloseRecording());
        // The message ends with a blank and CRLF, as does every box text checked here.
        QCOMPARE(reporter.texts, QStringList{"Nessun file di registrazione aperto \r\n"});
    }

    void failedOpenIsReportedAndLeavesNoFileOpen()
    {
        TempProgramFolder tmp;
        // A file stands where the logfiles folder should be, so the folder cannot be made.
        QVERIFY(tmp.write("dati/logfiles", "un file, non una cartella"));
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QVERIFY(!rec.OpenRecording(fornoA()));
        QVERIFY(!rec.isOpen());
        QCOMPARE(reporter.texts.size(), 1);
        // One message, not in the form that begins with ATTENZIONE.
        QVERIFY(reporter.texts.at(0).endsWith(" \r\n") && !reporter.texts.at(0).startsWith("ATTENZIONE"));
        // FERMA after the failed open: the box says that no file is open.
        QVERIFY(!rec.CloseRecording());
        QCOMPARE(reporter.texts.size(), 2);
        QCOMPARE(tmp.read("dati/logfiles"), QByteArray("un file, non una cartella"));
    }

    void failedRowWriteReturnsFalseAndStopsTheFile()
    {
        TempProgramFolder tmp;
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QVERIFY(rec.OpenRecording(fornoA()));
        Rows rows(rec);
        SessionState &session = rows.session;
        session.SamplingPeriodMs = 1000;
        session.CycleCount = 2;
        QVERIFY(rows.write({QStringLiteral("+0001.0")}));
        const QByteArray before = tmp.read("dati/logfiles/" + QFileInfo(rec.path()).fileName());
        {
            // The disk is full: the file may not grow by a single byte.
            FileSizeLimit full(rlim_t(before.size()));
            QVERIFY(full.ok());
            session.CycleCount = 3;
            QVERIFY(!rows.write({QStringLiteral("+0002.0")}));
            session.CycleCount = 4;
            // A pass after the file has stopped fails too.
            QVERIFY(!rows.write({QStringLiteral("+0003.0")}));
        }
        QVERIFY(!rec.isOpen());
        // The sink reports the program's text with the cause and the file;
        // closing adds no second box.
        QCOMPARE(rows.reporter.texts.size(), 2);
        // Each failed pass reports, and the two texts are identical.
        QCOMPARE(rows.reporter.texts[1], rows.reporter.texts[0]);
        QVERIFY(rows.reporter.texts[0].startsWith(recordingFailedHeading()));
        QVERIFY2(rows.reporter.texts[0].contains(QStringLiteral("Causa: File too large")),
                 qPrintable(rows.reporter.texts[0]));
        QVERIFY(rows.reporter.texts[0].contains(QStringLiteral("File: ") + rec.path()));
        // Closing after a failed row returns false, and neither reporter gets a message from it.
        QVERIFY(!rec.CloseRecording());
        QVERIFY(reporter.texts.isEmpty());
        // The failed rows left no bytes behind.
        QCOMPARE(tmp.read("dati/logfiles/" + QFileInfo(rec.path()).fileName()), before);

        // The next recording is a fresh start.
        clock.advance(1000);
        QVERIFY(rec.OpenRecording(fornoA()));
        session.CycleCount = 5;
        // The sink is restarted before the new recording receives rows.
        rows.sink.restart();
        QVERIFY(rows.write({QStringLiteral("+0004.0")}));
        QVERIFY(rec.CloseRecording());
        QVERIFY(reporter.texts.isEmpty());
    }

    // A row that finds room for only part of itself: the file is cut back to
    // its last whole row, whatever the room was.
    void shortWriteIsCutBackToTheLastWholeRow_data()
    {
        QTest::addColumn<int>("room"); // bytes the file may still grow by
        QTest::newRow("one byte") << 1;
        QTest::newRow("half the row") << 7;
        // One period after the first row, the row reads +1,,+0002.0, and its CRLF. This room
        // leaves out only the final byte.
        QTest::newRow("all but the line end") << int(QByteArray("+1,,+0002.0,\r\n").size()) - 1;
    }
    void shortWriteIsCutBackToTheLastWholeRow()
    {
        QFETCH(int, room);
        TempProgramFolder tmp;
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QVERIFY(rec.OpenRecording(fornoA()));
        Rows rows(rec);
        rows.session.SamplingPeriodMs = 1000;
        rows.session.CycleCount = 2;
        QVERIFY(rows.write({QStringLiteral("+0001.0")}));
        const QString name = QFileInfo(rec.path()).fileName();
        const QByteArray before = tmp.read("dati/logfiles/" + name);
        {
            // The file may grow by room bytes, fewer than the row needs.
            FileSizeLimit full(rlim_t(before.size() + room));
            QVERIFY(full.ok());
            rows.session.CycleCount = 3;
            QVERIFY(!rows.write({QStringLiteral("+0002.0")}));
        }
        // Whatever part of the row fit is removed again, back to the last whole row.
        QCOMPARE(tmp.read("dati/logfiles/" + name), before);
        QCOMPARE(rows.reporter.texts.size(), 1);
        QVERIFY(rows.reporter.texts[0].contains(QStringLiteral("File: ") + rec.path()));
        // The file stopped at the failed row, so closing writes no footer and returns false.
        QVERIFY(!rec.CloseRecording()); // no footer after a hole
        QCOMPARE(tmp.read("dati/logfiles/" + name), before);
    }

    // No room even for the header: the new file, which holds nothing, is
    // removed, and the box says why and which file.
    void headerThatCannotBeWrittenLeavesNoFile()
    {
        TempProgramFolder tmp;
        // The folder is made first, so the failure comes from the size limit, not from creating
        // the folder.
        QVERIFY(QDir().mkpath(tmp.path("dati/logfiles")));
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        {
            // 40 bytes cannot hold the eight header lines, so OpenRecording fails while writing
            // them.
            FileSizeLimit full(rlim_t(40));
            QVERIFY(full.ok());
            QVERIFY(!rec.OpenRecording(fornoA()));
        }
        QVERIFY(!rec.isOpen());
        // The new file, which holds nothing, is removed, so the folder is empty again.
        QCOMPARE(QDir(tmp.path("dati/logfiles")).entryList(QDir::Files), QStringList());
        QCOMPARE(reporter.texts.size(), 1);
        QVERIFY2(reporter.texts[0].startsWith(QStringLiteral("File too large")),
                 qPrintable(reporter.texts[0]));
        // The message begins with the cause and names the removed file.
        QVERIFY(reporter.texts[0].contains(rec.path() + QStringLiteral(" (rimosso")));
    }

    // The file deleted (or moved away) while it is written: the next row
    // says so instead of going to a file nobody can find.
    void recordingGoneFromItsFolderEndsAtTheNextRow_data()
    {
        QTest::addColumn<bool>("moved"); // else deleted
        QTest::newRow("deleted") << false;
        QTest::newRow("moved") << true;
    }
    void recordingGoneFromItsFolderEndsAtTheNextRow()
    {
        QFETCH(bool, moved);
        TempProgramFolder tmp;
        FakeClock clock;
        RecordingReporter reporter;
        CsvRecording rec(tmp.folder, clock, reporter);
        QVERIFY(rec.OpenRecording(fornoA()));
        Rows rows(rec);
        rows.session.SamplingPeriodMs = 1000;
        rows.session.CycleCount = 2;
        QVERIFY(rows.write({QStringLiteral("+0001.0")}));
        // Either removing or renaming leaves no file at rec.path().
        QVERIFY(moved ? QFile::rename(rec.path(), rec.path() + QStringLiteral(".bak"))
                      : QFile::remove(rec.path()));
        rows.session.CycleCount = 3;
        // The next row finds the file gone, fails, and closes the recording instead of writing to
        // a file no longer at its path.
        QVERIFY(!rows.write({QStringLiteral("+0002.0")}));
        QVERIFY(!rec.isOpen());
        QCOMPARE(rows.reporter.texts.size(), 1);
        QVERIFY2(rows.reporter.texts[0].contains(QStringLiteral("cancellato o spostato")),
                 qPrintable(rows.reporter.texts[0]));
        // The message names the path at which the file was expected.
        QVERIFY(rows.reporter.texts[0].contains(QStringLiteral("File: ") + rec.path()));
    }
};

QTEST_GUILESS_MAIN(TestCsvRecording)
#include "test_csv_recording.moc"
