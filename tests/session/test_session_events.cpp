#include "FakeClock.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "core/TextHelpers.h"
#include "files/EventsFile.h"
#include "report/ReportData.h"
#include "session/SessionEvents.h"

#include <QFileInfo>
#include <QTest>

using namespace calorvue;
using namespace calorvue::analysis;
using namespace calorvue::test;

namespace {

AlarmRule rule(const char *text)
{
    QString why;
    const auto r = parseAlarmRule(QString::fromLatin1(text), &why);
    if (!r)
        qFatal("%s", qPrintable(why));
    return *r;
}

// A complete pass at dueMs: channel 1 at hot, the others at 20.0, channel 16 OFF.
PassRecord passAt(qint64 dueMs, double hot, bool channel1Error = false)
{
    PassRecord pass;
    pass.DueOffsetMs = dueMs;
    for (int c = 1; c <= 16; ++c) {
        ChannelOutcome &o = pass.Outcomes[c];
        o.Channel = c;
        if (c == 16) {
            o.Text = QStringLiteral("OFF");
            o.Kind = ChannelOutcome::State::Off;
            continue;
        }
        if (c == 1 && channel1Error) {
            o.Text = QStringLiteral("COMMERR1");
            o.Kind = ChannelOutcome::State::Error;
            continue;
        }
        const double v = c == 1 ? hot : 20.0;
        o.Value = v;
        o.Kind = ChannelOutcome::State::Good;
        o.Text = (v < 0 ? QStringLiteral("-") : QStringLiteral("+")) + ZeroPad(qint64(std::fabs(v)), 4) +
                 QLatin1Char('.') + QString::number(qint64(std::llround(std::fabs(v) * 10)) % 10);
    }
    return pass;
}

// A session as SessionStarter wires it: the row sink, then the events, fed
// complete passes a second apart.
struct Rig
{
    TempProgramFolder tmp;
    FakeClock clock;
    RecordingReporter reporter;
    SessionState session;
    CsvRecording recording{tmp.folder, clock, reporter};
    RecordingSink rows{recording, session, reporter};
    SessionEvents events{recording, rows};
    QStringList problems;
    std::vector<std::vector<AlarmChange>> changes;
    qint64 dueMs = 0;

    explicit Rig(std::vector<AlarmRule> rules)
    {
        events.setRules(std::move(rules));
        events.setProblemHandler([this](const QString &t) { problems << t; });
        events.setChangeObserver([this](const std::vector<AlarmChange> &c) { changes.push_back(c); });
        rows.sessionStarted(1000);
        events.sessionStarted(1000);
    }
    void pass(double hot, bool error = false)
    {
        dueMs += 1000;
        const PassRecord p = passAt(dueMs, hot, error);
        rows.passEnded(p);
        events.passEnded(p);
    }
    bool startRecording()
    {
        AppSettings s;
        if (!recording.OpenRecording(s))
            return false;
        rows.restart();
        session.IsRecording = true;
        return true;
    }
    void stopRecording()
    {
        recording.CloseRecording();
        session.IsRecording = false;
    }
    EventsFileContents eventsRead() const { return readEventsFile(eventsPathFor(recording.path())); }
};

QStringList summary(const EventsFileContents &c)
{
    QStringList out;
    for (const RecordingEvent &e : c.events)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(e.t)
                   .arg(eventKindText(e.kind))
                   .arg(e.tc.value_or(0))
                   .arg(e.value.value_or(0));
    return out;
}

} // namespace

class TestSessionEvents : public QObject
{
    Q_OBJECT

private slots:
    // The run of the hot channel: an alarm already on at the first row, its
    // acknowledgement, a note, its end and a second alarm, each with the time
    // of its row.
    void hotChannelRecorded()
    {
        Rig rig({rule("high:*:100")});
        rig.pass(90);
        rig.pass(105); // on before the recording starts
        QCOMPARE(rig.changes.back().size(), std::size_t(1));
        QVERIFY(rig.events.alarms().anyUnacknowledged());
        QVERIFY(rig.startRecording());
        rig.pass(106); // row +0
        rig.pass(107); // row +1
        QCOMPARE(rig.events.acknowledge().size(), std::size_t(1));
        QVERIFY(rig.events.note(QStringLiteral("porta aperta, \"lato A\"\nchiusa subito")));
        rig.pass(99);        // row +2: ends
        rig.pass(101, true); // row +3: an error neither triggers nor clears
        rig.pass(102);       // row +4: begins again
        rig.stopRecording();

        const EventsFileContents read = rig.eventsRead();
        QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(';')));
        QCOMPARE(summary(read), (QStringList{"0 ALLARME 1 106", "1 TACITATO 1 0", "1 NOTA 0 0",
                                             "2 RIENTRO 1 99", "4 ALLARME 1 102"}));
        QCOMPARE(read.events[0].rule, QStringLiteral("high:*:100"));
        QCOMPARE(read.events[0].limit, std::optional<double>(100));
        QCOMPARE(read.events[2].text, QStringLiteral("porta aperta, \"lato A\"\nchiusa subito"));
        QVERIFY(rig.problems.isEmpty());
    }

    // A heat-up with a hot channel, recorded with its alarms, acknowledged and
    // noted: the spans the events file holds, those the live engine judged
    // (counted from the recording's first row) and those the report's alarm
    // evaluation finds over the recording are the same.
    void liveSpansAreTheReportsSpans()
    {
        const std::vector<AlarmRule> rules{rule("high:*:100"), rule("range:*:80:5")};
        Rig rig(rules);
        rig.pass(90);
        rig.pass(105); // both on before the recording starts
        QVERIFY(rig.startRecording());
        const double recordingStart = double(rig.dueMs + 1000) / 1000.0; // its first row's session time
        for (double v : {106.0, 107.0})
            rig.pass(v);
        QCOMPARE(rig.events.acknowledge().size(), std::size_t(2));
        QVERIFY(rig.events.note(QStringLiteral("porta aperta")));
        rig.pass(99);        // high ends; the range (79) stays above 75
        rig.pass(101, true); // channel 1 in error: the range of the rest is 0, so it ends
        for (double v : {102.0, 103.0, 110.0, 94.0}) // both begin again, then both end
            rig.pass(v);
        rig.stopRecording();

        // The events file: each begin and end at its row, the acknowledgement and the note.
        const EventsFileContents read = rig.eventsRead();
        QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(';')));
        QCOMPARE(summary(read),
                 (QStringList{"0 ALLARME 1 106", "0 ALLARME 0 86", "1 TACITATO 1 0", "1 TACITATO 0 0",
                              "1 NOTA 0 0", "2 RIENTRO 1 99", "3 RIENTRO 0 0", "4 ALLARME 1 102",
                              "4 ALLARME 0 82", "7 RIENTRO 1 94", "7 RIENTRO 0 74"}));
        QStringList fromFile;
        for (const RecordingEvent &e : read.events) {
            if (e.kind == RecordingEvent::Kind::Alarm || e.kind == RecordingEvent::Kind::Clear)
                fromFile << QStringLiteral("%1 %2 %3 %4")
                                .arg(e.rule)
                                .arg(e.tc.value_or(0))
                                .arg(e.kind == RecordingEvent::Kind::Alarm ? "da" : "a")
                                .arg(e.t);
        }

        // The live engine's spans, counted from the recording's first row.
        QStringList live;
        for (const AlarmSpan &a : rig.events.alarms().spans()) {
            QVERIFY(a.end.has_value());
            const QString who = rules[std::size_t(a.rule)].text + QStringLiteral(" %1").arg(a.tc.value_or(0));
            live << who + QStringLiteral(" da %1").arg(std::max(a.begin, recordingStart) - recordingStart)
                 << who + QStringLiteral(" a %1").arg(*a.end - recordingStart);
        }

        // The report's evaluation over the recording.
        report::ReportData data;
        QString why;
        QVERIFY2(report::analyseRecordingFile(rig.recording.path(), AnalysisOptions{}, report::KeepRows{},
                                              &data, &why, rules),
                 qPrintable(why));
        QStringList reported;
        for (const AlarmSpan &a : data.alarms) {
            QVERIFY(a.end.has_value());
            const QString who = rules[std::size_t(a.rule)].text + QStringLiteral(" %1").arg(a.tc.value_or(0));
            reported << who + QStringLiteral(" da %1").arg(a.begin)
                     << who + QStringLiteral(" a %1").arg(*a.end);
        }
        QCOMPARE(data.alarms.size(), std::size_t(4));
        fromFile.sort();
        live.sort();
        reported.sort();
        QCOMPARE(reported, fromFile);
        QCOMPARE(live, fromFile);
        // The peaks of the spans judged wholly within the recording agree too.
        const auto liveSpans = rig.events.alarms().spans();
        QCOMPARE(data.alarms.back().peak, liveSpans.back().peak);
    }

    // The recording's own file is the same, byte for byte, with events or without.
    void recordingUnchangedByEvents()
    {
        QByteArray withEvents, without;
        for (bool alarms : {true, false}) {
            Rig rig(alarms ? std::vector<AlarmRule>{rule("high:*:100"), rule("range:*:5")}
                           : std::vector<AlarmRule>{});
            QVERIFY(rig.startRecording());
            for (double v : {20.0, 150.0, 151.0, 20.0, 150.0})
                rig.pass(v);
            if (alarms) {
                rig.events.acknowledge();
                rig.events.note(QStringLiteral("nota"));
            }
            rig.pass(20);
            rig.stopRecording();
            QFile f(rig.recording.path());
            QVERIFY(f.open(QIODevice::ReadOnly));
            (alarms ? withEvents : without) = f.readAll();
            QCOMPARE(QFileInfo::exists(eventsPathFor(rig.recording.path())), alarms);
        }
        QVERIFY(withEvents.size() > 500);
        QCOMPARE(withEvents, without);
    }

    // Alarms judged while not recording leave no file; a note then is refused.
    void noRecordingNoFile()
    {
        Rig rig({rule("high:*:100")});
        rig.pass(150);
        QVERIFY(rig.events.alarms().anyOn());
        QVERIFY(!rig.events.note(QStringLiteral("x")));
        rig.events.acknowledge();
        QVERIFY(rig.events.eventsPath().isEmpty());
        QCOMPARE(QDir(rig.tmp.path(QStringLiteral("dati/logfiles"))).entryList(QDir::Files), QStringList());
    }

    // COLLEGAMENTO PERSO at the last row before the loss, RIPRISTINATO at the first after.
    void linkLostAndFound()
    {
        Rig rig({});
        QVERIFY(rig.startRecording());
        rig.pass(20);
        rig.pass(20);
        rig.events.linkLost();
        rig.dueMs += 5000; // the gap
        rig.events.linkFound();
        rig.pass(20);
        rig.stopRecording();
        QCOMPARE(summary(rig.eventsRead()),
                 (QStringList{"1 COLLEGAMENTO PERSO 0 0", "7 COLLEGAMENTO RIPRISTINATO 0 0"}));
    }

    // An events file that cannot be written is said once; the rows go on.
    void writeFailureSaidOnceRecordingGoesOn()
    {
        Rig rig({rule("high:*:100")});
        QVERIFY(rig.startRecording());
        QVERIFY(rig.tmp.write(QStringLiteral("dati/logfiles/") +
                                  QFileInfo(eventsPathFor(rig.recording.path())).fileName(),
                              "non mio"));
        rig.pass(20);
        rig.pass(150);
        rig.events.note(QStringLiteral("x"));
        rig.pass(20);
        rig.stopRecording();
        QCOMPARE(rig.problems.size(), 1);
        QVERIFY2(rig.problems[0].contains(QStringLiteral("_eventi.csv")), qPrintable(rig.problems[0]));
        QVERIFY2(rig.problems[0].contains(QStringLiteral("La registrazione continua")),
                 qPrintable(rig.problems[0]));
        QCOMPARE(rig.rows.rowsWritten(), qint64(3));
        QVERIFY(rig.reporter.texts.isEmpty());
        QCOMPARE(rig.tmp.read(QStringLiteral("dati/logfiles/") +
                              QFileInfo(eventsPathFor(rig.recording.path())).fileName()),
                 QByteArray("non mio"));
    }

    // A second recording of the session gets its own events file.
    void eachRecordingItsOwnFile()
    {
        Rig rig({rule("high:*:100")});
        QVERIFY(rig.startRecording());
        rig.pass(150);
        rig.stopRecording();
        const QString first = eventsPathFor(rig.recording.path());
        rig.clock.advance(2000);
        rig.pass(150);
        QVERIFY(rig.startRecording());
        rig.pass(150);
        rig.pass(20);
        rig.stopRecording();
        QVERIFY(eventsPathFor(rig.recording.path()) != first);
        QCOMPARE(summary(readEventsFile(first)), QStringList{"0 ALLARME 1 150"});
        QCOMPARE(summary(rig.eventsRead()), (QStringList{"0 ALLARME 1 150", "1 RIENTRO 1 20"}));
    }
};

QTEST_GUILESS_MAIN(TestSessionEvents)
#include "test_session_events.moc"
