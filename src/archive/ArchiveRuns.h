#pragma once
#include "analysis/AnalysisOptions.h"
#include "archive/Archive.h"
#include "core/OneBased.h"
#include "report/RunDetails.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace calorvue::archive {

// The run details given when recording or importing ("" when not given): the
// report's own, so that a run's report prints what the archive keeps.
using RunDetails = report::RunDetails;

// What became of one file given to import.
struct ImportOutcome
{
    enum class Kind { Imported, Already, Refused, Failed };
    Kind kind = Kind::Refused;
    QString path;   // as given
    QString file;   // its name
    QString sha256; // of its bytes (not for Refused)
    QString equipment, start;
    QString reason; // Refused: why it is not a recording; Failed: what the archive said
};

// Reads, analyses (with options, as calorvue-report does) and archives one
// recording with its events file (files/EventsFile.h: eventsPathFor, when there
// is one), both compressed, in one transaction. The same bytes again add nothing
// (Already); a file that is not a recording is Refused with its reason; an
// archive that refused the write is Failed. offsetsInForce: those the
// recorder read when the recording started (RunOffsets.h); none for a file
// whose offsets nobody knows (an import of files).
ImportOutcome importRecording(Archive &archive, const QString &path, const analysis::AnalysisOptions &options,
                              const RunDetails &details,
                              const std::optional<ChannelTable<double>> &offsetsInForce = std::nullopt);

// The recordings a path stands for: the file itself, or the SY_*.csv files of a
// folder and its subfolders (events files left out), in name order.
QStringList recordingsIn(const QString &path);

// One run as the list shows it.
struct RunSummary
{
    QString file, sha256, start, operatorName, equipment, configuration, path;
    std::optional<qint64> periodMs;
    qint64 rows = 0;
    bool complete = false;
    std::optional<bool> verdictPass;
    std::optional<double> threeSigmaMax, rangeMax;
    RunDetails details;
    std::optional<QString> excluded;
};

struct RunFilter
{
    std::optional<QString> equipment, configuration;
    std::optional<QString> since, until; // YYYY-MM-DD, both days included
    enum class Verdict { Any, Pass, Fail, None };
    Verdict verdict = Verdict::Any;
};

// The runs in start order, then file. std::nullopt with *why on an archive error.
std::optional<std::vector<RunSummary>> listRuns(Archive &archive, const RunFilter &filter, QString *why);

// One page of the list for a table that fetches as it scrolls: at most limit
// runs after the run given (from the first when none), oldest or
// newest first. A keyset page, so each costs the same wherever it begins.
struct RunPageQuery
{
    int limit = 200;
    bool newestFirst = false;
    struct Key
    {
        QString start, file, sha256;
    };
    std::optional<Key> after; // the last run shown
};
std::optional<std::vector<RunSummary>> listRunsPage(Archive &archive, const RunFilter &filter,
                                                    const RunPageQuery &page, QString *why);
// How many runs the filter lets through.
std::optional<qint64> countRuns(Archive &archive, const RunFilter &filter, QString *why);
// The equipments of the archive, and the configurations of one equipment
// (of all when equipment is none), in name order.
std::optional<QStringList> equipmentsOf(Archive &archive, QString *why);
std::optional<QStringList> configurationsOf(Archive &archive, const std::optional<QString> &equipment,
                                            QString *why);
// One run; std::nullopt (and *why empty) when the archive has no such run.
std::optional<RunSummary> findRun(Archive &archive, const QString &sha256, QString *why);

// A run's point of a drift chart.
struct FigurePoint
{
    QString file, start, sha256;
    double value = 0;
};

// The points of a drift chart: the runs of equipment (and configuration) that
// have the figure and are not excluded, from the baseline start on, in start
// order then file. The baseline start is baselineFrom's run when given, else
// the run kept as the equipment's new baseline, else the first run.
// std::nullopt with *why when the archive failed or baselineFrom is unknown.
std::optional<std::vector<FigurePoint>>
figureSeries(Archive &archive, const QString &equipment, const std::optional<QString> &configuration,
             const QString &figure, const std::optional<QString> &baselineFrom, QString *why);

// The same points handed to each as they are read, without their runs'
// SHA-256: for a caller that keeps less than a FigurePoint of each (ten
// thousand points of calorvue-archive spc). False with *why as above.
bool forEachFigurePoint(
    Archive &archive, const QString &equipment, const std::optional<QString> &configuration,
    const QString &figure, const std::optional<QString> &baselineFrom, QString *why,
    const std::function<void(const QString &file, const QString &start, double value)> &each);

// The run the equipment's drift charts start from (after maintenance); none
// clears it. False with *why (an unknown run, an archive error).
bool setBaseline(Archive &archive, const QString &equipment, const std::optional<QString> &sha256,
                 QString *why);
std::optional<QString> baselineOf(Archive &archive, const QString &equipment, QString *why);

// Leaves a run out of the drift charts with a reason, or (reason none) takes
// it back. False with *why; an unknown run says so.
bool setExcluded(Archive &archive, const QString &sha256, const std::optional<QString> &reason, QString *why);
bool setDetails(Archive &archive, const QString &sha256, const RunDetails &details, QString *why);
// Removes a run's entry and its kept bytes (never a recording file).
bool deleteRun(Archive &archive, const QString &sha256, QString *why);

// A kept file of a run: the recording ("recording") or its events ("events").
struct KeptFile
{
    QString kind, name;
    QByteArray bytes;
};
// The run's kept files, uncompressed and checked (the recording against its
// SHA-256). std::nullopt with *why when the run is unknown or the bytes are damaged.
std::optional<std::vector<KeptFile>> keptFiles(Archive &archive, const QString &sha256, QString *why);

// Writes the run's files into folder under their own names. An existing file
// of that name is never replaced: nothing is written then. Returns the paths
// written; std::nullopt with *why.
std::optional<QStringList> exportRun(Archive &archive, const QString &sha256, const QString &folder,
                                     QString *why);

} // namespace calorvue::archive
