// calorvue-record against termodisco-sim over a pseudo terminal.
#include "SimProcess.h"
#include "TempProgramFolder.h"
#include "core/Text1252.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <csignal>

using namespace calorvue::test;

namespace {

// Builds the offset file as sixteen CR LF lines "NN=value", with channels 1 to 9 padded to two
// digits; channel 16 gets lastOffset and every other channel gets 0. For example, offsetFile(0.5f)
// starts with "01=0\r\n" and ends with "16=0.5\r\n".
QByteArray offsetFile(float lastOffset)
{
    QByteArray text;
    for (int ch = 1; ch <= 16; ++ch)
        text += QByteArray(ch < 10 ? "0" : "") + QByteArray::number(ch) + "=" +
                (ch == 16 ? QByteArray::number(lastOffset) : QByteArray("0")) + "\r\n";
    return text;
}

// exitCode stays -1 when the program does not start or does not finish in time, and record() sets
// it to -2 when the process ends abnormally rather than by exiting.
struct RecordRun
{
    int exitCode = -1;
    QStringList out; // standard output, one entry a line
    QString err;
};

// Whole rows (lines starting with the TIME's sign) in what was printed so far.
int rowsIn(const QByteArray &out)
{
    // After splitting on '\n', the last piece is the text after the final newline, which is empty
    // when the output ends with one.
    QList<QByteArray> lines = out.split('\n');
    lines.removeLast(); // not ended yet
    // Only lines beginning with '+' count, so the header lines ("DATA,[", the heading and so on)
    // never count as rows. Empty output splits into one empty piece, which is then dropped, giving
    // 0.
    return int(
        std::count_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.startsWith('+'); }));
}

// Runs calorvue-record; with termAfterRows, SIGTERM is sent once that many
// rows were printed (not after a fixed time: a loaded machine starts late).
RecordRun record(const QString &dir, const QStringList &args, int timeoutMs = 20000, int termAfterRows = 0)
{
    QProcess p;
    // The program gets --dir first and then the test's own arguments.
    p.start(programPath(QStringLiteral("calorvue-record")), QStringList{"--dir", dir} + args);
    RecordRun r;
    if (!p.waitForStarted(5000))
        return r;
    QByteArray out;
    // This stdout loop runs only when termAfterRows is set. SIGTERM is sent once the loop leaves,
    // whether it stopped on enough rows, on the process ending or on the deadline.
    if (termAfterRows > 0) {
        const QDeadlineTimer deadline(timeoutMs);
        while (rowsIn(out) < termAfterRows && p.state() == QProcess::Running && !deadline.hasExpired()) {
            // The wait is at least 1 ms, so an expired deadline never hands QProcess 0 or a
            // negative value.
            p.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            out += p.readAllStandardOutput();
        }
        ::kill(pid_t(p.processId()), SIGTERM);
    }
    // A run that does not end within timeoutMs is killed, and r is returned with exitCode -1 and
    // no output.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(3000);
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    // Adds whatever stdout the row loop did not read, or all of it when no SIGTERM was asked for.
    out += p.readAllStandardOutput();
    r.out = QString::fromUtf8(out).split(QLatin1Char('\n'));
    // A trailing newline leaves an empty last entry; dropping it lets r.out compare equal to the
    // file's lines.
    if (!r.out.isEmpty() && r.out.last().isEmpty())
        r.out.removeLast();
    // The tests read the recording's path from standard error, and also the messages they expect.
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Standard output's lines with the time each arrived (ms from the start).
struct TimedRun
{
    int exitCode = -1;
    QStringList lines;
    // Parallel to lines: arrivals[i] is the elapsed time at which lines[i] was complete.
    QList<qint64> arrivals;
    QString err;
};

TimedRun recordTimed(const QString &dir, const QStringList &args, int timeoutMs = 20000)
{
    QProcess p;
    TimedRun r;
    QElapsedTimer t;
    QByteArray pending;
    // The slot collects complete lines as they come and stamps each with t.elapsed(). A partial
    // line waits in pending for its newline, and text without a final newline is never added.
    QObject::connect(&p, &QProcess::readyReadStandardOutput, [&] {
        pending += p.readAllStandardOutput();
        for (qsizetype nl = pending.indexOf('\n'); nl >= 0; nl = pending.indexOf('\n')) {
            r.lines << QString::fromUtf8(pending.left(nl));
            r.arrivals << t.elapsed();
            pending.remove(0, nl + 1);
        }
    });
    // t starts before the launch, so the arrivals count from the start of the process.
    t.start();
    p.start(programPath(QStringLiteral("calorvue-record")), QStringList{"--dir", dir} + args);
    if (!p.waitForStarted(5000))
        return r;
    // qWaitFor runs the event loop, so the readyRead slot fires and stamps lines while the test
    // waits. On a timeout, r is returned with exitCode -1.
    if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, timeoutMs)) {
        p.kill();
        p.waitForFinished(3000);
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Seconds of a row's TIME column ("+1.5,,..." gives 1.5).
double rowSeconds(const QString &row)
{
    // A first field with no number gives 0.
    return row.section(QLatin1Char(','), 0, 0).toDouble();
}

// The recording's lines as the file holds them (Windows-1252, CR LF).
QStringList fileLines(const QString &path)
{
    QString text;
    QString error;
    // If the file cannot be read, the result is an empty list, so any comparison with the expected
    // lines fails.
    if (!calorvue::readText1252(path, &text, &error))
        return {};
    return calorvue::splitCrLfLines(text);
}

// Sixteen channel fields, each '+', four digits, a dot and one digit, followed by a comma, as in
// "+0021.0,". A row therefore ends with a comma.
const QString kRow = QStringLiteral("(\\+\\d{4}\\.\\d,){16}");

} // namespace

class TestE2eRecord : public QObject
{
    Q_OBJECT
private slots:
    void recordsACompleteCsv()
    {
        TempProgramFolder dir;
        QVERIFY(dir.write("dati/offset.tcr", offsetFile(0.5f)));
        SimProcess sim;
        QVERIFY(sim.start(dir.dir.path()));
        // Period code 1 records every 0.5 s, as the CAMPIONAMENTO line and the times +0, +0.5, +1,
        // +1.5 below show.
        const RecordRun r = record(dir.dir.path(), {"--port", "1", "--period", "1", "--cycles", "4"});
        QCOMPARE(r.exitCode, 0);

        // Standard error holds the path of the CSV the program wrote.
        const QString path = r.err.trimmed();
        QVERIFY2(path.startsWith(dir.path("dati/logfiles/SY_")) && path.endsWith(".csv"), qPrintable(r.err));
        const QStringList lines = fileLines(path);
        QCOMPARE(r.out, lines); // every line printed as it was written
        // Eight header lines (six fields, a blank line and the heading), four rows, then a blank
        // line and ORA FINE.
        QCOMPARE(lines.size(), 8 + 4 + 2);
        QVERIFY(QRegularExpression("^DATA,\\[\\d\\d \\d\\d \\d{4}\\]$").match(lines[0]).hasMatch());
        QVERIFY(QRegularExpression("^ORA INIZIO,\\[\\d\\d\\.\\d\\d\\.\\d\\d\\]$").match(lines[1]).hasMatch());
        QCOMPARE(lines[2], QStringLiteral("OPERATORE,[]"));
        QCOMPARE(lines[3], QStringLiteral("APPARECCHIATURA,[]"));
        QCOMPARE(lines[4], QStringLiteral("CONFIGURAZIONE,[(nessuna)]"));
        QCOMPARE(lines[5], QStringLiteral("CAMPIONAMENTO,[500 msec.]"));
        QCOMPARE(lines[6], QString());
        QString heading = QStringLiteral("TIME [sec],,");
        for (int ch = 1; ch <= 16; ++ch)
            heading += QStringLiteral("[TC%1 \u00B0C],").arg(ch, 2, 10, QLatin1Char('0'));
        QCOMPARE(lines[7], heading);
        const QStringList times{"+0", "+0.5", "+1", "+1.5"};
        for (int i = 0; i < 4; ++i) {
            // The escape is needed because '+' and '.' in the times are regex metacharacters.
            const QRegularExpression row("^" + QRegularExpression::escape(times[i]) + ",," + kRow + "$");
            QVERIFY2(row.match(lines[8 + i]).hasMatch(), qPrintable(lines[8 + i]));
            // The simulated wafer is near room temperature at the start.
            const double t1 = lines[8 + i].split(',')[2].toDouble();
            QVERIFY2(t1 > 15 && t1 < 60, qPrintable(lines[8 + i]));
        }
        QCOMPARE(lines[12], QString());
        QVERIFY(QRegularExpression("^ORA FINE,\\[\\d\\d\\.\\d\\d\\.\\d\\d\\]$").match(lines[13]).hasMatch());
    }

    // Short bad fields at 0.5 s keep the last good value; the session goes on.
    void toleratedFaultsKeepRecording()
    {
        TempProgramFolder dir;
        QVERIFY(dir.write("dati/offset.tcr", offsetFile(0)));
        SimProcess sim;
        QVERIFY(sim.start(dir.dir.path(), {"--nan", "3:2:1", "--split", "3:10", "--trailing", "xyz"}));
        const RecordRun r = record(dir.dir.path(), {"--port", "1", "--period", "1", "--cycles", "5"});
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = fileLines(r.err.trimmed());
        QCOMPARE(lines.size(), 8 + 5 + 2);
        // Channel 3 repeats its first value in cycles 2 and 3.
        const QString first = lines[8].split(',')[4];
        QCOMPARE(lines[9].split(',')[4], first);
        QCOMPARE(lines[10].split(',')[4], first);
    }

    void exitStatuses_data()
    {
        QTest::addColumn<bool>("offsets");
        QTest::addColumn<QStringList>("simFaults"); // empty: no simulator
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("footer");
        // QStringList{""} still starts the simulator, with no faults, because only an empty list
        // means no simulator. Exit codes by row: 1 for bad usage, 2 for missing offsets or
        // configuration, 3 for port or instrument search, 4 for a communication error during the
        // session.
        QTest::newRow("no offsets") << false << QStringList{""} << QStringList{"--port", "1"} << 2
                                    << "Il file degli offset non" << false;
        QTest::newRow("unknown configuration")
            << true << QStringList{""} << QStringList{"--port", "1", "--config", "NOPE"} << 2
            << "La configurazione selezionata non esiste" << false;
        QTest::newRow("no port") << true << QStringList() << QStringList{"--port", "/nonexistent/tty"} << 3
                                 << "Impossibile aprire la porta di comunicazione /nonexistent/tty" << false;
        QTest::newRow("silent instrument")
            << true << QStringList{"--late", "1500"} << QStringList{"--port", "1"} << 3
            << "Il dispositivo Termodisco non" << false;
        QTest::newRow("board silent")
            << true << QStringList{"--silent-board", "2"} << QStringList{"--port", "1", "--period", "1"} << 4
            << "Errore di comunicazione con lo strumento di misura!\n\n1." << true;
        QTest::newRow("missing field")
            << true << QStringList{"--fields", "7:1"} << QStringList{"--port", "1", "--period", "1"} << 4
            << "Errore di comunicazione" << true;
        QTest::newRow("bad usage") << true << QStringList{""} << QStringList{"--period", "10"} << 1
                                   << "--period" << false;
    }
    void exitStatuses()
    {
        QFETCH(bool, offsets);
        QFETCH(QStringList, simFaults);
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(bool, footer);
        TempProgramFolder dir;
        if (offsets)
            QVERIFY(dir.write("dati/offset.tcr", offsetFile(0)));
        SimProcess sim;
        if (!simFaults.isEmpty()) {
            // Removes the "" placeholder, so the simulator starts with no options.
            simFaults.removeAll(QString());
            QVERIFY(sim.start(dir.dir.path(), simFaults));
        }
        const RecordRun r = record(dir.dir.path(), args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Messages on standard error are separated by LF only.
        QVERIFY2(!r.err.contains(QLatin1Char('\r')), qPrintable(r.err));
        if (footer) {
            // Rows that need the footer must have at least the eight header lines plus the blank
            // line and ORA FINE.
            QVERIFY(r.out.size() >= 10);
            QVERIFY(r.out.last().startsWith(QStringLiteral("ORA FINE,[")));
            // The row of the failing cycle keeps its sixteen columns.
            const QString last = r.out[r.out.size() - 3];
            // 19 fields: TIME, the empty field, sixteen channels, and the empty piece after the
            // trailing comma.
            QCOMPARE(last.split(',').size(), 19);
        }
    }

    void sigtermEndsWithTheFooter()
    {
        TempProgramFolder dir;
        QVERIFY(dir.write("dati/offset.tcr", offsetFile(0)));
        SimProcess sim;
        QVERIFY(sim.start(dir.dir.path()));
        // SIGTERM goes after two printed rows, within a 10 s budget. The expected result is a
        // normal exit 0 with the footer written.
        const RecordRun r = record(dir.dir.path(), {"--port", "1", "--period", "1"}, 10000, 2);
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = fileLines(r.err.trimmed());
        QVERIFY(lines.size() >= 8 + 2 + 2);
        QVERIFY(lines.last().startsWith(QStringLiteral("ORA FINE,[")));
        QCOMPARE(r.out, lines);
    }

    void secondsLimitEndsTheSession()
    {
        TempProgramFolder dir;
        QVERIFY(dir.write("dati/offset.tcr", offsetFile(0)));
        SimProcess sim;
        QVERIFY(sim.start(dir.dir.path()));
        QElapsedTimer t;
        t.start();
        // Period code 2 is 1 s, so a 3.5 s limit records rows at +0 and +1 before the session
        // ends.
        const RecordRun r = record(dir.dir.path(), {"--port", "1", "--period", "2", "--seconds", "3.5"});
        QCOMPARE(r.exitCode, 0);
        // The limit ends the session well before the 20 s timeout would.
        QVERIFY(t.elapsed() < 7000);
        const QStringList lines = fileLines(r.err.trimmed());
        QCOMPARE(lines.size(), 8 + 2 + 2); // the readings at 2 s and 3 s (the one at once is not recorded)
        QVERIFY(lines[8].startsWith(QStringLiteral("+0,,")));
        QVERIFY(lines[9].startsWith(QStringLiteral("+1,,")));
        QVERIFY(lines.last().startsWith(QStringLiteral("ORA FINE,[")));
    }

    // The TIME column's steps are the real intervals between the readings: at
    // periods of 1 s and more the first reading comes at once and the second
    // two periods later, so the recording starts with the second. At 0,5 s
    // every interval is one period from the start.
    void timeColumnTellsTheRealIntervals_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<double>("periodS");
        QTest::addColumn<qint64>("firstRowAfterMs"); // from the header's last line, at least
        // firstRowAfterMs leaves slack under the expected gap: 400 ms under the 0.5 s period, and
        // 1800 ms under the two 1 s periods before the first recorded reading.
        QTest::newRow("0,5 s") << "1" << 0.5 << qint64(400);
        QTest::newRow("1 s") << "2" << 1.0 << qint64(1800);
    }
    void timeColumnTellsTheRealIntervals()
    {
        QFETCH(QString, period);
        QFETCH(double, periodS);
        QFETCH(qint64, firstRowAfterMs);
        TempProgramFolder dir;
        QVERIFY(dir.write("dati/offset.tcr", offsetFile(0)));
        SimProcess sim;
        QVERIFY(sim.start(dir.dir.path()));
        const TimedRun r = recordTimed(dir.dir.path(), {"--port", "1", "--period", period, "--cycles", "3"});
        QCOMPARE(r.exitCode, 0);
        // Three cycles give three rows between the eight header lines and the two footer lines.
        QCOMPARE(r.lines.size(), 8 + 3 + 2); // --cycles counts recorded rows
        QCOMPARE(r.lines, fileLines(r.err.trimmed()));
        // The header is written before the first cycle, which runs at once at 1 s and more.
        QVERIFY2(r.arrivals[8] - r.arrivals[7] >= firstRowAfterMs,
                 qPrintable(QString::number(r.arrivals[8] - r.arrivals[7])));
        // The TIME values are exact multiples of the period, for example 0, 0.5 and 1 at 0.5 s, so
        // a plain equality check holds.
        for (int i = 8; i < 11; ++i)
            QCOMPARE(rowSeconds(r.lines[i]), (i - 8) * periodS);
        for (int i = 9; i < 11; ++i) {
            // The step shown in the TIME column in ms, compared below with the gap between the
            // rows' arrival times, within 300 ms.
            const qint64 shown = qRound64((rowSeconds(r.lines[i]) - rowSeconds(r.lines[i - 1])) * 1000);
            const qint64 real = r.arrivals[i] - r.arrivals[i - 1];
            QVERIFY2(qAbs(real - shown) < 300,
                     qPrintable(
                         QStringLiteral("row %1: %2 ms shown, %3 ms real").arg(i - 7).arg(shown).arg(real)));
        }
    }

    // `calorvue-record | head -n 3`: the reader goes after three lines; the
    // recording still gets every row and its footer, and the status is 0.
    void closedStandardOutputKeepsTheRecording()
    {
        TempProgramFolder dir;
        QVERIFY(dir.write("dati/offset.tcr", offsetFile(0)));
        SimProcess sim;
        QVERIFY(sim.start(dir.dir.path()));
        QProcess p;
        // In bash -c, $0 is the program path and "$@" the remaining arguments. head stops reading
        // after three lines, and PIPESTATUS[0] is calorvue-record's own status, echoed to standard
        // error after its path.
        p.start(QStringLiteral("bash"),
                {"-c", "\"$0\" \"$@\" | head -n 3; echo \"exit ${PIPESTATUS[0]}\" >&2",
                 programPath(QStringLiteral("calorvue-record")), "--dir", dir.dir.path(), "--port", "1",
                 "--period", "1", "--cycles", "6"});
        QVERIFY(p.waitForFinished(20000));
        const QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        const QStringList err = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(out.size(), 3);
        // Standard error must hold exactly the recording's path from the program and the "exit N"
        // line.
        QVERIFY2(err.size() == 2, qPrintable(err.join('|')));
        QCOMPARE(err[1], QStringLiteral("exit 0")); // not 141: no SIGPIPE
        const QStringList lines = fileLines(err[0]);
        // The three lines head passed through are the file's first three.
        QCOMPARE(lines.mid(0, 3), out);
        QCOMPARE(lines.size(), 8 + 6 + 2);
        // Rows 8 to 13 are the six cycles, each a full row even after standard output was closed.
        for (int i = 8; i < 14; ++i)
            QVERIFY2(QRegularExpression("^\\+[0-9.]+,," + kRow + "$").match(lines[i]).hasMatch(),
                     qPrintable(lines[i]));
        QVERIFY(lines.last().startsWith(QStringLiteral("ORA FINE,[")));
    }
};

// QTEST_GUILESS_MAIN runs the tests with an event loop but no GUI.
QTEST_GUILESS_MAIN(TestE2eRecord)
#include "test_e2e_record.moc"
