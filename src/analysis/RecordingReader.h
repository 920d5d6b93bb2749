#pragma once
#include "analysis/AnalysisRow.h"
#include "core/Readings.h"
#include "core/Result.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace calorvue::analysis {

// The header lines of a recording: DATA, ORA INIZIO, OPERATORE,
// APPARECCHIATURA, CONFIGURAZIONE, CAMPIONAMENTO, and ORA FINE from the footer.
struct RecordingHeader
{
    QString date;  // "05 03 2024"
    QString start; // "14.32.07"
    std::optional<QString> end;
    QString operatorName;
    QString equipment;
    QString configuration;
    std::optional<qint64> periodMs;
    bool operator==(const RecordingHeader &) const = default;
};

// A line that was skipped, or kept with a cell that is not a reading, "OFF"
// or an error code. Lines are counted from 1.
struct BadLine
{
    qint64 line = 0;
    QString reason; // in the program's own Italian, as the report's JSON gives it
    QString shown;  // the reason in the language people read
    bool operator==(const BadLine &) const = default;
};

// Why a recording could not be read, as the window and calorvue-report show
// it after the file's name ("file vuoto", what the device said...).
using RecordingStatus = Result<void, QString>;
template <typename T> using RecordingResult = Result<T, QString>;

// One row kept from the file.
struct RecordedRow
{
    qint64 line = 0;
    AnalysisRow row;
    // Error cells by their text: index of "COMMERR0/1/2" in errorCodes, or the
    // text of a cell that was none of these.
    std::vector<std::pair<int, QString>> oddTexts;
};

// Reads the program's own recordings (Windows-1252, CR LF or LF) line by line
// from a device, in bounded memory: a line is never held beyond 64 KiB, and
// only the first kMaxBadLinesKept bad lines are kept (all are counted).
class RecordingReader
{
public:
    static constexpr qsizetype kMaxLineBytes = qsizetype(64) * 1024;
    static constexpr int kMaxBadLinesKept = 1000;
    static constexpr int kMaxHeaderLines = 32;
    // A row's time beyond this (about 31 years) is not a recording's.
    static constexpr double kMaxTimeS = 1e9;

    explicit RecordingReader(QIODevice *device);

    // Reads the header and the column line, or says why the data is not a
    // recording: no header, or no column line (or the device failed).
    RecordingStatus readHeader();
    // The next row kept; false at the end of the data.
    bool next(RecordedRow *row);

    const RecordingHeader &header() const { return m_header; }
    bool complete() const { return m_header.end.has_value(); }
    const std::vector<BadLine> &badLines() const { return m_badLines; }
    qint64 badLineCount() const { return m_badLineCount; }
    // What the device said when a read failed, empty otherwise.
    QString readError() const { return m_readError; }

private:
    enum class LineStatus { Line, TooLong, End };
    LineStatus nextLine(QByteArray *line);
    bool fill();
    // A bad line: reason is the Italian text (marked for translation), with
    // %1 replaced by arg when arg is given.
    void bad(qint64 line, const char *reason, const QString &arg = QString());
    bool parseRow(const QByteArray &line, RecordedRow *row);

    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    qint64 m_lineNo = 0;
    RecordingHeader m_header;
    std::vector<BadLine> m_badLines;
    qint64 m_badLineCount = 0;
    bool m_afterFooter = false;
    std::optional<double> m_lastT; // the last kept row's time: rows only go forward
    QString m_readError;
};

// The codes the cycle records for a channel that failed more than twice.
inline const char *const kErrorCodes[] = {"COMMERR0", "COMMERR1", "COMMERR2"};

// A whole recording held in memory, for replay and tests.
struct Recording
{
    RecordingHeader header;
    std::vector<RecordedRow> rows;
    std::vector<BadLine> badLines;
    qint64 badLineCount = 0;
    bool complete() const { return header.end.has_value(); }
};
RecordingResult<Recording> readRecordingFile(const QString &path);

// Opens a recording's file to read, or says why not: it cannot be opened or is
// not a regular file (a folder, a device: /dev/zero never ends, a pipe).
RecordingStatus openRecordingFile(const QString &path, QFile &file);

// A row as a pass of the pipeline, so that a recording feeds what a session feeds.
PassRecord toPassRecord(const RecordedRow &row);

} // namespace calorvue::analysis
