#pragma once
#include "analysis/RecordingReader.h"
#include "core/ReadingSink.h"

#include <QDateTime>
#include <QString>
#include <vector>

class QIODevice;

namespace calorvue {

// A recording file as a source of the pipeline: its rows become passes, with
// the texts as recorded, so that every sink a live session feeds can be fed
// from the file. The file is opened read-only and read once, whole, into a
// compact form (the rows' cells, about 170 bytes a row); the passes are made
// when they are handed out. A recording that is damaged further on keeps the
// rows read before and after the damaged lines, and says which lines were
// left out and why.
class RecordingSource : public ReadingSource
{
public:
    // False, with *why, when the file cannot be opened or is not a recording.
    bool open(const QString &path, QString *why);
    bool read(QIODevice *device, QString *why);

    const QString &path() const { return m_path; }
    const analysis::RecordingHeader &header() const { return m_recording.header; }
    bool complete() const { return m_recording.complete(); }
    int rowCount() const { return int(m_recording.rows.size()); }
    const analysis::RecordedRow &row(int index) const { return m_recording.rows[std::size_t(index)]; }
    double rowTimeS(int index) const { return row(index).row.t; }
    std::vector<analysis::AnalysisRow> analysisRows() const;

    // The lines left out (or kept with a cell that is no reading), the first
    // RecordingReader::kMaxBadLinesKept of them, and how many there were.
    const std::vector<analysis::BadLine> &badLines() const { return m_recording.badLines; }
    qint64 badLineCount() const { return m_recording.badLineCount; }
    // What the device said when reading stopped early; empty otherwise.
    const QString &readError() const { return m_readError; }
    // For the program's error box: the first damaged line with its number
    // and reason, how many more there are, and that the rows read can still
    // be replayed. Empty when the file was read clean.
    QString problemText() const;

    // The wall-clock time the session started (header DATA and ORA INIZIO);
    // invalid when the header does not say.
    QDateTime startTime() const { return m_start; }

    // The row as a pass: the sixteen outcomes with their recorded texts, Good
    // for a reading, Off for "OFF", Error for an error code or any other
    // text; its time since the start; its wall-clock time when known.
    PassRecord pass(int index) const;
    // Hands a row to every sink, or to one: each channel in order, then the pass.
    void emitRow(int index) const;
    static void emitPassTo(ReadingSink &sink, const PassRecord &pass);

private:
    bool readFrom(QIODevice *device, QString *why);

    QString m_path;
    analysis::Recording m_recording;
    QString m_readError;
    QDateTime m_start;
};

} // namespace calorvue
