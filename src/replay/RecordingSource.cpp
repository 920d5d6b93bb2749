/*
 * Loads a recording file into memory and serves its rows again as passes to the same sinks a live
 * session feeds. open and read both go through readFrom, which reads the header, then every row,
 * and keeps the damaged-line report and any early read error. The header's date and start time
 * give a fixed-offset start used to stamp each pass with a wall-clock time. problemText sums up
 * the damage for an error box.
 */
#include "replay/RecordingSource.h"

#include <QCoreApplication>
#include <QFile>

namespace calorvue {

namespace {
// "05 03 2024" and "14.32.07", as the recording's header writes them.
QDateTime headerStart(const analysis::RecordingHeader &h)
{
    const QDate date = QDate::fromString(h.date.trimmed(), QStringLiteral("dd MM yyyy"));
    const QTime time = QTime::fromString(h.start.trimmed(), QStringLiteral("HH.mm.ss"));
    // Either field missing or malformed gives an invalid QDateTime, and pass() then leaves the
    // wall-clock time unset.
    if (!date.isValid() || !time.isValid())
        return {};
    // The local time's offset at the start, fixed: adding a pass's offset to
    // it is then plain arithmetic, where a local time looks the time zone up
    // for every pass (more than all the rest of making the pass).
    const QDateTime local(date, time);
    return QDateTime(date, time, Qt::OffsetFromUTC, local.offsetFromUtc());
}
} // namespace

bool RecordingSource::open(const QString &path, QString *why)
{
    // Read-only: opening a recording never changes it.
    QFile file;
    // On failure *why holds the opener's message and the source keeps whatever it held before,
    // including its path.
    if (analysis::RecordingStatus opened = analysis::openRecordingFile(path, file); !opened) {
        *why = opened.error();
        return false;
    }
    if (!readFrom(&file, why))
        return false;
    m_path = path;
    return true;
}

bool RecordingSource::read(QIODevice *device, QString *why)
{
    // A recording read from a device has no path, even if the previous one did.
    m_path.clear();
    return readFrom(device, why);
}

bool RecordingSource::readFrom(QIODevice *device, QString *why)
{
    analysis::RecordingReader reader(device);
    // A bad header fails the whole read and leaves the earlier recording in place; damaged rows
    // later on do not fail it.
    if (analysis::RecordingStatus header = reader.readHeader(); !header) {
        *why = header.error();
        return false;
    }
    analysis::Recording rec;
    analysis::RecordedRow row;
    while (reader.next(&row))
        rec.rows.push_back(row);
    // Drops the spare capacity left by push_back growth, since the rows are kept for the source's
    // lifetime.
    rec.rows.shrink_to_fit();
    rec.header = reader.header();
    rec.badLines = reader.badLines();
    rec.badLineCount = reader.badLineCount();
    m_recording = std::move(rec);
    m_readError = reader.readError();
    m_start = headerStart(m_recording.header);
    return true;
}

std::vector<analysis::AnalysisRow> RecordingSource::analysisRows() const
{
    std::vector<analysis::AnalysisRow> rows;
    rows.reserve(m_recording.rows.size());
    for (const analysis::RecordedRow &r : m_recording.rows)
        rows.push_back(r.row);
    return rows;
}

QString RecordingSource::problemText() const
{
    QString text;
    if (!m_readError.isEmpty())
        text = QCoreApplication::translate("RecordingSource", "Lettura interrotta: %1.").arg(m_readError);
    if (!m_recording.badLines.empty()) {
        const analysis::BadLine &first = m_recording.badLines.front();
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text +=
            QCoreApplication::translate("RecordingSource", "Riga %1: %2.").arg(first.line).arg(first.shown);
        const qint64 more = m_recording.badLineCount - 1;
        if (more == 1)
            text += QCoreApplication::translate("RecordingSource", " Un'altra riga danneggiata.");
        else if (more > 1)
            text += QCoreApplication::translate("RecordingSource", " Altre %1 righe danneggiate.").arg(more);
    }
    if (text.isEmpty())
        return text;
    return text + QCoreApplication::translate("RecordingSource", " Le %1 righe lette si possono rivedere.")
                      .arg(rowCount());
}

// index must lie in 0..rowCount()-1; row() indexes the vector without a check.
PassRecord RecordingSource::pass(int index) const
{
    PassRecord p = analysis::toPassRecord(row(index));
    if (m_start.isValid())
        p.WallTime = m_start.addMSecs(p.DueOffsetMs);
    return p;
}

void RecordingSource::emitPassTo(ReadingSink &sink, const PassRecord &pass)
{
    // Outcomes are indexed from 1 to kChannelCount, and every channel is handed over before
    // passEnded, as a live pass does.
    for (int c = 1; c <= kChannelCount; ++c)
        sink.channelRead(pass.Outcomes[c]);
    sink.passEnded(pass);
}

void RecordingSource::emitRow(int index) const
{
    const PassRecord p = pass(index);
    for (int c = 1; c <= kChannelCount; ++c)
        emitChannel(p.Outcomes[c]);
    emitPass(p);
}

} // namespace calorvue
