#pragma once
#include "analysis/RecipeSettings.h"
#include "analysis/UniformityAnalysis.h"

#include <QString>
#include <vector>

namespace calorvue::analysis {

// Where a live session stands against its recipe.
//  None     no recipe and no limit (or no pass with values yet when only the
//           limits are given): nothing to say.
//  Heating  "RISCALDAMENTO": the last pass with values is not all in band;
//           also when the wafer comes down towards the setpoint (a cooling
//           run, or after an overshoot): the text names the phase before the
//           band, whichever side the wafer is on.
//  InBand   "IN BANDA": every pass since the current streak began is all in
//           band, but not yet for the hold time.
//  Stable   "STABILE da mm:ss": in band for at least the hold time (mm:ss is
//           how long, so far), with no limit to judge.
//  Pass/Fail "PASS" / "FAIL: escursione 2,4 °C > 2,0 °C": once stable, the
//           limits judged on the window so far (the stable streak), exactly
//           as the recording would be judged if the session ended at this
//           pass. With limits but no setpoint, the window is the whole session
//           from its first pass with values. A PASS is provisional: a later
//           pass can widen the window's maxima (FAIL) or leave the band (the
//           hold starts again).
enum class RecipeState { None, Heating, InBand, Stable, Pass, Fail };

struct RecipeStatus
{
    RecipeState state = RecipeState::None;
    QString text;    // the status line, numbers in Italian form
    QString summary; // the window's uniformity figures so far, once there is a window to judge
    bool operator==(const RecipeStatus &) const = default;
};

// The status from the figures of the passes so far. inBandNow: the last pass
// with values had them all in band (the analysis' current streak is open).
RecipeStatus recipeStatus(const RecipeSettings &settings, const AnalysisResult &result, bool inBandNow);

// "mm:ss" of a number of seconds (whole seconds, rounded down); minutes go on
// past 59 ("125:03").
QString minutesSeconds(double seconds);

// The live analysis of a session with its recipe status, updated pass by pass
// (O(16) a pass). The session's passes are kept so that a recipe changed in the
// middle of a session is judged over the whole session, as the recording will
// be when analysed in one go with that recipe.
class RecipeMonitor
{
public:
    // Settings with a problem (see settingsProblem) count as no recipe.
    explicit RecipeMonitor(const RecipeSettings &settings = {});

    RowFigures add(const AnalysisRow &row);
    void setSettings(const RecipeSettings &settings); // replays the session's passes
    void restart();                                   // a new session: no passes

    const RecipeSettings &settings() const { return m_settings; }
    const RecipeStatus &status() const { return m_status; }
    const UniformityAnalysis &analysis() const { return m_analysis; }

private:
    void feed(const AnalysisRow &row, RowFigures *figures);

    RecipeSettings m_settings;
    UniformityAnalysis m_analysis;
    std::vector<AnalysisRow> m_rows;
    bool m_inBand = false;
    RecipeStatus m_status;
};

} // namespace calorvue::analysis
