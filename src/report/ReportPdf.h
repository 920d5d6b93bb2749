#pragma once
#include "report/ReportData.h"
#include "report/ReportOutputs.h"

#include <QIODevice>
#include <QString>

namespace calorvue::report {

// Writes the report as a PDF to device (opened for writing): A4, one page when
// it fits. The header's fields, the recipe, the verdict in words and colour
// with each check, the uniformity summary, the channel table, the heat map of
// the window's channel means (or a line saying why it is left out) and the
// whole-session chart with the recipe's band (needs data.series). False with
// *error when the device refused the data.
bool writeReportPdf(const ReportData &data, const MapConfiguration &map, QIODevice *device, QString *error);

} // namespace calorvue::report
