#pragma once
#include "report/ReportData.h"

#include <QByteArray>
#include <functional>

namespace calorvue::report {

// Hands each row's figures to the function given, in the recording's order;
// false (with *why) when the rows could not be read.
using PerRowRows =
    std::function<bool(const std::function<void(const ReportData::RowEntry &)> &each, QString *why)>;

// The report as one JSON object (UTF-8, ending in a line feed), to out in
// pieces. With perRow its "per_row" array follows, each piece a few hundred
// rows, so that a long recording's rows are never all held at once; false
// (with *why) when perRow failed, the object then left unfinished.
bool writeReportJson(const ReportData &data, const std::function<void(const QByteArray &)> &out,
                     const PerRowRows &perRow, QString *why);

// The report as one JSON object, without "per_row".
QByteArray reportJson(const ReportData &data);

} // namespace calorvue::report
