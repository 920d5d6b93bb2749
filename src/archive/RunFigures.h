#pragma once
#include "analysis/AnalysisResult.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace calorvue::analysis {
struct RecordingHeader;
}

namespace calorvue::archive {

// The figures a drift chart can follow, each of one run, as the analysis
// computed them; a figure the run does not have (no recipe, no value) is left
// out. channel_offset:N is channel N's window mean minus the uniformity mean.
std::vector<std::pair<QString, double>> runFigures(const analysis::AnalysisResult &result);

// Whether name is a figure of runFigures (channel_offset:1 .. channel_offset:16 included).
bool isFigureName(const QString &name);
// The names, for the help text.
QStringList figureNames();

// A recording's start as ISO 8601 local time ("2026-12-12T10:15:00") from its
// header's DATA "dd MM yyyy" and ORA INIZIO "hh.mm.ss"; empty when they do not read.
QString isoStart(const analysis::RecordingHeader &header);

} // namespace calorvue::archive
