#pragma once
#include "analysis/RecipeSettings.h"
#include "analysis/UniformityAnalysis.h"
#include "core/OneBased.h"

#include <QString>
#include <vector>

namespace calorvue::analysis {

// Where a live session stands against its recipe. The run's direction is
// decided by the session's first pass with values: a heating run when its mean
// is below the setpoint, a cooling run otherwise (as the overshoot's).
//  None      no recipe and no limit (or no pass with values yet when only the
//            limits are given): nothing to say.
//  Heating   "RISCALDAMENTO": every reading of the last pass with values is
//            below the band, on a heating run.
//  Cooling   "RAFFREDDAMENTO": every reading above the band, on a cooling run.
//  AboveBand "SOPRA BANDA": every reading above the band, on a heating run
//            (the wafer went past it).
//  BelowBand "SOTTO BANDA": every reading below the band, on a cooling run.
//  OutOfBand "FUORI BANDA: TC 03 ↑, TC 11 ↓": some readings in band and some
//            out, or out on both sides; the channels out are named, ↑ above
//            the band, ↓ below.
//  InBand    "IN BANDA 0:40 / 1:00": every pass since the current streak
//            began is all in band, for less than the hold time so far (how
//            long / the hold).
//  Stable    "STABILE da 0:07:31 (1:28)": in band for at least the hold time,
//            since the session's time 0:07:31, for 1:28 so far, with no limit
//            to judge.
//  Pass/Fail "CONFORME" / "NON CONFORME: escursione finestra 2,4 °C > 2,0 °C":
//            once stable, the limits judged on the window so far (the stable
//            streak), exactly as the recording would be judged if the session
//            ended at this pass; the figure quoted is the window's, never the
//            last pass's. With limits but no setpoint, the window is the whole
//            session from its first pass with values. A CONFORME is
//            provisional: a later pass can widen the window's maxima or leave
//            the band (the hold starts again).
enum class RecipeState {
    None,
    Heating,
    InBand,
    Stable,
    Pass,
    Fail,
    Cooling,
    AboveBand,
    BelowBand,
    OutOfBand
};

struct RecipeStatus
{
    RecipeState state = RecipeState::None;
    QString text;    // the status line, numbers in Italian form
    QString summary; // the window's uniformity figures so far, once there is a window to judge
    // The state's word(s) that lead the text ("NON CONFORME", "FUORI BANDA"),
    // for a banner that shows them large and the rest under them; empty means
    // the whole text.
    QString headline;
    bool operator==(const RecipeStatus &) const = default;

    // The text after the headline ("TC 03 ↑, TC 11 ↓"), empty when none.
    QString detail() const;
};

// Where each reading of the last pass with values stands against the band.
enum class BandSide : quint8 { None, Below, In, Above };

struct BandPicture
{
    ChannelTable<BandSide> sides{}; // None: no valid reading in that pass
    bool any = false;               // a pass with values was seen
    std::optional<bool> heating;    // the run's direction, from its first pass with values
    OptDouble streakFromS;          // t where the current all-in-band streak began
};

// The status from the figures of the passes so far and where the last pass
// with values stands against the band.
RecipeStatus recipeStatus(const RecipeSettings &settings, const AnalysisResult &result,
                          const BandPicture &band, double hold);

// A time of the session as a clock: "0:07:31" (hours always given).
QString sessionClock(double seconds);
// A duration as "1:28", or "1:02:05" past an hour (whole seconds, rounded down).
QString shortDuration(double seconds);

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
    void judge();

    RecipeSettings m_settings;
    UniformityAnalysis m_analysis;
    std::vector<AnalysisRow> m_rows;
    BandPicture m_band;
    RecipeStatus m_status;
};

} // namespace calorvue::analysis
