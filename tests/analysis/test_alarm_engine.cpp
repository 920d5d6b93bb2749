/*
 * Tests the alarm engine: the parsing of rule text, the row at which each kind of rule begins and
 * ends, acknowledgement states and channel marks, recorded spans with their peaks, and saving and
 * loading the rules file. Rules are written in their colon-separated text form and parsed by
 * parseAlarmRule. Rows are built by rowOf and fed to AlarmEngine::judge in time order. The begins
 * and ends that judge returns become short strings for comparison. The engine's spans are also
 * checked against naive::alarmSpans, which judges the whole history at once, both on hand-made
 * rows and on random sessions.
 */
#include "NaiveAlarms.h"
#include "analysis/AlarmEngine.h"
#include "analysis/AlarmRulesFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::analysis;

namespace {

// A row at time t with these channel values (NaN: an error cell, missing: OFF).
AnalysisRow rowOf(double t, std::initializer_list<double> values)
{
    AnalysisRow row;
    row.t = t;
    int c = 1;
    for (double v : values) {
        // Values become tenths rounded to the nearest, so 100.1 is stored as 1001 and counts as
        // strictly above a limit of 100; NaN is the only value that becomes an error cell.
        row.cells[c++] = std::isnan(v) ? Cell::error() : Cell::valid(qint32(std::llround(v * 10)));
    }
    return row;
}

// Aborts the whole test run with the parser's reason if the text is refused, so a mistyped rule in
// a test can never pass unnoticed.
AlarmRule rule(const char *text)
{
    QString why;
    const auto r = parseAlarmRule(QString::fromLatin1(text), &why);
    if (!r)
        qFatal("%s", qPrintable(why));
    return *r;
}

// "B3@10" a begin on channel 3 at 10 s, "E0@20" the wafer's end at 20 s.
QStringList changesText(const std::vector<AlarmChange> &changes)
{
    QStringList out;
    // Changes without a channel, which belong to the wafer-wide rules, print as channel 0.
    for (const AlarmChange &c : changes)
        out << QStringLiteral("%1%2@%3")
                   .arg(c.kind == AlarmChange::Kind::Begin ? QLatin1Char('B') : QLatin1Char('E'))
                   .arg(c.tc.value_or(0))
                   .arg(c.t);
    return out;
}

// One engine sees every row in order, so the state carried between rows (hysteresis, delay waits,
// ramp history) takes effect. A row with no change adds nothing to the flat list.
QStringList judgeAll(AlarmEngine &engine, const std::vector<AnalysisRow> &rows)
{
    QStringList out;
    for (const AnalysisRow &row : rows)
        out << changesText(engine.judge(row));
    return out;
}

// The same alarms at the same rows; peaks equal but for the rounding of a
// mean summed another way.
bool sameSpans(const std::vector<AlarmSpan> &got, const std::vector<AlarmSpan> &expected)
{
    // A size mismatch is reported, but the shared prefix is still compared so that the first
    // differing span is printed as well.
    bool same = got.size() == expected.size();
    if (!same)
        qWarning("%zu spans, the definition gives %zu", got.size(), expected.size());
    for (std::size_t k = 0; k < std::min(got.size(), expected.size()); ++k) {
        const AlarmSpan &a = got[k];
        const AlarmSpan &b = expected[k];
        // Rule index, channel, begin and end must match exactly; only the peak is given 1e-9 of
        // slack. An open span prints its end as -1.
        if (a.rule != b.rule || a.tc != b.tc || a.begin != b.begin || a.end != b.end ||
            std::fabs(a.peak - b.peak) > 1e-9) {
            qWarning("span %zu: rule %d tc %d %g..%g peak %g; the definition: rule %d tc %d %g..%g peak %g",
                     k, a.rule, a.tc.value_or(0), a.begin, a.end.value_or(-1), a.peak, b.rule,
                     b.tc.value_or(0), b.begin, b.end.value_or(-1), b.peak);
            same = false;
            break;
        }
    }
    return same;
}

constexpr double kErr = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Lets QTest carry a vector of rows as a column of the beginsAndEnds data table.
Q_DECLARE_METATYPE(std::vector<calorvue::analysis::AnalysisRow>)

class TestAlarmEngine : public QObject
{
    Q_OBJECT

private slots:
    // The channel column uses 0 for "*", meaning every channel. A hysteresis or delay that is left
    // out, or given as an empty field, reads as 0, and a comma is read as a decimal point.
    void parsesRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("hyst");
        QTest::addColumn<double>("delay");
        QTest::newRow("every channel")
            << "high:*:250" << int(AlarmRule::Kind::High) << 0 << 250.0 << 0.0 << 0.0;
        QTest::newRow("one channel, hysteresis")
            << " low:3:20:1 " << int(AlarmRule::Kind::Low) << 3 << 20.0 << 1.0 << 0.0;
        QTest::newRow("decimal commas and delay")
            << "deviation:*:2,5:0,5:30" << int(AlarmRule::Kind::Deviation) << 0 << 2.5 << 0.5 << 30.0;
        QTest::newRow("ramp") << "ramp:16:15.5" << int(AlarmRule::Kind::Ramp) << 16 << 15.5 << 0.0 << 0.0;
        QTest::newRow("range, empty hysteresis")
            << "range:*:4::10" << int(AlarmRule::Kind::Range) << 0 << 4.0 << 0.0 << 10.0;
        QTest::newRow("negative limit")
            << "low:*:-10" << int(AlarmRule::Kind::Low) << 0 << -10.0 << 0.0 << 0.0;
    }
    void parsesRules()
    {
        QFETCH(QString, text);
        QString why;
        const auto r = parseAlarmRule(text, &why);
        QVERIFY2(r, qPrintable(why));
        QTEST(int(r->kind), "kind");
        QTEST(r->channel, "channel");
        QTEST(r->limit, "limit");
        QTEST(r->hyst, "hyst");
        QTEST(r->delay, "delay");
        // The stored text is the input without its surrounding spaces, as the padded "low" row
        // shows.
        QCOMPARE(r->text, text.trimmed());
    }

    // Each expected reason only has to be part of the message. Channel text that is not a number
    // is refused in the same words as 0 and 17, and a range rule must use "*".
    void refusesBadRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("unknown kind") << "hot:*:250"
                                      << "tipo sconosciuto \u00ABhot\u00BB";
        QTest::newRow("channel 0") << "high:0:250"
                                   << "canale \u00AB0\u00BB fuori da 1..16";
        QTest::newRow("channel 17") << "high:17:250"
                                    << "canale \u00AB17\u00BB fuori da 1..16";
        QTest::newRow("channel not a number") << "high:x:250"
                                              << "canale \u00ABx\u00BB fuori da 1..16";
        QTest::newRow("range on one channel") << "range:3:4"
                                              << "range vale per tutta la fetta";
        QTest::newRow("limit missing") << "high:*"
                                       << "LIMITE mancante";
        QTest::newRow("limit empty") << "high:*:"
                                     << "LIMITE mancante";
        QTest::newRow("limit not a number") << "high:*:abc"
                                            << "LIMITE \u00ABabc\u00BB non \u00E8 un numero";
        // An overflowing limit is refused; its message only has to contain the field's name.
        QTest::newRow("limit infinite") << "high:*:1e999"
                                        << "LIMITE";
        QTest::newRow("negative hysteresis") << "high:*:250:-1"
                                             << "ISTERESI negativa";
        QTest::newRow("negative delay") << "high:*:250:0:-5"
                                        << "RITARDO negativo";
        QTest::newRow("delay not a number") << "high:*:250:0:soon"
                                            << "RITARDO \u00ABsoon\u00BB";
        QTest::newRow("too many fields") << "high:*:250:0:0:9"
                                         << "troppi campi";
        QTest::newRow("empty") << "  "
                               << "regola vuota";
    }
    void refusesBadRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        QString said;
        // A refused rule yields no value and leaves its reason in said.
        QVERIFY(!parseAlarmRule(text, &said));
        // The message names the rule and what is wrong with it.
        QVERIFY2(said.contains(QStringLiteral("\u00AB") + text.trimmed() + QStringLiteral("\u00BB")),
                 qPrintable(said));
        QVERIFY2(said.contains(why), qPrintable(said));
    }

    // One bad rule fails the whole list, and the message quotes that rule's text.
    void listOfRulesNamesTheBadOne()
    {
        QString why;
        QVERIFY(!parseAlarmRules({QStringLiteral("high:*:250"), QStringLiteral("low:99:3")}, &why));
        QVERIFY2(why.contains(QStringLiteral("low:99:3")), qPrintable(why));
        // why still holds the earlier failure; only whether the result is present and its size are
        // checked.
        const auto ok = parseAlarmRules({QStringLiteral("high:*:250"), QStringLiteral("range:*:3")}, &why);
        QVERIFY(ok);
        QCOMPARE(ok->size(), std::size_t(2));
    }

    // When each kind of alarm begins and ends, row by row.
    void beginsAndEnds_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<std::vector<AnalysisRow>>("rows");
        QTest::addColumn<QStringList>("changes");

        // The reading 100 itself does not trigger the alarm, so it begins at 100.1. Without
        // hysteresis the alarm ends as soon as the reading is back at 100.
        QTest::newRow("high, no hysteresis: ends at the limit")
            << "high:1:100"
            << std::vector{rowOf(0, {99}), rowOf(1, {100}), rowOf(2, {100.1}), rowOf(3, {101}),
                           rowOf(4, {100})}
            << QStringList{"B1@2", "E1@4"};
        // With hysteresis 2 the alarm stays on through 99 and 98.1 and ends only at 98, the limit
        // minus the hysteresis; 101 then begins it again.
        QTest::newRow("high with hysteresis: stays on until limit - hyst")
            << "high:1:100:2"
            << std::vector{rowOf(0, {101}), rowOf(1, {99}), rowOf(2, {98.1}), rowOf(3, {98}), rowOf(4, {101})}
            << QStringList{"B1@0", "E1@3", "B1@4"};
        // Low mirrors high: 19.9 begins it, 20.9 is still within 20 + 1, and 21 ends it. Channel 1
        // reads 0 throughout but has no rule.
        QTest::newRow("low with hysteresis")
            << "low:2:20:1"
            << std::vector{rowOf(0, {0, 21}), rowOf(1, {0, 19.9}), rowOf(2, {0, 20.9}), rowOf(3, {0, 21})}
            << QStringList{"B2@1", "E2@3"};
        // The wait counts from the first row above the limit, at 0 s. At 9.9 s it has not yet run
        // 10 s; at 10 s it has, so the alarm begins. The end at 11 s is immediate, since the delay
        // applies only to beginning.
        QTest::newRow("delay: held long enough")
            << "high:1:100:0:10"
            << std::vector{rowOf(0, {101}), rowOf(5, {102}), rowOf(9.9, {103}), rowOf(10, {101}),
                           rowOf(11, {90})}
            << QStringList{"B1@10", "E1@11"};
        // The 99 at 6 s restarts the wait. Counted from 8 s, the wait reaches 10 s only at 18 s,
        // so 17 s is still too early.
        QTest::newRow("delay: a row below starts the wait again")
            << "high:1:100:0:10"
            << std::vector{rowOf(0, {101}), rowOf(6, {99}), rowOf(8, {101}), rowOf(17, {101}),
                           rowOf(18, {101})}
            << QStringList{"B1@18"};
        // Error cells at 5 s and 11 s leave the wait that started at 0 s running, so the alarm
        // begins at 10 s. The error during the alarm does not end it; the 50 at 12 s does.
        QTest::newRow("error and off cells neither hold nor break the wait")
            << "high:1:100:0:10"
            << std::vector{rowOf(0, {101}), rowOf(5, {kErr}), rowOf(10, {101}), rowOf(11, {kErr}),
                           rowOf(12, {50})}
            << QStringList{"B1@10", "E1@12"};
        // Neither the error cell nor the empty row at 2 s ends the alarm; only the valid 99 at 3 s
        // does.
        QTest::newRow("an error cell does not clear")
            << "high:1:100"
            << std::vector{rowOf(0, {101}), rowOf(1, {kErr}), AnalysisRow{2, {}}, rowOf(3, {99})}
            << QStringList{"B1@0", "E1@3"};
        // With "*", each channel gets its own alarm with its own begin and end; channel 3 never
        // crosses the limit.
        QTest::newRow("every channel on its own")
            << "high:*:100"
            << std::vector{rowOf(0, {101, 50, 50}), rowOf(1, {101, 101, 50}), rowOf(2, {50, 101, 50}),
                           rowOf(3, {50, 50, 50})}
            << QStringList{"B1@0", "B2@1", "E1@2", "E2@3"};
        QTest::newRow("deviation from the row's mean of valid values")
            // mean 20 (the error cell left out): 26 is 6 away; then mean 21, 24 is 3 away
            << "deviation:*:5" << std::vector{rowOf(0, {17, 17, 26, kErr}), rowOf(1, {20, 19, 24, kErr})}
            << QStringList{"B3@0", "E3@1"};
        // Range is the spread within one row. A spread of 5 begins the alarm, 3.5 is still above 4
        // - 1, and 3 ends it. The empty row at 3 s changes nothing, and the changes carry channel
        // 0.
        QTest::newRow("range of the wafer")
            << "range:*:4:1"
            << std::vector{rowOf(0, {20, 25}), rowOf(1, {20, 23.5}), rowOf(2, {20, 23}), AnalysisRow{3, {}}}
            << QStringList{"B0@0", "E0@2"};
        QTest::newRow("ramp looks back at least 10 s")
            // at 5 s no row is 10 s back; at 10 s: 10 degrees in 10 s = 60 /min; at 15 s: 1 degree in 10 s
            << "ramp:1:30" << std::vector{rowOf(0, {0}),   rowOf(5, {20}),  rowOf(10, {10}),
                                          rowOf(15, {21}), rowOf(20, {11}), rowOf(30, {12})}
            << QStringList{"B1@10", "E1@15"};
        // At 12 s the only row at least 10 s back is the 0 at 0 s: 100 degrees in 12 s is 500
        // /min, so the alarm begins. At 40 s the pair is the 120 at 25 s: 1 degree in 15 s is 4
        // /min, so it ends.
        QTest::newRow("ramp pairs with the latest row far enough back, skipping errors")
            // at 25: latest valid row at least 10 s back is 12 (value 100): 20/13 s = 92 /min
            << "ramp:1:60"
            << std::vector{rowOf(0, {0}), rowOf(12, {100}), rowOf(16, {kErr}), rowOf(25, {120}),
                           rowOf(40, {121})}
            << QStringList{"B1@12", "E1@40"};
    }
    void beginsAndEnds()
    {
        QFETCH(QString, rule);
        QFETCH(std::vector<AnalysisRow>, rows);
        QFETCH(QStringList, changes);
        // The :: prefix reaches the file-scope helper, which the fetched QString named rule hides.
        AlarmEngine engine({::rule(rule.toLatin1().constData())});
        QCOMPARE(judgeAll(engine, rows), changes);
        // The definition, judged over the whole history, agrees.
        QVERIFY(sameSpans(engine.spans(), naive::alarmSpans(rows, engine.rules())));
    }

    void acknowledgedThenCleared()
    {
        AlarmEngine engine({rule("high:*:100"), rule("range:*:30")});
        // Channel 1 at 101 begins high (rule 0). The spread of 101 - 50 = 51 begins range (rule
        // 1), which has no channel.
        engine.judge(rowOf(0, {101, 50, 60}));
        QCOMPARE(engine.state(0, 1), AlarmState::On);
        QCOMPARE(engine.state(0, 2), AlarmState::Off);
        QCOMPARE(engine.state(1, std::nullopt), AlarmState::On);
        QVERIFY(engine.anyUnacknowledged());
        QCOMPARE(engine.channelsAlarmed()[1], true);
        QCOMPARE(engine.channelsAlarmed()[3], false); // the wafer's alarm marks no channel

        // Only alarms that are on and not yet acknowledged are returned, here the channel 1 high
        // and the wafer's range, in that order.
        const auto acked = engine.acknowledgeAll();
        QCOMPARE(acked.size(), std::size_t(2));
        QCOMPARE(acked[0].tc, std::optional<int>(1));
        QCOMPARE(acked[1].tc, std::optional<int>());
        QVERIFY(!engine.anyUnacknowledged());
        QVERIFY(engine.acknowledgeAll().empty()); // nothing left to acknowledge

        // A new alarm while the first stays acknowledged: only it waits.
        engine.judge(rowOf(1, {102, 105, 60}));
        QCOMPARE(engine.state(0, 1), AlarmState::Acknowledged);
        QCOMPARE(engine.state(0, 2), AlarmState::On);
        // Three alarms are on: high on 1 (acknowledged), high on 2, and range at 105 - 60 = 45. An
        // entry carries the current reading, so the first holds 102.
        QCOMPARE(engine.alarmsOn().size(), std::size_t(3));
        QCOMPARE(engine.alarmsOn()[0].value, 102.0);
        // The views' marks: amber for the acknowledged channel, red for the one that waits.
        QCOMPARE(engine.channelAlarms()[1], ChannelAlarm::Acknowledged);
        QCOMPARE(engine.channelAlarms()[2], ChannelAlarm::Waiting);
        QCOMPARE(engine.channelAlarms()[3], ChannelAlarm::None);

        // At 90 on every channel all alarms end. The acknowledged one is reported as Cleared
        // rather than Off, and its channel loses its mark.
        engine.judge(rowOf(2, {90, 90, 90}));
        QCOMPARE(engine.state(0, 1), AlarmState::Cleared);
        QCOMPARE(engine.channelAlarms()[1], ChannelAlarm::None);
        QVERIFY(!engine.anyOn());
        // After it ends it can begin again, and waits for the operator again.
        engine.judge(rowOf(3, {120, 90, 90}));
        // 120 begins it again as On, so it needs a new acknowledgement.
        QCOMPARE(engine.state(0, 1), AlarmState::On);
    }

    // Two alarms on one channel, one acknowledged and one new: the channel is
    // marked as waiting until the new one is acknowledged too.
    void channelMarkedByItsStrongestAlarm()
    {
        AlarmEngine engine({rule("high:1:100"), rule("deviation:*:20")});
        engine.judge(rowOf(0, {101, 90, 90}));
        // The mean of 101, 90 and 90 is about 93.7, so channel 1 is only 7.3 away from it and the
        // deviation rule (index 1) stays off.
        QCOMPARE(engine.state(1, 1), AlarmState::Off);
        engine.acknowledgeAll();
        QCOMPARE(engine.channelAlarms()[1], ChannelAlarm::Acknowledged);
        engine.judge(rowOf(1, {140, 90, 90})); // now 33 from the mean as well
        QCOMPARE(engine.state(1, 1), AlarmState::On);
        QCOMPARE(engine.channelAlarms()[1], ChannelAlarm::Waiting);
        engine.acknowledgeAll();
        QCOMPARE(engine.channelAlarms()[1], ChannelAlarm::Acknowledged);
    }

    void spansCarryTheirPeak()
    {
        // The low rule watches every channel; the high rule watches channel 2 only.
        AlarmEngine engine({rule("low:*:10"), rule("high:2:50")});
        for (const AnalysisRow &r :
             {rowOf(0, {9, 51}), rowOf(1, {5, 70}), rowOf(2, {7, 60}), rowOf(3, {11, 40})})
            engine.judge(r);
        // The 8 at 4 s opens a new low span, which is still open when spans() is read, so its end
        // is nullopt.
        engine.judge(rowOf(4, {8, 40}));
        const auto spans = engine.spans();
        // Each span is given as rule, channel, begin, end, peak. The 11 and the 40 at 3 s close
        // the first two spans.
        QCOMPARE(spans.size(), std::size_t(3));
        QCOMPARE(spans[0], (AlarmSpan{0, 1, 0, 3.0, 5}));  // the lowest reading
        QCOMPARE(spans[1], (AlarmSpan{1, 2, 0, 3.0, 70})); // the highest
        QCOMPARE(spans[2], (AlarmSpan{0, 1, 4, std::nullopt, 8}));
    }

    // Random sessions with gaps, errors and every kind of rule: the engine's
    // spans are those of the definition judged over the whole history.
    void agreesWithTheDefinition()
    {
        // A fixed seed makes every run produce the same 20 sessions.
        QRandomGenerator rng(2112);
        const std::vector<AlarmRule> rules = {
            rule("high:*:105:2:3"), rule("low:*:95:1"), rule("deviation:*:4:1:2"), rule("ramp:*:40:5"),
            rule("range:*:9:2:1"),  rule("high:7:100"), rule("ramp:3:20:0:8"),     rule("low:16:98:0:4"),
        };
        for (int session = 0; session < 20; ++session) {
            std::vector<AnalysisRow> rows;
            double t = 0;
            ChannelTable<double> v;
            v.fill(100);
            for (int i = 0; i < 300; ++i) {
                AnalysisRow row;
                // Steps run from 0.5 to 2 s, with a 12 s gap about one row in 50, so ramp
                // look-backs and delay waits meet gaps.
                t += 0.5 + rng.bounded(4) * 0.5 + (rng.bounded(50) == 0 ? 12 : 0);
                row.t = t;
                for (int c = 1; c <= 16; ++c) {
                    // Each channel wanders by up to ±1.5 degrees a row from 100, so it crosses the
                    // 95 and 105 limits. About one cell in 30 is an error and another one in 30 is
                    // OFF.
                    v[c] += (rng.generateDouble() - 0.5) * 3;
                    const int roll = int(rng.bounded(30));
                    row.cells[c] = roll == 0   ? Cell::error()
                                   : roll == 1 ? Cell::off()
                                               : Cell::valid(qint32(std::llround(v[c] * 10)));
                }
                rows.push_back(row);
            }
            AlarmEngine engine(rules);
            for (const AnalysisRow &row : rows)
                engine.judge(row);
            const auto expected = naive::alarmSpans(rows, rules);
            // More than ten spans shows that the rules actually fire, so agreement with the
            // definition says something.
            QVERIFY(expected.size() > 10); // the session does ring
            QVERIFY(sameSpans(engine.spans(), expected));
            // After reset() the engine has no recorded spans and no alarm on.
            engine.reset();
            QVERIFY(engine.spans().empty());
            QVERIFY(!engine.anyOn());
        }
    }

    void rulesFile()
    {
        QTemporaryDir dir;
        // The folder is a fresh temporary directory, so the rules file is absent at first.
        const ProgramFolder folder(dir.path());
        // No file: no rules, nothing to say.
        AlarmRulesLoad load = loadAlarmRules(folder);
        QVERIFY(load.rules.empty());
        QVERIFY(load.note.isEmpty());

        const std::vector<AlarmRule> rules = {rule("high:*:250"), rule("range:*:4,5:0,5:30")};
        QString error;
        QVERIFY2(saveAlarmRules(folder, rules, &error), qPrintable(error));
        QFile f(dir.filePath(QStringLiteral("allarmi.par")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Rules are written one per line in their own text, with a comma kept as typed and CRLF
        // after every line, including the last.
        QCOMPARE(f.readAll(), QByteArray("high:*:250\r\nrange:*:4,5:0,5:30\r\n"));
        f.close();
        load = loadAlarmRules(folder);
        QVERIFY(load.note.isEmpty());
        // Loading gives back the same rules, compared whole.
        QCOMPARE(load.rules, rules);

        // One bad line: no rules at all, and a note naming the file, line and rule.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("high:*:250\r\n\r\nramp:*:fast\r\n");
        f.close();
        load = loadAlarmRules(folder);
        QVERIFY(load.rules.empty());
        QVERIFY2(load.note.contains(QStringLiteral("allarmi.par")), qPrintable(load.note));
        QVERIFY2(load.note.contains(QStringLiteral("riga 3")), qPrintable(load.note));
        QVERIFY2(load.note.contains(QStringLiteral("ramp:*:fast")), qPrintable(load.note));
    }
};

// Runs the tests with a QCoreApplication instead of a GUI application.
QTEST_GUILESS_MAIN(TestAlarmEngine)
#include "test_alarm_engine.moc"
