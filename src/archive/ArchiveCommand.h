#pragma once
#include "analysis/AnalysisOptions.h"
#include "archive/ArchiveRuns.h"
#include "archive/ClosedRecording.h"
#include "archive/DriftChart.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace calorvue::archive {

// Exit statuses of calorvue-archive.
enum ArchiveExit {
    ArchiveDone = 0,
    ArchiveUsage = 1,       // bad command line, an unknown run, an output not written
    ArchiveUnavailable = 2, // the archive cannot be opened, is newer, or failed
    ArchiveRuleBroken = 3,  // spc done, and a point breaks a rule
};

struct ArchiveCommandLine
{
    QString db;  // --db URL; empty: the settings' archive, else the default
    QString dir; // --dir DIR; empty: the program's own folder
    QString command;
    // import
    analysis::AnalysisOptions analysis;
    RunDetails details;
    QStringList paths;
    // list
    RunFilter filter;
    // spc
    QString equipment, figure;
    int baseline = 20;
    std::optional<QString> configuration, baselineFrom;
    QString chartPng;
    // exclude, include, delete, export
    QString sha256, reason, folder;
};

QString archiveUsage();

// Parses the arguments (without the program name). On false, *message says why
// (or holds the help text when *helpOnly is set).
bool parseArchiveCommandLine(const QStringList &args, ArchiveCommandLine &c, QString *message,
                             bool *helpOnly);

// Draws a drift chart's picture into a PNG file (spc --chart-png); false with
// *why. Qt Gui's (DriftChartImage.h): the program that draws passes it in, so
// that a command without a picture starts without loading Qt Gui.
using ChartPngWriter = std::function<bool(const DriftChart &chart, const QString &title,
                                          const QStringList &labels, const QString &path, QString *why)>;

// calorvue-archive without its process: the JSON to out (a long answer in
// several pieces, in order), messages to err;
// defaultDir is the program folder when --dir is not given. Returns the exit status.
int runArchive(const QStringList &args, const QString &defaultDir,
               const std::function<void(const QByteArray &)> &out,
               const std::function<void(const QString &)> &err, const ChartPngWriter &writePng = {});

} // namespace calorvue::archive
