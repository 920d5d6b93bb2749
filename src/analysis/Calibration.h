#pragma once
#include "analysis/AnalysisResult.h"
#include "analysis/RecordingReader.h"
#include "core/OneBased.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace calorvue::analysis {

// The offset file holds offsets from -99.9 to 99.9 °C.
inline constexpr double kMaxOffset = 99.9;
// A channel whose values in the window span more than this is not soaked steadily.
inline constexpr double kMaxSoakSpan = 1.0;

// Why a calibration must not be written: one channel and what is wrong with it.
struct CalibrationProblem
{
    enum class Kind {
        NotSteady,  // value: the channel's span in the window
        OutOfRange, // value: the new offset
        NoValues,   // no channel has a value in the window (tc 0)
    };
    Kind kind = Kind::NoValues;
    int tc = 0;
    double value = 0;
    bool operator==(const CalibrationProblem &) const = default;
};

// The offsets a soak at a known uniform temperature gives. The recording's
// values already hold the offsets in force while it was made, so each new
// offset is the one in force plus the channel's correction.
struct Calibration
{
    double referenceC = 0;
    ChannelTable<double> offsetsInForce;
    ChannelTable<OptDouble> means;       // the window's channel means
    ChannelTable<OptDouble> spans;       // max − min of each channel in the window
    ChannelTable<OptDouble> corrections; // T − mean
    ChannelTable<OptDouble> offsets;     // in force + correction, to 0.01 °C; null without a mean
    OptDouble maxAbsCorrection;
    std::optional<int> maxAbsCorrectionTc; // lowest channel number on a tie
    std::vector<CalibrationProblem> problems;

    bool canWrite() const { return problems.empty(); }
    // What the offset file gets: the new offset, or the one in force for a
    // channel without a mean.
    ChannelTable<double> offsetsToWrite() const;
};

// The calibration from an analysis of the soak (its window and channel means)
// at reference temperature t against the offsets in force when it was made.
Calibration calibrate(const AnalysisResult &soak, double t, const ChannelTable<double> &offsetsInForce);

// x rounded to 0.01 (half away from zero), allowing the figures' 1e-9 °C so
// that a half that double arithmetic misses by a few bits still rounds away.
double roundToHundredths(double x);

// A problem in words, for the page and standard error.
QString calibrationProblemText(const CalibrationProblem &p);

// When a recording started by its header (DATA "dd MM yyyy", ORA INIZIO
// "hh.mm.ss", local time); invalid when they do not read.
QDateTime recordingStartTime(const RecordingHeader &header);

} // namespace calorvue::analysis
