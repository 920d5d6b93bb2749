/*
 * Tests the events file kept beside a recording, both writing it and reading it back.
 * EventsFileWriter creates the file only at its first event, writes the header and then one CR LF
 * line per event in Windows-1252, and has each line on disk when write returns. After a failure it
 * answers Failed once and Dropped from then on. eventLineText gives the text of one line, and
 * parseEventsFile and readEventsFile turn bytes back into events: they keep every whole line
 * before a cut or bad line and add one "Riga N" problem for each such line. The alarm and note
 * helpers build typical events, and fileBytes reads what is on disk.
 */
#include "FileSizeLimit.h"
#include "files/EventsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

// Lets RecordingEvent be a data column; QCOMPARE on two events also relies on its operator==.
Q_DECLARE_METATYPE(calorvue::RecordingEvent)

namespace {

// Builds an Alarm on channel tc under the rule high:*:250 with limit 250, carrying value as its
// reading.
RecordingEvent alarm(double t, int tc, double value)
{
    RecordingEvent e;
    e.t = t;
    e.kind = RecordingEvent::Kind::Alarm;
    e.tc = tc;
    e.rule = QStringLiteral("high:*:250");
    e.value = value;
    e.limit = 250;
    return e;
}

// A Note sets only the time and the text; channel, rule, value and limit stay as
// default-constructed.
RecordingEvent note(double t, const QString &text)
{
    RecordingEvent e;
    e.t = t;
    e.kind = RecordingEvent::Kind::Note;
    e.text = text;
    return e;
}

// Returns the raw bytes of a file. If the file can't be opened it returns the marker <missing>, so
// that any comparison fails visibly.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestEventsFile : public QObject
{
    Q_OBJECT

private slots:
    void pathSitsBesideTheRecording()
    {
        // The events file takes the recording's name with _eventi put before .csv, in the same
        // folder, and this still holds after a _2 suffix.
        QCOMPARE(eventsPathFor(QStringLiteral("dati/logfiles/SY_240305_143207.csv")),
                 QStringLiteral("dati/logfiles/SY_240305_143207_eventi.csv"));
        QCOMPARE(eventsPathFor(QStringLiteral("SY_240305_143207_2.csv")),
                 QStringLiteral("SY_240305_143207_2_eventi.csv"));
        // isEventsFileName tells an events file from a recording by that suffix.
        QVERIFY(isEventsFileName(QStringLiteral("SY_240305_143207_eventi.csv")));
        QVERIFY(!isEventsFileName(QStringLiteral("SY_240305_143207.csv")));
    }

    // The lines exactly as the file holds them: time as the recording's time
    // column, numbers in the recording's form, text quoted where CSV needs it.
    void linesAsWritten_data()
    {
        QTest::addColumn<RecordingEvent>("event");
        QTest::addColumn<QString>("line");

        // The time keeps its own digits with a sign and no padding. The value and the limit get a
        // sign, four integer digits and at least one decimal, so 251.3 becomes +0251.3 and 250
        // becomes +0250.0. The empty text field leaves a trailing comma.
        QTest::newRow("alarm on a channel")
            << alarm(12.5, 3, 251.3) << QStringLiteral("+12.5,ALLARME,3,high:*:250,+0251.3,+0250.0,");
        RecordingEvent wafer;
        wafer.t = 3600;
        wafer.kind = RecordingEvent::Kind::Clear;
        wafer.rule = QStringLiteral("range:*:2,5:0,5");
        wafer.value = 1.95;
        wafer.limit = 2.5;
        // The rule contains commas and is therefore quoted. A channel left unset writes an empty
        // TC field, and 1.95 keeps both of its decimals as +0001.95.
        QTest::newRow("wafer's rule with decimal commas")
            << wafer << QStringLiteral("+3600,RIENTRO,,\"range:*:2,5:0,5\",+0001.95,+0002.5,");
        RecordingEvent low = alarm(0, 16, -12.25);
        low.kind = RecordingEvent::Kind::Alarm;
        low.rule = QStringLiteral("low:16:-10");
        low.limit = -10;
        // A minus sign takes the place of the plus sign before the padding: -12.25 becomes
        // -0012.25 and -10 becomes -0010.0. A time of 0 is written as +0.
        QTest::newRow("negative numbers")
            << low << QStringLiteral("+0,ALLARME,16,low:16:-10,-0012.25,-0010.0,");
        // Quotes are doubled, and the line break is written as CR LF inside the quoted text, so
        // this note spans two lines of the file.
        QTest::newRow("note with comma, quotes and a line break")
            << note(7.25, QStringLiteral("porta \"aperta\", lato A\nriprovo"))
            << QStringLiteral("+7.25,NOTA,,,,,\"porta \"\"aperta\"\", lato A\r\nriprovo\"");
        RecordingEvent lost;
        lost.t = 40;
        lost.kind = RecordingEvent::Kind::LinkLost;
        // An event with no channel, rule, value, limit or text writes six commas after its name.
        QTest::newRow("link lost") << lost << QStringLiteral("+40,COLLEGAMENTO PERSO,,,,,");
    }
    void linesAsWritten()
    {
        QFETCH(RecordingEvent, event);
        QFETCH(QString, line);
        QCOMPARE(eventLineText(event), line);
    }

    // Created only at the first event; header first; Windows-1252 and CR LF;
    // every line on disk when write returns; read back whole.
    void writtenAtTheFirstEventAndReadBack()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString recording = dir.filePath(QStringLiteral("SY_240305_143207.csv"));
        EventsFileWriter writer(recording);
        // Constructing the writer creates nothing: the path is already known, but the file appears
        // only with the first event.
        QVERIFY(!QFile::exists(writer.path()));

        // An alarm, a note that needs quoting and holds a non-ASCII degree sign, and an
        // acknowledgement with no value or limit; all three must read back equal.
        const std::vector<RecordingEvent> events = {
            alarm(10, 3, 251.3),
            note(12, QStringLiteral("cambio ricetta, temperatura \"alta\"\nsecondo rigo: 30\u00B0")),
            [] {
                RecordingEvent e;
                e.t = 14.5;
                e.kind = RecordingEvent::Kind::Acknowledged;
                e.tc = 3;
                e.rule = QStringLiteral("high:*:250");
                return e;
            }(),
        };
        QCOMPARE(writer.write(events[0]), EventsFileWriter::Result::Written);
        QVERIFY(writer.created());
        // On disk before the writer is closed or destroyed.
        QVERIFY(fileBytes(writer.path())
                    .startsWith("TIME "
                                "[sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO\r\n+10,ALLARME,3,high:*:250,+"
                                "0251.3,+0250.0,\r\n"));
        QCOMPARE(writer.write(events[1]), EventsFileWriter::Result::Written);
        QCOMPARE(writer.write(events[2]), EventsFileWriter::Result::Written);
        writer.close();

        const QByteArray bytes = fileBytes(writer.path());
        // The second line of the note ends with the one-byte degree sign, then the note's closing
        // quote and CR LF.
        QVERIFY(bytes.contains("secondo rigo: 30\xB0\"\r\n")); // Windows-1252 degree sign
        QVERIFY(bytes.endsWith("\r\n"));

        // Reading the file back gives the same events in the same order and no problems; the CR LF
        // inside the note comes back as a single line break.
        const EventsFileContents read = readEventsFile(writer.path());
        QVERIFY(read.exists);
        QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(QLatin1Char('\n'))));
        QCOMPARE(read.events.size(), events.size());
        for (std::size_t i = 0; i < events.size(); ++i)
            QCOMPARE(read.events[i], events[i]);
    }

    void noEventsNoFile()
    {
        QTemporaryDir dir;
        const QString recording = dir.filePath(QStringLiteral("SY_240305_143207.csv"));
        {
            EventsFileWriter writer(recording);
            // Closing a writer that never wrote anything leaves no file behind.
            writer.close();
        }
        QVERIFY(!QFile::exists(eventsPathFor(recording)));
        // A missing events file is not a problem: exists is false, with no events and no problems.
        const EventsFileContents read = readEventsFile(eventsPathFor(recording));
        QVERIFY(!read.exists);
        QVERIFY(read.events.empty());
        QVERIFY(read.problems.isEmpty());
    }

    // A file already there is the operator's: it is neither replaced nor
    // appended to, and the failure is said once.
    void neverReplacesAFile()
    {
        QTemporaryDir dir;
        const QString recording = dir.filePath(QStringLiteral("SY_240305_143207.csv"));
        // A file that some other party has already put at the events path.
        QFile existing(eventsPathFor(recording));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("mine\r\n");
        existing.close();

        EventsFileWriter writer(recording);
        // The first event fails and sets errorString. The writer does not try again, so the next
        // event is Dropped without a new error, and the file keeps its six bytes.
        QCOMPARE(writer.write(note(1, QStringLiteral("x"))), EventsFileWriter::Result::Failed);
        QVERIFY(!writer.errorString().isEmpty());
        QCOMPARE(writer.write(note(2, QStringLiteral("y"))), EventsFileWriter::Result::Dropped);
        QCOMPARE(fileBytes(eventsPathFor(recording)), QByteArray("mine\r\n"));
    }

    // A full disk: the failing event is reported, later ones dropped, the
    // lines already written stay readable.
    void writeFailureIsReported()
    {
        QTemporaryDir dir;
        const QString recording = dir.filePath(QStringLiteral("SY_240305_143207.csv"));
        EventsFileWriter writer(recording);
        QCOMPARE(writer.write(alarm(1, 2, 260)), EventsFileWriter::Result::Written);
        const qint64 size = QFileInfo(writer.path()).size();
        {
            // Lets the file grow only 10 bytes past its current size, so the 200-character note
            // cannot be written whole.
            FileSizeLimit limit(rlim_t(size + 10));
            QVERIFY(limit.ok());
            QCOMPARE(writer.write(note(2, QString(200, QLatin1Char('n')))), EventsFileWriter::Result::Failed);
            QVERIFY(!writer.errorString().isEmpty());
        }
        // Once it has failed, the writer stays failed even after the limit is gone, and later
        // events are Dropped.
        QCOMPARE(writer.write(note(3, QStringLiteral("later"))), EventsFileWriter::Result::Dropped);
        const EventsFileContents read = readEventsFile(writer.path());
        // The alarm written before the limit is the only event that reads back.
        QCOMPARE(read.events.size(), std::size_t(1));
        QCOMPARE(read.events[0], alarm(1, 2, 260));
        QCOMPARE(read.problems.size(), 1); // the half-written line
    }

    // A power loss mid-line: what came before is read, the cut line reported.
    void cutFileReadUpToTheCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("events");
        QTest::addColumn<QString>("problem");

        const QByteArray head =
            "TIME [sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO\r\n+1,ALLARME,3,high:3:5,+0006.0,+0005.0,\r\n";
        QTest::newRow("cut inside a quoted note")
            << head + "+2,NOTA,,,,,\"porta ap" << 1 << QStringLiteral("Riga 3: troncata");
        QTest::newRow("cut inside a note's second line")
            << head + "+2,NOTA,,,,,\"porta\r\naperta" << 1 << QStringLiteral("Riga 3: troncata");
        QTest::newRow("cut in a number")
            << head + "+2,RIENTRO,3,high:3:5,+00" << 1 << QStringLiteral("Riga 3: troncata");
        // All seven fields are present but the CR LF is not, and that alone makes the line count
        // as cut.
        QTest::newRow("cut before the line end")
            << head + "+2,TACITATO,3,high:3:5,,," << 1 << QStringLiteral("Riga 3: troncata");
        QTest::newRow("only a cut header")
            << QByteArray("TIME [sec],EVEN") << 0 << QStringLiteral("Riga 1: troncata");
        // An unknown event name is reported and skipped. Reading goes on, so the RIENTRO line
        // after it still counts, which makes two events.
        QTest::newRow("bad line in the middle is skipped")
            << head + "+2,BOH,3,,,,\r\n+3,RIENTRO,3,high:3:5,+0004.0,+0005.0,\r\n"
            << 2 << QStringLiteral("Riga 3: evento sconosciuto");
        // TC 17 is rejected, whereas channel 16 is written in the line-format tests.
        QTest::newRow("channel out of range") << head + "+2,RIENTRO,17,high:3:5,+0004.0,+0005.0,\r\n"
                                              << 1 << QStringLiteral("Riga 3: canale non valido");
        QTest::newRow("missing fields") << head + "+2,RIENTRO,3\r\n"
                                        << 1 << QStringLiteral("Riga 3: attesi 7 campi");
        QTest::newRow("LF line ends read too")
            << QByteArray("TIME [sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO\n+1,NOTA,,,,,ok\n+2,NOTA,,,,,x")
            << 1 << QStringLiteral("Riga 3: troncata");
    }
    void cutFileReadUpToTheCut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, events);
        QFETCH(QString, problem);
        const EventsFileContents read = parseEventsFile(bytes);
        QCOMPARE(int(read.events.size()), events);
        // Each row leaves exactly one problem; startsWith allows more text after the line number
        // and the reason.
        QCOMPARE(read.problems.size(), 1);
        QVERIFY2(read.problems[0].startsWith(problem), qPrintable(read.problems[0]));
    }

    void noteLineNumbersCountItsLineBreaks()
    {
        const QByteArray bytes = "TIME [sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO\r\n"
                                 "+1,NOTA,,,,,\"uno\r\ndue\r\ntre\"\r\n"
                                 "+2,XX,,,,,\r\n";
        const EventsFileContents read = parseEventsFile(bytes);
        QCOMPARE(read.events.size(), std::size_t(1));
        // Each CR LF inside the quoted note comes back as a single line break.
        QCOMPARE(read.events[0].text, QStringLiteral("uno\ndue\ntre"));
        QCOMPARE(read.problems.size(), 1);
        QVERIFY2(read.problems[0].startsWith(QStringLiteral("Riga 5:")), qPrintable(read.problems[0]));
    }
};

// Entry point with a core application and no GUI.
QTEST_GUILESS_MAIN(TestEventsFile)
#include "test_events_file.moc"
