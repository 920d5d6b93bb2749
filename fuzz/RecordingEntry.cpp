/*
 * Reads the bytes as a recording from an in-memory buffer, first the header and then row by row.
 * Each row goes into a uniformity analysis, and its figures are checked against the row's valid
 * cells. Each row is also turned into a pass and back to check that the round trip keeps it. After
 * the last row the bad-line list and the final result are checked for order and bounds.
 */
#include "RecordingEntry.h"

#include "analysis/RecordingReader.h"
#include "analysis/UniformityAnalysis.h"

#include <QBuffer>
#include <cmath>

namespace calorvue::fuzz {

using namespace calorvue::analysis;

QString recordingEntry(const QByteArray &bytes)
{
    // The buffer is given a copy of the bytes, since QBuffer takes a non-const byte array.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    RecordingReader reader(&buffer);
    // A refused header passes only when it gives a reason.
    if (const RecordingStatus header = reader.readHeader(); !header)
        return header.error().isEmpty() ? QStringLiteral("refused without a reason") : QString();

    // The count of '\n' plus one is the highest line number a row can have; for "a\nb" it is 2.
    const qint64 lines = bytes.count('\n') + 1;
    AnalysisOptions options;
    options.recipe = Recipe{100, 1, 2};
    options.maxRange = 1;
    options.rampWindow = 1;
    UniformityAnalysis analysis(options);
    RecordedRow row;
    qint64 lastLine = 0;
    qint64 rows = 0;
    while (reader.next(&row)) {
        ++rows;
        // Row line numbers must rise strictly and never pass the last line.
        if (row.line <= lastLine || row.line > lines)
            return QStringLiteral("row line %1 after %2 of %3").arg(row.line).arg(lastLine).arg(lines);
        lastLine = row.line;
        if (!std::isfinite(row.row.t) || row.row.t < 0)
            return QStringLiteral("row time %1").arg(row.row.t);
        const RowFigures f = analysis.add(row.row);
        int valid = 0;
        for (const Cell &c : row.row.cells)
            valid += c.isValid();
        if (f.n != valid)
            return QStringLiteral("n %1 for %2 valid cells").arg(f.n).arg(valid);
        // Each check allows 1e-9 of slack for floating-point rounding.
        if (f.n > 0 && (f.min > f.mean + 1e-9 || f.mean > f.max + 1e-9 || f.range < 0 || f.sigma < 0 ||
                        !std::isfinite(f.sigma) || f.range > 19999.8 + 1e-9 ||
                        std::abs(f.range - (f.max - f.min)) > 1e-9))
            return QStringLiteral("row figures out of order at line %1").arg(row.line);
        const PassRecord pass = toPassRecord(row);
        const AnalysisRow back = rowFromPass(pass);
        // A pass keeps whole milliseconds: only the time may move, by half of one.
        if (back.cells != row.row.cells || (row.row.t < 1e12 && std::abs(back.t - row.row.t) > 0.0005 + 1e-9))
            return QStringLiteral("row of line %1 changed through a pass").arg(row.line);
    }
    qint64 lastBad = 0;
    for (const BadLine &b : reader.badLines()) {
        if (b.line <= lastBad || b.line > lines || b.reason.isEmpty())
            return QStringLiteral("bad line %1 after %2 of %3").arg(b.line).arg(lastBad).arg(lines);
        lastBad = b.line;
    }
    // The kept list may not grow past kMaxBadLinesKept, and the total count may not be smaller
    // than the list.
    if (reader.badLines().size() > std::size_t(RecordingReader::kMaxBadLinesKept) ||
        reader.badLineCount() < qint64(reader.badLines().size()))
        return QStringLiteral("bad line list not bounded");
    const AnalysisResult r = analysis.result();
    if (r.rows != rows || r.window.rows > rows)
        return QStringLiteral("row counts");
    // A channel cannot count more samples and errors together than there are rows, and its mean,
    // when present, must lie between its min and max.
    for (const ChannelSummary &c : r.channels)
        if (c.samples + c.errors > rows || (c.mean && (*c.mean < *c.min - 1e-9 || *c.mean > *c.max + 1e-9)))
            return QStringLiteral("channel summary out of order");
    return QString();
}

} // namespace calorvue::fuzz
