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

// The configuration that places the channels on the map, or why there is none
// (a sentence the PDF prints where the map would be).
struct MapConfiguration
{
    std::optional<CfgInfo> cfg;
    QString why;
};

class ReportWriter
{
public:
    virtual ~ReportWriter() = default;
    // Without a configuration the writer leaves the map out (the PDF) or fails
    // (the map picture). The file is written aside and put in place only when
    // complete, so a failed write leaves an existing file as it was. False
    // with *error (the reason, in the program's words) when it was not made.
    virtual bool write(const ReportData &data, const MapConfiguration &map, const QString &path,
                       QString *error) = 0;
    // Whether the writer needs the configuration's map places.
    virtual bool needsMap() const = 0;
    // Whether the writer draws the whole-session chart (the rows' values must be kept).
    virtual bool needsSeries() const = 0;
};

// The writer of one kind of output.
std::unique_ptr<ReportWriter> makeReportWriter(OutputKind kind);

} // namespace calorvue::report
