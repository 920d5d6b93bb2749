#pragma once
#include "analysis/AlarmEngine.h"
#include "analysis/AnalysisResult.h"
#include "analysis/Calibration.h"
#include "analysis/RecordingReader.h"
#include "analysis/RowFigures.h"
#include "files/EventsFile.h"
#include "report/RunDetails.h"
#include "trend/TrendSeries.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace calorvue::report {

// Everything a report says about one recording; the JSON and the PDF and
// picture writers all take it.
struct ReportData
{
    QString fileName;
    analysis::AnalysisOptions options; // what the figures were asked with
    analysis::RecordingHeader header;
    RunDetails details; // what the operator said of the run, for the header
    bool complete = false;
    std::vector<analysis::BadLine> badLines;
    qint64 badLineCount = 0;
    analysis::AnalysisResult result;

    // One row's figures, for the JSON's per_row (read again, row by row, when
    // the JSON is written: see forEachRowFigures()).
    struct RowEntry
    {
        double t = 0;
        analysis::RowFigures figures;
    };

    struct Reference
    {
        QString fileName;
        analysis::RecordingHeader header;
        analysis::WindowInfo window; // the reference's own window, by the same rule
        analysis::ReferenceComparison comparison;
    };
    std::optional<Reference> reference;

    // The alarm rules judged over the rows (--alarm) and the alarms they gave.
    std::vector<analysis::AlarmRule> alarmRules;
    std::vector<analysis::AlarmSpan> alarms;
    // The recording's events file, when there is one, and what could not be read of it.
    std::vector<RecordingEvent> events;
    QStringList eventProblems;

    // The offsets a soak gives (--calibrate), when the offsets in force are known.
    std::optional<analysis::Calibration> calibration;

    // Every row's valid values, for the whole-session chart; only when asked for.
    bool seriesKept = false;
    TrendSeries series;
};

// What to keep of the rows besides the figures.
struct KeepRows
{
    bool series = false; // each row's values (the chart)
};

// Reads a recording and analyses it in one pass, judging the alarm rules
// over the same rows. False (with *why) when the file is not a recording
// (what is not a regular file included).
bool analyseRecordingFile(const QString &path, const analysis::AnalysisOptions &options, KeepRows keep,
                          ReportData *data, QString *why,
                          const std::vector<analysis::AlarmRule> &alarms = {});

// The events file beside the recording into data (none: no events).
void readRecordingEvents(const QString &recordingPath, ReportData *data);

// Reads the recording again and hands each of its first `rows` rows' figures
// to each, one at a time (the file may have grown since it was analysed).
// False (with *why) when it can no longer be read.
bool forEachRowFigures(const QString &path, qint64 rows,
                       const std::function<void(const ReportData::RowEntry &)> &each, QString *why);

} // namespace calorvue::report
