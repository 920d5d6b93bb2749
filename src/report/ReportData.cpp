#include "report/ReportData.h"

#include "analysis/UniformityAnalysis.h"

#include <QFile>
#include <QFileInfo>

namespace calorvue::report {

bool analyseRecordingFile(const QString &path, const analysis::AnalysisOptions &options, bool keepPerRow,
                          ReportData *data, QString *why)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        *why = QFileInfo(path).isDir() ? QStringLiteral("\u00E8 una cartella") : file.errorString();
        return false;
    }
    analysis::RecordingReader reader(&file);
    if (!reader.readHeader(why))
        return false;
    analysis::UniformityAnalysis analysis(options);
    analysis::RecordedRow row;
    while (reader.next(&row)) {
        const analysis::RowFigures f = analysis.add(row.row);
        if (keepPerRow)
            data->perRow.push_back({row.row.t, f});
    }
    if (!reader.readError().isEmpty()) {
        *why = reader.readError();
        return false;
    }
    data->perRowAsked = keepPerRow;
    data->fileName = QFileInfo(path).fileName();
    data->header = reader.header();
    data->complete = reader.complete();
    data->badLines = reader.badLines();
    data->badLineCount = reader.badLineCount();
    data->result = analysis.result();
    return true;
}

} // namespace calorvue::report
