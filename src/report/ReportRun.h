#pragma once
#include "report/ReportOptions.h"
#include "report/ReportOutputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace calorvue::report {

// Something the report has to say besides its JSON: a file that is not a
// recording, an output that could not be made, the map left out.
struct ReportProblem
{
    std::optional<OutputKind> output; // the output it is about, if any
    QString file;                     // the file it is about; empty: the report as a whole
    QString text;                     // the reason, in the program's words
};

// The program folder a recording sits in (<DIR>/dati/logfiles/<file>), whose
// configurations place the map when no --dir is given; empty when it is not
// in such a place.
QString programFolderOf(const QString &recording);

// The report the options ask for: the JSON to out (unless quiet), the files
// written, each problem to problem; returns the exit status. The window and
// the command line both make their reports here, so they give the same numbers.
int makeReport(const ReportOptions &options, const std::function<void(const QByteArray &)> &out,
               const std::function<void(const ReportProblem &)> &problem);

// calorvue-report without its process: the arguments in, the JSON to out,
// messages to err; returns the exit status.
int runReport(const QStringList &args, const std::function<void(const QByteArray &)> &out,
              const std::function<void(const QString &)> &err);

} // namespace calorvue::report
