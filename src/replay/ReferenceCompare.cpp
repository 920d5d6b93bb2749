/*
 * Compares a recording with a reference run and finds how to line up their time axes. Both are
 * analysed by analyseRows with the same options, and their uniformity results are differenced.
 * With a recipe, both runs are aligned on the first row whose mean reaches the recipe's band edge.
 * Otherwise, or when either run never reaches it, they are aligned on their first rows. Only
 * differences in sampling period and configuration are reported from the headers.
 */
#include "replay/ReferenceCompare.h"

#include "analysis/RowFigures.h"
#include "analysis/UniformityAnalysis.h"
#include "replay/RecordingSource.h"

#include <QCoreApplication>
#include <cmath>

namespace calorvue {

qint64 ReferenceAlignment::offsetMs() const
{
    // llround rounds halves away from zero. For example, recordingS 120.5 and referenceS 100.2
    // give 20300 ms.
    return std::llround((recordingS - referenceS) * 1000.0);
}

std::optional<RecipeCrossing> crossingTime(const std::vector<analysis::AnalysisRow> &rows,
                                           const analysis::Recipe &recipe)
{
    using analysis::kTolerance;
    // The direction is fixed once and is never revisited, even if the mean later turns.
    std::optional<bool> heating; // decided by the first row with values, as the transient figures do
    for (const analysis::AnalysisRow &row : rows) {
        const analysis::RowFigures f = analysis::rowFigures(row);
        if (!f.hasFigures())
            continue;
        if (!heating)
            heating = f.mean < recipe.setpoint;
        // kTolerance widens the test only. The reported level is the bare edge, such as 178 for
        // setpoint 180 heating with band 2.
        if (*heating ? f.mean >= recipe.setpoint - recipe.band - kTolerance
                     : f.mean <= recipe.setpoint + recipe.band + kTolerance)
            return RecipeCrossing{row.t,
                                  *heating ? recipe.setpoint - recipe.band : recipe.setpoint + recipe.band};
    }
    return std::nullopt;
}

ReferenceAlignment alignReference(const std::vector<analysis::AnalysisRow> &recording,
                                  const std::vector<analysis::AnalysisRow> &reference,
                                  const std::optional<analysis::Recipe> &recipe)
{
    ReferenceAlignment a;
    if (recipe) {
        const auto rec = crossingTime(recording, *recipe);
        const auto ref = crossingTime(reference, *recipe);
        // Both runs must cross, or neither is aligned on crossings.
        if (rec && ref) {
            a.on = ReferenceAlignment::On::Crossing;
            a.recordingS = rec->t;
            a.referenceS = ref->t;
            a.levelC = rec->levelC;
            return a;
        }
    }
    // An empty run aligns at time 0.
    a.recordingS = recording.empty() ? 0 : recording.front().t;
    a.referenceS = reference.empty() ? 0 : reference.front().t;
    return a;
}

namespace {
QString periodText(const std::optional<qint64> &ms)
{
    return ms ? QStringLiteral("%1 ms").arg(*ms)
              : QCoreApplication::translate("ReferenceCompare", "non indicato");
}
} // namespace

RecordingComparison compareRecordings(const RecordingSource &recording, const RecordingSource &reference,
                                      const analysis::AnalysisOptions &options)
{
    const std::vector<analysis::AnalysisRow> rec = recording.analysisRows();
    const std::vector<analysis::AnalysisRow> ref = reference.analysisRows();
    RecordingComparison c;
    // Each run is analysed separately, so each gets its own window under the same options.
    c.recording = analysis::analyseRows(rec, options);
    c.reference = analysis::analyseRows(ref, options);
    c.diff = analysis::compareWithReference(c.recording.uniformity, c.reference.uniformity);
    c.alignment = alignReference(rec, ref, options.recipe);
    const analysis::RecordingHeader &a = recording.header();
    const analysis::RecordingHeader &b = reference.header();
    // An absent period on one side and a value on the other count as different and show as "non
    // indicato".
    if (a.periodMs != b.periodMs)
        c.headerDifferences << QCoreApplication::translate(
                                   "ReferenceCompare",
                                   "Campionamento diverso: %1 nella registrazione, %2 nel riferimento")
                                   .arg(periodText(a.periodMs), periodText(b.periodMs));
    if (a.configuration != b.configuration)
        c.headerDifferences << QCoreApplication::translate(
                                   "ReferenceCompare",
                                   "Configurazione diversa: \u00AB%1\u00BB nella registrazione, "
                                   "\u00AB%2\u00BB nel riferimento")
                                   .arg(a.configuration, b.configuration);
    return c;
}

} // namespace calorvue
