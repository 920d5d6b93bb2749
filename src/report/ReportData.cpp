/*
 * Reads a recording from disk for the reports. One pass feeds each row to the uniformity analysis,
 * to the alarm engine when there are rules, and to the chart series when asked, and then fills
 * ReportData from the reader and the analysis. forEachRowFigures opens the file again and streams
 * each row's figures out without keeping them. readRecordingEvents loads the events file beside
 * the recording.
 */
#include "report/ReportData.h"

#include "analysis/UniformityAnalysis.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace calorvue::report {

namespace {

// A row's valid values as the chart keeps them: NaN where the channel had none.
TrendSeries::PassValues chartValues(const analysis::AnalysisRow &row)
{
    TrendSeries::PassValues values;
    for (int c = 1; c <= TrendSeries::kChannels; ++c)
        values[std::size_t(c - 1)] =
            row.cells[c].isValid() ? row.cells[c].value() : std::numeric_limits<double>::quiet_NaN();
    return values;
}

// The recording opened and its header read, or why not.
analysis::RecordingStatus openWithHeader(const QString &path, QFile &file, analysis::RecordingReader &reader)
{
    if (analysis::RecordingStatus opened = analysis::openRecordingFile(path, file); !opened)
        return opened;
    // The file is opened before the header is tried, so the status returned is that of whichever
    // step failed first.
    return reader.readHeader();
}

} // namespace

bool analyseRecordingFile(const QString &path, const analysis::AnalysisOptions &options, KeepRows keep,
                          ReportData *data, QString *why, const std::vector<analysis::AlarmRule> &alarms)
{
    QFile file;
    analysis::RecordingReader reader(&file);
    if (analysis::RecordingStatus status = openWithHeader(path, file, reader); !status) {
        *why = status.error();
        return false;
    }
    analysis::UniformityAnalysis analysis(options);
    analysis::AlarmEngine engine(alarms);
    analysis::RecordedRow row;
    while (reader.next(&row)) {
        analysis.add(row.row);
        if (!alarms.empty())
            engine.judge(row.row);
        if (keep.series)
            data->series.append(qint64(std::llround(row.row.t * 1000.0)), chartValues(row.row));
    }
    // A read error fails the whole call even after rows were consumed; data->series may by then
    // already hold the rows appended so far.
    if (!reader.readError().isEmpty()) {
        *why = reader.readError();
        return false;
    }
    // The remaining fields are set only on success, after the last row has been read.
    data->seriesKept = keep.series;
    data->options = options;
    data->fileName = QFileInfo(path).fileName();
    data->header = reader.header();
    data->complete = reader.complete();
    data->badLines = reader.badLines();
    data->badLineCount = reader.badLineCount();
    data->result = analysis.result();
    data->alarmRules = alarms;
    data->alarms = engine.spans();
    return true;
}

bool forEachRowFigures(const QString &path, qint64 rows,
                       const std::function<void(const ReportData::RowEntry &)> &each, QString *why)
{
    QFile file;
    analysis::RecordingReader reader(&file);
    if (analysis::RecordingStatus status = openWithHeader(path, file, reader); !status) {
        *why = status.error();
        return false;
    }
    analysis::RecordedRow row;
    // Stops after `rows` rows even if the file has grown since, or earlier when the reader runs
    // out.
    for (qint64 i = 0; i < rows && reader.next(&row); ++i)
        each({row.row.t, analysis::rowFigures(row.row)});
    if (!reader.readError().isEmpty()) {
        *why = reader.readError();
        return false;
    }
    return true;
}

void readRecordingEvents(const QString &recordingPath, ReportData *data)
{
    // The events path is derived from the recording's path; the events and problems read replace
    // whatever data held before.
    EventsFileContents read = readEventsFile(eventsPathFor(recordingPath));
    data->events = std::move(read.events);
    data->eventProblems = std::move(read.problems);
}

} // namespace calorvue::report
