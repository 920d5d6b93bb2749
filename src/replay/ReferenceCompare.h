#pragma once
#include "analysis/AnalysisOptions.h"
#include "analysis/AnalysisResult.h"
#include "analysis/AnalysisRow.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace calorvue {

class RecordingSource;

// Which moment of the two runs is put at the same place on the time axis.
// With a recipe: the first row where the mean of the valid values crosses
// the setpoint minus the band (a run that starts above the setpoint, a
// cooling, crosses the setpoint plus the band). Without a recipe, or when
// either run never crosses: their first rows.
struct ReferenceAlignment
{
    enum class On { Start, Crossing };
    On on = On::Start;
    double recordingS = 0; // that moment in the recording
    double referenceS = 0; // and in the reference
    double levelC = 0;     // the mean crossed (setpoint ∓ band), with On::Crossing
    // Added to a reference time to draw it on the recording's time axis.
    qint64 offsetMs() const;
    bool operator==(const ReferenceAlignment &) const = default;
};

// The first row whose mean crosses the recipe's edge, as above: its t and
// the edge (setpoint − band when heating, setpoint + band when cooling).
struct RecipeCrossing
{
    double t = 0;
    double levelC = 0;
};
std::optional<RecipeCrossing> crossingTime(const std::vector<analysis::AnalysisRow> &rows,
                                           const analysis::Recipe &recipe);
ReferenceAlignment alignReference(const std::vector<analysis::AnalysisRow> &recording,
                                  const std::vector<analysis::AnalysisRow> &reference,
                                  const std::optional<analysis::Recipe> &recipe);

// A recording against a reference, both analysed with the same options (so
// each gets its own window by the same rule): the per-channel differences of
// their window means, the alignment for the chart, and how their headers
// differ where it matters for the comparison (sampling period, configuration).
struct RecordingComparison
{
    analysis::AnalysisResult recording;
    analysis::AnalysisResult reference;
    analysis::ReferenceComparison diff;
    ReferenceAlignment alignment;
    QStringList headerDifferences;
};
RecordingComparison compareRecordings(const RecordingSource &recording, const RecordingSource &reference,
                                      const analysis::AnalysisOptions &options);

} // namespace calorvue
