#pragma once
#include "report/ReportData.h"

#include <QByteArray>

namespace calorvue::report {

// The report as one JSON object (UTF-8, ending in a line feed).
QByteArray reportJson(const ReportData &data);

} // namespace calorvue::report
