#pragma once
#include "analysis/AnalysisResult.h"
#include "analysis/RampTracker.h"
#include "analysis/RowFigures.h"
#include "analysis/WindowAccumulator.h"

#include <vector>

namespace calorvue::analysis {

// Every figure of a session or a recording, fed one pass at a time. Each pass
// costs O(16) and result() O(16), so the live window and a recording read in
// one go get the same numbers from the same code. The figures that depend on
// the rows still to come (stable_from_s, the recipe's window) are kept as the
// current all-in-band streak: its start and its own summary.
class UniformityAnalysis
{
public:
    explicit UniformityAnalysis(AnalysisOptions options = {});

    // Adds the next pass and returns its row figures.
    RowFigures add(const AnalysisRow &row);
    // The figures as if the rows so far were the whole recording.
    AnalysisResult result() const;

    const AnalysisOptions &options() const { return m_options; }
    qint64 rows() const { return m_rows; }

private:
    struct ChannelState
    {
        qint64 samples = 0, errors = 0, offs = 0, sumTenths = 0;
        qint32 minTenths = 0, maxTenths = 0;
    };

    void addRecipeRow(const AnalysisRow &row, const RowFigures &f);
    OptDouble stableFrom() const;
    Transient transient() const;
    Verdict verdict(const UniformitySummary &summary) const;

    AnalysisOptions m_options;
    qint64 m_rows = 0;
    OptDouble m_lastT;
    ChannelTable<ChannelState> m_channels;
    RampTracker m_ramp;
    WindowAccumulator m_whole, m_optionsWindow, m_streakWindow;

    // Recipe state.
    std::optional<bool> m_heating; // decided by the first row with values
    // The lowest and highest row mean: the overshoot is the wafer's, not one
    // thermocouple's (one sitting steadily above the setpoint is a matter of
    // uniformity).
    OptDouble m_lowestMean, m_highestMean;
    OptDouble m_firstInBand, m_allInBand, m_streakStart;
};

// The whole recording in one go.
AnalysisResult analyseRows(const std::vector<AnalysisRow> &rows, const AnalysisOptions &options);

} // namespace calorvue::analysis
