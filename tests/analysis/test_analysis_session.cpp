// The incremental analysis of a live session against the plain recompute at
// every pass, and against the same session written by the recorder and read
// back from its file in one go.
#include "FakeClock.h"
#include "NaiveAnalysis.h"
#include "RecordingReporter.h"
#include "ResultCompare.h"
#include "SyntheticSession.h"
#include "TempProgramFolder.h"
#include "analysis/RecordingReader.h"
#include "analysis/UniformityAnalysis.h"
#include "files/CsvRecording.h"
#include "files/RecordingSink.h"

#include <QTest>

using namespace calorvue;
using namespace calorvue::analysis;
using namespace calorvue::analysis::test;
using namespace calorvue::test;

Q_DECLARE_METATYPE(calorvue::analysis::AnalysisOptions)

namespace {

// Writes the passes through the program's own recorder; returns the file.
QString recordSession(const TempProgramFolder &tmp, const std::vector<PassRecord> &passes)
{
    FakeClock clock;
    RecordingReporter reporter;
    CsvRecording rec(tmp.folder, clock, reporter);
    AppSettings settings;
    settings.Operator = QStringLiteral("Nicol\u00F2");
    settings.SamplingIndex = 1; // 0.5 s
    if (!rec.OpenRecording(settings))
        return {};
    SessionState session;
    session.IsRecording = true;
    session.SamplingPeriodMs = 500;
    RecordingSink sink(rec, session, reporter);
    bool failed = false;
    sink.setFailureHandler([&failed] { failed = true; });
    for (PassRecord p : passes) {
        // The cycle's nominal times count from one period after the start.
        p.DueOffsetMs += 500;
        sink.passEnded(p);
        if (failed)
            return {};
    }
    return rec.CloseRecording() ? rec.path() : QString();
}

} // namespace

class TestAnalysisSession : public QObject
{
    Q_OBJECT
private slots:
    void incrementalEqualsRecomputeAtEveryPass_data()
    {
        QTest::addColumn<AnalysisOptions>("options");
        QTest::newRow("no recipe") << AnalysisOptions{};
        AnalysisOptions recipe;
        recipe.recipe = Recipe{150, 2, 20};
        recipe.maxRange = 1.5;
        recipe.max3Sigma = 1.2;
        QTest::newRow("recipe reached mid-session") << recipe;
        AnalysisOptions tight = recipe;
        tight.recipe = Recipe{150, 0.9, 5};
        tight.rampWindow = 3;
        QTest::newRow("tight band, short ramp window") << tight;
        AnalysisOptions window = recipe;
        window.from = 30;
        window.to = 120.5;
        QTest::newRow("from/to window") << window;
    }
    void incrementalEqualsRecomputeAtEveryPass()
    {
        QFETCH(AnalysisOptions, options);
        const std::vector<PassRecord> passes = syntheticSession(400);
        UniformityAnalysis live(options);
        std::vector<AnalysisRow> rows;
        bool sawStable = false;
        for (const PassRecord &p : passes) {
            rows.push_back(rowFromPass(p));
            live.add(rows.back());
            const AnalysisResult now = live.result();
            const QString diff = differences(now, naive::analyse(rows, options));
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after %1 passes: ").arg(rows.size()) + diff));
            sawStable = sawStable || (now.transient && now.transient->stableFromS);
        }
        // The cases must reach the states they are about.
        QCOMPARE(sawStable, options.recipe.has_value());
    }

    void liveEqualsTheRecordingReadInOneGo()
    {
        const std::vector<PassRecord> passes = syntheticSession(600);
        AnalysisOptions options;
        options.recipe = Recipe{150, 2, 20};
        options.maxRange = 1.5;
        UniformityAnalysis live(options);
        for (const PassRecord &p : passes)
            live.add(rowFromPass(p));

        TempProgramFolder tmp;
        const QString path = recordSession(tmp, passes);
        QVERIFY(!path.isEmpty());
        const RecordingResult<Recording> rec = readRecordingFile(path);
        QVERIFY2(rec, rec ? "" : qPrintable(rec.error()));
        QVERIFY(rec->complete());
        QVERIFY(rec->badLines.empty());
        QCOMPARE(rec->header.operatorName, QStringLiteral("Nicol\u00F2"));
        QCOMPARE(rec->rows.size(), passes.size());

        std::vector<AnalysisRow> rows;
        for (const RecordedRow &r : rec->rows)
            rows.push_back(r.row);
        const AnalysisResult oneGo = analyseRows(rows, options);
        QVERIFY(oneGo == live.result()); // the same numbers, bit for bit
        QVERIFY(oneGo.transient && oneGo.transient->stableFromS);

        // Each row read back is the pass that was recorded (a held value is
        // recorded as a reading, so it comes back as one).
        for (std::size_t i = 0; i < passes.size(); ++i) {
            const PassRecord back = toPassRecord(rec->rows[i]);
            QCOMPARE(back.DueOffsetMs, passes[i].DueOffsetMs);
            for (int c = 1; c <= kChannelCount; ++c) {
                const ChannelOutcome &o = passes[i].Outcomes[c];
                QCOMPARE(back.Outcomes[c].Text, o.Text);
                QCOMPARE(back.Outcomes[c].Value, o.Value);
                const auto kind =
                    o.Kind == ChannelOutcome::State::HeldLast ? ChannelOutcome::State::Good : o.Kind;
                QCOMPARE(back.Outcomes[c].Kind, kind);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestAnalysisSession)
#include "test_analysis_session.moc"
