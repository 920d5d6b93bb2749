#pragma once
#include "analysis/AnalysisResult.h"
#include "analysis/RecordingReader.h"
#include "analysis/RowFigures.h"

#include <QString>
#include <optional>
#include <vector>

namespace calorvue::report {

// Everything a report says about one recording; the JSON and the PDF and
// picture writers all take it.
struct ReportData
{
    QString fileName;
    analysis::RecordingHeader header;
    bool complete = false;
    std::vector<analysis::BadLine> badLines;
    qint64 badLineCount = 0;
    analysis::AnalysisResult result;

    struct RowEntry
    {
        double t = 0;
        analysis::RowFigures figures;
    };
    bool perRowAsked = false;
    std::vector<RowEntry> perRow; // whole recording, only when asked for

    struct Reference
    {
        QString fileName;
        analysis::RecordingHeader header;
        analysis::ReferenceComparison comparison;
    };
    std::optional<Reference> reference;
};

// Reads a recording and analyses it in one pass. False (with *why) when the
// file is not a recording.
bool analyseRecordingFile(const QString &path, const analysis::AnalysisOptions &options, bool keepPerRow,
                          ReportData *data, QString *why);

} // namespace calorvue::report
