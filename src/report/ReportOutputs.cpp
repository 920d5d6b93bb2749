#include "report/ReportOutputs.h"

namespace calorvue::report {

QString optionName(OutputKind kind)
{
    switch (kind) {
    case OutputKind::Pdf:
        return QStringLiteral("--pdf");
    case OutputKind::ChartPng:
        return QStringLiteral("--chart-png");
    case OutputKind::MapPng:
        break;
    }
    return QStringLiteral("--map-png");
}

std::unique_ptr<ReportWriter> makeReportWriter(OutputKind)
{
    // The PDF and the pictures are not made yet: the caller reports it and
    // ends with the usage status after the JSON.
    return nullptr;
}

} // namespace calorvue::report
