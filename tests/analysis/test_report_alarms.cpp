// calorvue-report's alarms and events: rules judged over a recording, the
// events file beside it read into the JSON, and a session recorded with
// alarms by calorvue-record giving the same spans when reported.
#include "../e2e/ProgramRun.h"
#include "RecordingText.h"
#include "TempProgramFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace calorvue;
using namespace calorvue::analysis::test;
using namespace calorvue::test;

namespace {

ProgramRun report(const QStringList &args)
{
    return runProgram(QStringLiteral("calorvue-report"), args);
}

// Channel 2 runs hot from 1 s to 2.5 s; the wafer's range is above 5 from
// 1 s to 2 s; channel 1 is in error at 1.5 s, whose mean is then of two
// channels. Channel 2's deviation holds from 1 s and, with a delay of 0.5 s,
// begins at 1.5 s (6.25 from the mean 106.25) and ends at 2 s (2.67).
const QList<QByteArray> kRows{
    rowLine("0", {"+0100.0", "+0100.0", "+0100.0"}), rowLine("0.5", {"+0100.0", "+0101.0", "+0100.0"}),
    rowLine("1", {"+0100.0", "+0110.0", "+0100.0"}), rowLine("1.5", {"COMMERR1", "+0112.5", "+0100.0"}),
    rowLine("2", {"+0100.0", "+0104.0", "+0100.0"}), rowLine("2.5", {"+0100.0", "+0101.0", "+0100.0"}),
};

QString spansText(const QJsonArray &alarms)
{
    QStringList out;
    for (const QJsonValue &v : alarms) {
        const QJsonObject a = v.toObject();
        out << QStringLiteral("%1 %2 %3..%4 %5")
                   .arg(a["rule"].toString(),
                        a["tc"].isNull() ? QStringLiteral("-") : QString::number(a["tc"].toInt()))
                   .arg(a["begin_s"].toDouble())
                   .arg(a["end_s"].isNull() ? QStringLiteral("on") : QString::number(a["end_s"].toDouble()))
                   .arg(a["peak"].toDouble());
    }
    return out.join(QStringLiteral("; "));
}

} // namespace

class TestReportAlarms : public QObject
{
    Q_OBJECT
    TempProgramFolder m_tmp;
    QString m_file;

private slots:
    void initTestCase()
    {
        QVERIFY(
            m_tmp.write("dati/logfiles/SY_240305_143207.csv", joined(headerLines() + kRows + footerLines())));
        m_file = m_tmp.path("dati/logfiles/SY_240305_143207.csv");
    }

    // Spans in begin order, the wafer's first on a tie; peaks per kind; an
    // alarm still on at the last row has a null end.
    void alarmsJudgedOverTheRecording()
    {
        const ProgramRun r = report({"--alarm", "high:*:105:3", "--alarm", "range:*:5", "--alarm",
                                     "low:3:100,5", "--alarm", "deviation:2:3:0:0,5", m_file});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonObject j = r.json();
        QCOMPARE(
            spansText(j["alarms"].toArray()),
            QStringLiteral("low:3:100,5 3 0..on 100; range:*:5 - 1..2 12.5; high:*:105:3 2 1..2.5 112.5; "
                           "deviation:2:3:0:0,5 2 1.5..2 6.25"));
        QCOMPARE(j["events"].toArray().size(), 0); // no events file: none
    }

    void badRuleIsAUsageError()
    {
        const ProgramRun r = report({"--alarm", "high:*:250", "--alarm", "range:4:3", m_file});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("\u00ABrange:4:3\u00BB")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("range vale per tutta la fetta")), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // The events file beside the recording, cut off in its last line: the
    // events before the cut in the JSON, the cut said on standard error.
    void eventsFileRead()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write("SY_240305_143207.csv", joined(headerLines() + kRows + footerLines())));
        QVERIFY(tmp.write("SY_240305_143207_eventi.csv",
                          "TIME [sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO\r\n"
                          "+1,ALLARME,2,high:*:105,+0110.0,+0105.0,\r\n"
                          "+1.5,NOTA,,,,,\"porta aperta, \"\"lato A\"\"\r\nrichiusa\"\r\n"
                          "+2.5,RIENTRO,2,high:*:105,+0101.0,+0105.0,\r\n"
                          "+2.5,NOTA,,,,,\"cambio ric"));
        const ProgramRun r = report({tmp.path("SY_240305_143207.csv")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QJsonArray events = r.json()["events"].toArray();
        QCOMPARE(events.size(), 3);
        const QJsonObject alarm = events[0].toObject();
        QCOMPARE(alarm["t"].toDouble(), 1.0);
        QCOMPARE(alarm["kind"].toString(), QStringLiteral("ALLARME"));
        QCOMPARE(alarm["tc"].toInt(), 2);
        QCOMPARE(alarm["rule"].toString(), QStringLiteral("high:*:105"));
        QCOMPARE(alarm["value"].toDouble(), 110.0);
        QCOMPARE(alarm["limit"].toDouble(), 105.0);
        QCOMPARE(alarm["text"].toString(), QString());
        const QJsonObject note = events[1].toObject();
        QCOMPARE(note["kind"].toString(), QStringLiteral("NOTA"));
        QVERIFY(note["tc"].isNull());
        QVERIFY(note["value"].isNull());
        QVERIFY(note["limit"].isNull());
        QCOMPARE(note["rule"].toString(), QString());
        QCOMPARE(note["text"].toString(), QStringLiteral("porta aperta, \"lato A\"\nrichiusa"));
        QCOMPARE(events[2].toObject()["kind"].toString(), QStringLiteral("RIENTRO"));
        QVERIFY2(r.err.contains(QStringLiteral("_eventi.csv: Riga 6: troncata")), qPrintable(r.err));
    }

    // With the simulator heating a wafer whose channel 3 reads 60 degrees
    // hot: the alarms calorvue-record wrote as they happened are the spans
    // calorvue-report finds on the same recording.
    void recordedAlarmsMatchTheReport()
    {
        TempProgramFolder dir;
        QByteArray offsets;
        for (int ch = 1; ch <= 16; ++ch)
            offsets += QStringLiteral("%1=%2\r\n")
                           .arg(ch, 2, 10, QLatin1Char('0'))
                           .arg(ch == 3 ? "60.0" : "0.0")
                           .toLatin1();
        QVERIFY(dir.write("dati/offset.tcr", offsets));
        SimProcess sim;
        QVERIFY(sim.start(dir.dir.path(), {"--byte-us", "10"}));
        const QStringList rules = {"high:*:95", "ramp:*:150:20", "range:*:70:5:2"};
        QStringList args = {"--dir", dir.dir.path(), "--port", "1", "--period", "1", "--cycles", "60"};
        for (const QString &rule : rules)
            args << "--alarm" << rule;
        const ProgramRun rec = runProgram(QStringLiteral("calorvue-record"), args);
        QCOMPARE(rec.exitCode, 0);
        const QString path = rec.err.split('\n').value(0).trimmed();
        QVERIFY2(QFileInfo::exists(path), qPrintable(rec.err));
        // Each alarm said on standard error as it happened.
        QVERIFY2(rec.err.contains(QStringLiteral(",ALLARME,3,high:*:95,")), qPrintable(rec.err));

        // The spans as the events file holds them.
        QFile f(path.left(path.size() - 4) + QStringLiteral("_eventi.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList fromFile;
        std::map<QString, QString> open; // rule and channel -> its begin
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("TIME [sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO\r"));
        QStringList begins;
        for (const QByteArray &line : lines.mid(1)) {
            const QList<QByteArray> cells = line.trimmed().split(',');
            if (cells.size() < 4)
                continue;
            const QString t = QString::number(cells[0].toDouble());
            const QString key = QString::fromLatin1(cells[3] + " " + (cells[2].isEmpty() ? "-" : cells[2]));
            if (cells[1] == "ALLARME")
                begins << key + " " + t;
            else if (cells[1] == "RIENTRO")
                begins << key + " ends " + t;
        }
        QVERIFY(!begins.isEmpty());

        QStringList reportArgs;
        for (const QString &rule : rules)
            reportArgs << "--alarm" << rule;
        const ProgramRun r = report(reportArgs << path);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QStringList fromReport;
        for (const QJsonValue &v : r.json()["alarms"].toArray()) {
            const QJsonObject a = v.toObject();
            const QString key = a["rule"].toString() + " " +
                                (a["tc"].isNull() ? QStringLiteral("-") : QString::number(a["tc"].toInt()));
            fromReport << key + " " + QString::number(a["begin_s"].toDouble());
            if (!a["end_s"].isNull())
                fromReport << key + " ends " + QString::number(a["end_s"].toDouble());
        }
        begins.sort();
        fromReport.sort();
        QCOMPARE(fromReport, begins);
        // The events file is in the report too, and nothing was left unread.
        QCOMPARE(r.json()["events"].toArray().size(), qsizetype(begins.size()));
    }
};

QTEST_GUILESS_MAIN(TestReportAlarms)
#include "test_report_alarms.moc"
