#pragma once
#include "analysis/AnalysisOptions.h"
#include "report/RunDetails.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace calorvue {

// What RAPPORTO makes a report of: the recording in replay, the reference it
// is compared with (if any), the program folder for the configuration that
// places the map (empty: the recording's own, as calorvue-report finds it) and
// the figures' options (the recipe UNIFORMITÀ judges by).
struct ReplayReportRequest
{
    QString recording;
    QString reference;
    QString programDir;
    analysis::AnalysisOptions options;
    QString pdfPath;
    report::RunDetails details; // printed in the report's header
};

struct ReplayReportResult
{
    bool jsonWritten = false;
    bool pdfWritten = false;
    QString jsonPath;
    std::optional<bool> pass; // the verdict; none without a check
    QStringList problems;     // what failed, each in the program's words, for the error box
    QStringList notes;        // what the report left out or warns of (the map, another period)
};

// The JSON that goes with a report PDF: the same name, ".json" for ".pdf".
QString reportJsonPath(const QString &pdfPath);

// The name of the report's file (the PDF or its JSON) that would land on the
// recording or the reference, which are never written to; empty when none does.
QString reportInputClash(const ReplayReportRequest &request);

// Makes the report exactly as calorvue-report does with the same recording
// and options: the PDF, and the JSON (which the command line prints) beside
// it. Each file is written aside and put in place only when complete; the
// recording and the reference are never written to.
ReplayReportResult writeReplayReport(const ReplayReportRequest &request);

} // namespace calorvue
