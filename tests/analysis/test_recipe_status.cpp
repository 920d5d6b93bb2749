/*
 * Tests RecipeMonitor, which takes a session one pass at a time through add and keeps a live
 * analysis. After each pass it offers a RecipeStatus holding a state, text, headline, detail and
 * summary. Rows are written as "t: values" strings and turned into pass data by rowText and
 * rowsText. sequence plays whole sessions, checks the text after each pass, and then checks that
 * the live analysis equals analyseRows run on all rows at once with the same options. Other slots
 * cover setSettings replaying the session, restart, and the clock and duration formatters.
 */
#include "RowText.h"
#include "analysis/RecipeStatus.h"

#include <QTest>

using namespace calorvue::analysis;
using namespace calorvue::analysis::test;

Q_DECLARE_METATYPE(calorvue::analysis::RecipeSettings)

namespace {

// Lets rows spell out fields that are not given.
const auto none = std::nullopt;

// The status texts keep a figure and its unit together with a no-break space;
// the expected texts are written with plain ones.
QString plain(const QString &text)
{
    // QChar(0xA0) is the no-break space. Turning it into a plain space lets the expected texts be
    // typed normally.
    return QString(text).replace(QChar(0xA0), QLatin1Char(' '));
}

// Setpoint and band are always given here. Hold and the two limits default to not given.
RecipeSettings recipe(double setpoint, double band, std::optional<double> hold = none,
                      std::optional<double> maxRange = none, std::optional<double> max3Sigma = none)
{
    return RecipeSettings{setpoint, band, hold, maxRange, max3Sigma};
}

} // namespace

class TestRecipeStatus : public QObject
{
    Q_OBJECT
private slots:
    // A session pass by pass: rows "t: values" (see RowText.h) each with the
    // status text expected right after it.
    void sequence_data()
    {
        // Each row of texts is the status text expected right after the row with the same index.
        QTest::addColumn<RecipeSettings>("settings");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("texts");

        // The run's direction comes from the first pass with values: below
        // the setpoint, a heating run; otherwise a cooling run.
        QTest::newRow("heating run: short of the band, past it, in band with the hold's progress")
            << recipe(150, 1, 10) << QStringList{"0: 20 21 22",       "5: 140 141 142",
                                                 "10: 152 153 151.5", "15: 150.5 150.9 149.5",
                                                 "20: 150 150 150",   "25: 150 150.2 149",
                                                 "26: E E E",         "30: 151.2 150 150",
                                                 "35: 150 150 150",   "44: 150 150 150",
                                                 "45: 150 150 150"}
            << QStringList{"RISCALDAMENTO",
                           "RISCALDAMENTO",
                           "SOPRA BANDA",
                           "IN BANDA 0:00 / 0:10",
                           "IN BANDA 0:05 / 0:10",
                           "STABILE da 0:00:15 (0:10)",
                           "STABILE da 0:00:15 (0:11)",
                           "FUORI BANDA: TC 01 ↑",
                           "IN BANDA 0:00 / 0:10",
                           "IN BANDA 0:09 / 0:10",
                           "STABILE da 0:00:35 (0:10)"};
        // Band 127.5 to 132.5. The first pass is below it, so this is a heating run. The second
        // pass has every channel above 132.5, which reads as SOPRA BANDA rather than still
        // heating.
        QTest::newRow("past the band on a heating run: SOPRA BANDA, never RISCALDAMENTO")
            << recipe(130, 2.5, 60)
            << QStringList{"0: 20 21 22 23", "60: 138.8 150.4 145 141", "65: 139 149 144 140"}
            << QStringList{"RISCALDAMENTO", "SOPRA BANDA", "SOPRA BANDA"};
        // The first pass with values is above the band, so this run is cooling.
        QTest::newRow("a session that starts above the band is a cooling run")
            << recipe(130, 2.5, 60) << QStringList{"0: 138.8 150.4 145 141"} << QStringList{"RAFFREDDAMENTO"};
        // Band 98 to 102. 95 and 96 fall past the band on a cooling run, giving SOTTO BANDA. In
        // band from t=10, the 5-second hold is reached at t=15.
        QTest::newRow("cooling run: short of the band from above, past it below, then in band")
            << recipe(100, 2, 5)
            << QStringList{"0: 300 300 OFF", "5: 150 140", "8: 95 96", "10: 101 99", "15: 102 98"}
            << QStringList{"RAFFREDDAMENTO", "RAFFREDDAMENTO", "SOTTO BANDA", "IN BANDA 0:00 / 0:05",
                           "STABILE da 0:00:10 (0:05)"};
        // Channels are numbered by position, counting E. TC 02 at 133 is above 132.5 and TC 11 at
        // 126 is below 127.5. They are listed in channel order, each with its side.
        QTest::newRow("partly in band: the channels out named with their side, settled or not")
            << recipe(130, 2.5, 60)
            << QStringList{"0: 20 20 20", "10: 129 133 130 E 130 130 130 130 130 130 126",
                           "20: 129 133 130 E 130 130 130 130 130 130 126", "30: 120 140 130"}
            << QStringList{"RISCALDAMENTO", "FUORI BANDA: TC 02 ↑, TC 11 ↓", "FUORI BANDA: TC 02 ↑, TC 11 ↓",
                           "FUORI BANDA: TC 01 ↓, TC 02 ↑"};
        // Band 149 to 151. 149 is on the edge and counts as in. With eight channels out, the text
        // groups them by side instead of naming each one.
        QTest::newRow("many channels out: listed by side, each once")
            << recipe(150, 1, 60)
            << QStringList{"0: 20 20", "10: 149 150 152 152 152 152 152 152 148 148 150 150 150 150 150 150",
                           "20: 149 150 152 152 152 152 152 152 152 148 150 150 150 150 150 150"}
            << QStringList{"RISCALDAMENTO", "FUORI BANDA: ↑ TC 03, 04, 05, 06, 07, 08 · ↓ TC 09, 10",
                           "FUORI BANDA: ↑ TC 03, 04, 05, 06, 07, 08, 09 · ↓ TC 10"};
        // 149 and 151 are in band, but 148.9 and 151.1 are not. With hold 0 the streak is stable
        // at once, from t=1. At t=62.5 it has lasted 61.5 s, shown as 1:01.
        QTest::newRow("band edges count as in band; hold 0 is stable at once")
            << recipe(150, 1) << QStringList{"0: 148.9 150", "1: 149 151", "62.5: 149 151", "63: 151.1 150"}
            << QStringList{"FUORI BANDA: TC 01 ↓", "STABILE da 0:00:01 (0:00)", "STABILE da 0:00:01 (1:01)",
                           "FUORI BANDA: TC 01 ↑"};
        // A pass with no values gives no text and sets no direction. Passes of E still move the
        // clock: at t=10 the hold shows 0:05, and at t=20 the stable time is 0:15.
        QTest::newRow("passes without values neither start nor end the streak")
            << recipe(150, 1, 10)
            << QStringList{"0: E OFF", "5: 150 150", "10: E E", "15: 150 E", "20: E OFF"}
            << QStringList{"", "IN BANDA 0:00 / 0:10", "IN BANDA 0:05 / 0:10", "STABILE da 0:00:05 (0:10)",
                           "STABILE da 0:00:05 (0:15)"};
        // Hold 5400 s reads 1:30:00. At t=13003, 13003 s is 3 h 36 min 43 s. Durations under an
        // hour are shown as m:ss.
        QTest::newRow("a long hold and a long stable time read with hours")
            << recipe(150, 1, 5400)
            << QStringList{"0: 150 150", "3600: 150 150", "9000: 150 150", "13003: 150 150"}
            << QStringList{"IN BANDA 0:00 / 1:30:00", "IN BANDA 1:00:00 / 1:30:00",
                           "STABILE da 0:00:00 (2:30:00)", "STABILE da 0:00:00 (3:36:43)"};
        // Band 148 to 152 and a range limit of 2.0. At t=10 the 5-second hold is met, and the
        // window's largest range, 2.0, is not above 2.0. At t=15 a range of 2.5 fails. At t=20 it
        // still fails, because the window keeps its largest figure.
        QTest::newRow("failing range, judged once stable, on the window's figure")
            << recipe(150, 2, 5, 2.0)
            << QStringList{"0: 20 20", "5: 149 151", "10: 149.5 151", "15: 149 151.5", "20: 150 150"}
            << QStringList{"RISCALDAMENTO", "IN BANDA 0:00 / 0:05", "CONFORME",
                           "NON CONFORME: escursione finestra 2,5 °C > 2,0 °C",
                           "NON CONFORME: escursione finestra 2,5 °C > 2,0 °C"};
        // The first pass has a range of 3.0 against a limit of 2.0. The jump to 160 leaves the
        // band and ends that streak. 150 and 151 start a new one, judged on its own range of 1.0.
        QTest::newRow("a new streak is judged afresh")
            << recipe(150, 2, 0, 2.0) << QStringList{"0: 148.5 151.5", "5: 160 160", "10: 150 151"}
            << QStringList{"NON CONFORME: escursione finestra 3,0 °C > 2,0 °C", "RAFFREDDAMENTO", "CONFORME"};
        // The second pass's 3σ goes over the 1.0 limit.
        QTest::newRow("failing 3 sigma")
            << recipe(150, 2, 0, none, 1.0) << QStringList{"0: 150 150.4", "1: 149 151"}
            << QStringList{"CONFORME", "NON CONFORME: 3σ finestra 4,2 °C > 1,0 °C"};
        // 0.21 is written with two decimals rather than rounded to 0,2, which would look equal to
        // the limit.
        QTest::newRow("a failing figure never reads the same as its limit")
            << recipe(150, 2, 0, none, 0.2) << QStringList{"0: 150 150.1"}
            << QStringList{"NON CONFORME: 3σ finestra 0,21 °C > 0,2 °C"};
        // Both limits fail here, and only the escursione is reported.
        QTest::newRow("range checked before 3 sigma")
            << recipe(150, 5, 0, 1.0, 0.5) << QStringList{"0: 148 152"}
            << QStringList{"NON CONFORME: escursione finestra 4,0 °C > 1,0 °C"};
        // With no setpoint, the window is the whole session from its first pass with values. A
        // range of 4.0 seen at t=10 keeps the session failing at t=15.
        QTest::newRow("limits alone judge the whole session")
            << RecipeSettings{none, none, none, 3.0, none}
            << QStringList{"0: E E", "5: 20 22", "10: 20 24", "15: 20 20"}
            << QStringList{"", "CONFORME", "NON CONFORME: escursione finestra 4,0 °C > 3,0 °C",
                           "NON CONFORME: escursione finestra 4,0 °C > 3,0 °C"};
        // No recipe means no status text at all.
        QTest::newRow("no recipe") << RecipeSettings{} << QStringList{"0: 20 22", "5: 150 150"}
                                   << QStringList{"", ""};
        // A band with no setpoint is a problem, so even the range limit is ignored.
        QTest::newRow("settings with a problem count as no recipe")
            << RecipeSettings{none, 1, none, 2, none} << QStringList{"0: 20 22"} << QStringList{""};
    }
    void sequence()
    {
        QFETCH(RecipeSettings, settings);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, texts);
        // Each row must have exactly one expected text.
        QCOMPARE(rows.size(), texts.size());
        RecipeMonitor monitor(settings);
        // Before any pass, the state is None.
        QCOMPARE(monitor.status().state, RecipeState::None);
        for (int i = 0; i < rows.size(); ++i) {
            monitor.add(rowText(rows[i]));
            // The figures keep their unit on the same line: a no-break space.
            const QString text = plain(monitor.status().text);
            QVERIFY2(text == texts[i],
                     qPrintable(QStringLiteral("after %1: got \"%2\"").arg(rows[i], monitor.status().text)));
            const RecipeState state = monitor.status().state;
            // The summary is there exactly when a window is being judged.
            const bool judged =
                state == RecipeState::Stable || state == RecipeState::Pass || state == RecipeState::Fail;
            QCOMPARE(!monitor.status().summary.isEmpty(), judged);
        }
        // Live and in one go give the same figures.
        QCOMPARE(monitor.analysis().result(), analyseRows(rowsText(rows), monitor.settings().options()));
    }

    // The banner shows the headline large and the rest under it.
    void headlineAndDetail()
    {
        RecipeMonitor monitor(recipe(130, 2.5, 60, 2.0));
        // Values count positions including E: TC 02 at 133 is above the band and TC 05 at 126 is
        // below it. The detail is the text after the headline.
        monitor.add(rowText(QStringLiteral("0: 129 133 130 E 126")));
        QCOMPARE(monitor.status().headline, QStringLiteral("FUORI BANDA"));
        QCOMPARE(monitor.status().detail(), QStringLiteral("TC 02 ↑, TC 05 ↓"));
        // In band from t=10 with a 60-second hold, shown as 0:00 / 1:00.
        monitor.add(rowText(QStringLiteral("10: 130 130")));
        QCOMPARE(monitor.status().headline, QStringLiteral("IN BANDA"));
        QCOMPARE(monitor.status().detail(), QStringLiteral("0:00 / 1:00"));
        // At t=70 the hold is met, and a range of 4.0 is over the 2.0 limit.
        monitor.add(rowText(QStringLiteral("70: 128 132")));
        QCOMPARE(monitor.status().headline, QStringLiteral("NON CONFORME"));
        QCOMPARE(monitor.status().detail(), QStringLiteral("escursione finestra 4,0\u00A0°C > 2,0\u00A0°C"));
        // setSettings judges again with a limit of 5.0. The text is then only the headline, so the
        // detail is empty.
        monitor.setSettings(recipe(130, 2.5, 60, 5.0));
        QCOMPARE(monitor.status().text, QStringLiteral("CONFORME"));
        QCOMPARE(monitor.status().detail(), QString());
        // A status built without a headline has no detail: the text is shown whole.
        QCOMPARE((RecipeStatus{RecipeState::Heating, QStringLiteral("RISCALDAMENTO"), {}, {}}).detail(),
                 QString());
    }

    void stateFollowsText()
    {
        // Band 149 to 151, a 5-second hold and a range limit of 1.0.
        RecipeMonitor monitor(recipe(150, 1, 5, 1.0));
        // 152 on both channels gives AboveBand, while one channel out gives OutOfBand. At t=7 a
        // range of 1.0 equals the limit and passes, and at t=8 a range of 1.1 fails.
        const QList<std::pair<QString, RecipeState>> steps{
            {"0: 20 20", RecipeState::Heating},       {"0.5: 152 152", RecipeState::AboveBand},
            {"0.7: 150 152", RecipeState::OutOfBand}, {"1: 150 150", RecipeState::InBand},
            {"6: 150 150.5", RecipeState::Pass},      {"7: 150 151", RecipeState::Pass},
            {"8: 149.9 151", RecipeState::Fail}};
        for (const auto &[row, state] : steps) {
            monitor.add(rowText(row));
            QCOMPARE(monitor.status().state, state);
        }
        // Without a range limit, the stable window is not judged. It has been stable since t=1 and
        // has lasted 7 s at t=8.
        monitor.setSettings(recipe(150, 1, 5));
        QCOMPARE(monitor.status().state, RecipeState::Stable);
        QCOMPARE(monitor.status().text, QStringLiteral("STABILE da 0:00:01 (0:07)"));

        // The first pass is above the band, so the run is cooling. Falling below the band then
        // gives BelowBand.
        RecipeMonitor cooling(recipe(150, 1, 5));
        cooling.add(rowText(QStringLiteral("0: 300 300")));
        QCOMPARE(cooling.status().state, RecipeState::Cooling);
        cooling.add(rowText(QStringLiteral("5: 100 100")));
        QCOMPARE(cooling.status().state, RecipeState::BelowBand);
    }

    void summaryOfTheWindow()
    {
        // With hold 0, the pass at t=90 is both the start and the end of the window. For 150 and
        // 151, σ of 0.71 is √0.5, the n−1 form, and 3σ is 2.12.
        RecipeMonitor monitor(recipe(150, 1, 0));
        monitor.add(rowText(QStringLiteral("0: 140 141")));
        monitor.add(rowText(QStringLiteral("90: 150 151")));
        QCOMPARE(plain(monitor.status().summary),
                 QStringLiteral("Finestra stabile 01:30–01:30 (letture: 1); media 150,50 °C; "
                                "escursione max 1,0 °C (media 1,00 °C); σ max 0,71 °C; 3σ max 2,12 °C; "
                                "±% max 0,33 %; TC più caldo 2, più freddo 1"));
        // The readings count of 3 includes the E pass. The means come from the two passes with
        // values: (150.5 + 150) / 2 = 150.25, and (1.0 + 0.8) / 2 = 0.90.
        monitor.add(rowText(QStringLiteral("95: E E")));
        monitor.add(rowText(QStringLiteral("100: 150.4 149.6")));
        QVERIFY2(plain(monitor.status().summary)
                     .startsWith(QStringLiteral("Finestra stabile 01:30–01:40 (letture: 3); "
                                                "media 150,25 °C; escursione max 1,0 °C (media 0,90 °C)")),
                 qPrintable(plain(monitor.status().summary)));
        QVERIFY2(plain(monitor.status().summary).endsWith(QStringLiteral("TC più caldo 2, più freddo 1")),
                 qPrintable(plain(monitor.status().summary)));

        // Limits alone: the whole session from its first pass.
        RecipeMonitor limits(RecipeSettings{none, none, none, 5.0, none});
        limits.add(rowText(QStringLiteral("0: 20 22")));
        limits.add(rowText(QStringLiteral("2: 30 30")));
        // The mean over every value is (20 + 22 + 30 + 30) / 4 = 25.50.
        QVERIFY2(plain(limits.status().summary)
                     .startsWith(QStringLiteral("Intera sessione 00:00–00:02 (letture: 2); media 25,50 °C")),
                 qPrintable(plain(limits.status().summary)));
    }

    // A recipe changed in the middle of a session judges the whole session,
    // as analysing the recording in one go with that recipe would.
    void changedRecipeReplaysTheSession()
    {
        // With setpoint 100, the passes at t=15 and t=20 are above the band.
        const QStringList rows{"0: 20 20", "5: 99 101", "10: 100 100", "15: 150 150", "20: 150 150.5"};
        RecipeMonitor changed(recipe(100, 1, 5));
        for (const QString &r : rows)
            changed.add(rowText(r));
        QCOMPARE(changed.status().text, QStringLiteral("SOPRA BANDA"));
        const RecipeSettings later = recipe(150, 1, 5, 0.4);
        // setSettings plays the stored rows again under the new recipe. The result must equal a
        // monitor fed the same rows from the start.
        changed.setSettings(later);
        RecipeMonitor fresh(later);
        for (const QString &r : rows)
            fresh.add(rowText(r));
        QCOMPARE(changed.status(), fresh.status());
        // In band from t=15, the hold is met at t=20, where the range of 0.5 is over 0.4.
        QCOMPARE(changed.status().text,
                 QStringLiteral("NON CONFORME: escursione finestra 0,5\u00A0°C > 0,4\u00A0°C"));
        QCOMPARE(changed.analysis().result(), analyseRows(rowsText(rows), later.options()));

        // restart clears the status and the stored rows but keeps the settings: the next pass is
        // judged with the 5-second hold.
        changed.restart();
        QCOMPARE(changed.status(), RecipeStatus{});
        QCOMPARE(changed.analysis().rows(), 0);
        changed.add(rowText(QStringLiteral("0: 150 150")));
        QCOMPARE(changed.status().text, QStringLiteral("IN BANDA 0:00 / 0:05"));
    }

    void clocks_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("duration");
        QTest::newRow("zero") << 0.0 << "0:00:00"
                              << "0:00";
        // 451.9 s is cut down to 451 s, which is 7 min 31 s.
        QTest::newRow("rounded down") << 451.9 << "0:07:31"
                                      << "7:31";
        // A value a hair below a whole second shows as that second, not one less.
        QTest::newRow("a hair short of a minute in doubles") << 60.0 - 1e-12 << "0:01:00"
                                                             << "1:00";
        // Past an hour, the short form shows hours as well.
        QTest::newRow("past an hour") << 3725.0 << "1:02:05"
                                      << "1:02:05";
        // Negative times show as zero.
        QTest::newRow("negative") << -3.0 << "0:00:00"
                                  << "0:00";
    }
    void clocks()
    {
        QFETCH(double, seconds);
        QFETCH(QString, clock);
        QFETCH(QString, duration);
        QCOMPARE(sessionClock(seconds), clock);
        QCOMPARE(shortDuration(seconds), duration);
    }

    void minutesAndSeconds_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "00:00";
        QTest::newRow("rounded down") << 59.9 << "00:59";
        QTest::newRow("a hair short of a minute in doubles") << 60.0 - 1e-12 << "01:00";
        QTest::newRow("minute") << 60.0 << "01:00";
        // Minutes are not carried into hours: 7503.5 s shows as 125 minutes and 3 seconds.
        QTest::newRow("past an hour") << 7503.5 << "125:03";
        QTest::newRow("negative") << -3.0 << "00:00";
        QTest::newRow("absurdly long") << 1e300 << "16666666666:40";
    }
    void minutesAndSeconds()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(minutesSeconds(seconds), text);
    }
};

QTEST_GUILESS_MAIN(TestRecipeStatus)
#include "test_recipe_status.moc"
