#pragma once
#include "core/Records.h"
#include "report/ReportData.h"

#include <QString>
#include <memory>
#include <optional>

namespace calorvue::report {

// A file the report can write besides its JSON: the PDF, the whole-session
// chart and the heat map of the window's channel means.
enum class OutputKind { Pdf, ChartPng, MapPng };
QString optionName(OutputKind kind); // "--pdf", ...

class ReportWriter
{
public:
    virtual ~ReportWriter() = default;
    // The map's places come from cfg; without one the writer leaves the map
    // out (the PDF) or fails (the map picture). False with *error when the
    // file could not be made.
    virtual bool write(const ReportData &data, const std::optional<CfgInfo> &cfg, const QString &path,
                       QString *error) = 0;
    // Whether the writer needs the configuration's map places.
    virtual bool needsMap() const = 0;
};

// The writer of one kind of output, or none while that output is not made yet.
std::unique_ptr<ReportWriter> makeReportWriter(OutputKind kind);

} // namespace calorvue::report
