#pragma once
#include "analysis/AlarmRule.h"
#include "analysis/AnalysisOptions.h"
#include "report/RunDetails.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace calorvue::report {

// Exit statuses of calorvue-report.
enum ReportExit {
    ExitReport = 0, // report made; verdict pass or no verdict
    ExitUsage = 1,  // bad command line, or an output asked for could not be made
    ExitNotRecording = 2,
    ExitVerdictFail = 3,
};

struct ReportOptions
{
    analysis::AnalysisOptions analysis;
    QString recording;
    QString reference;
    std::optional<QString> config; // --config NAME
    QString dir;                   // --dir DIR; empty: from the recording's place
    bool perRow = false;
    bool quiet = false;
    QString pdf, chartPng, mapPng;
    std::vector<analysis::AlarmRule> alarms; // --alarm RULE, in the order given
    std::optional<double> calibrate;         // --calibrate T: the soak's reference temperature
    QString offsets;                         // --offsets FILE: the offsets in force during the soak
    QString writeOffsets;                    // --write-offsets FILE: where the new offsets go
    RunDetails details;                      // --wafer, --station, --lot, --comment: for the PDF's header
};

QString reportUsage();

// Parses the arguments (without the program name). On false, *message says why
// (or holds the help text when *helpOnly is set).
bool parseReportOptions(const QStringList &args, ReportOptions &o, QString *message, bool *helpOnly);

} // namespace calorvue::report
