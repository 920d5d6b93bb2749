/*
 * Reads the program's recordings from a QIODevice line by line through a buffer refilled in 64 KiB
 * chunks, then turns them into a header, kept rows and a list of bad lines. readHeader has to run
 * first: it takes lines up to and including the "TIME [sec]" column line and fills the header
 * fields. next then yields the data rows one at a time, using parseRow for the time and the
 * sixteen cells, and it takes the ORA FINE footer along the way. Every bad line is counted, but
 * only the first kMaxBadLinesKept keep their reasons. readRecordingFile chains opening, header and
 * rows into one in-memory Recording, and toPassRecord turns a kept row into the pipeline's pass
 * form.
 */
#include "analysis/RecordingReader.h"

#include "core/Text1252.h"
#include "core/WholeFileSave.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace calorvue::analysis {

namespace {

constexpr qsizetype kChunk = qsizetype(64) * 1024;
constexpr int kFieldsWithTrailingComma = 2 + kChannelCount + 1; // time, "", 16 cells, ""
// At most this many bytes of a field are quoted in a reason.
constexpr int kQuoteLimit = 24;

bool startsWith(const QByteArray &line, const char *prefix)
{
    return line.startsWith(QByteArrayView(prefix));
}

// Why a line is bad, in the program's own words; BadLine keeps these and
// their translation (the JSON gives the former, people read the latter).
const char *const kTooLong = QT_TRANSLATE_NOOP("RecordingReader", "riga più lunga di 64 KiB");
const char *const kBinary = QT_TRANSLATE_NOOP("RecordingReader", "byte non di testo");

// Text a user can read in a reason: decoded, cut short.
QString quoted(QByteArrayView bytes)
{
    // Windows-1252 is one byte per character, so cutting on bytes never splits a character. A
    // 30-byte field shows its first 24 bytes and "...", inside « ».
    QString text = decode1252(bytes.first(std::min(bytes.size(), qsizetype(kQuoteLimit))).toByteArray());
    if (bytes.size() > kQuoteLimit)
        text += QStringLiteral("...");
    return QStringLiteral("\u00AB") + text + QStringLiteral("\u00BB");
}

// Control bytes do not occur in a recording's text; a tab is let through.
bool hasBinaryBytes(const QByteArray &line)
{
    // A CR inside a line counts as binary here, because nextLine strips only the CR just before a
    // line end.
    for (const char ch : line) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b < 0x20 && b != '\t') || b == 0x7F)
            return true;
    }
    return false;
}

// The text between "KEY,[" and the closing "]" (kept when missing).
QString fieldValue(const QByteArray &line, qsizetype prefixSize)
{
    // prefixSize is the length of the literal "KEY,[" checked by the caller; "DATA,[" is 6.
    QByteArray value = line.mid(prefixSize);
    if (value.endsWith(']'))
        value.chop(1);
    return decode1252(value);
}

// Seconds as the program writes them: "+", digits, optionally "." and digits.
std::optional<double> parseTime(QByteArrayView text)
{
    // Only an optional "+", digits and at most one inner dot get through. "+12.5" gives 12.5,
    // while ".5", "5.", "1.2.3", "-3" and "1e3" are all rejected before from_chars runs.
    if (text.startsWith('+'))
        text = text.sliced(1);
    if (text.isEmpty() || text.size() > 32)
        return std::nullopt;
    int dots = 0;
    for (const char ch : text) {
        if (ch == '.')
            ++dots;
        else if (ch < '0' || ch > '9')
            return std::nullopt;
    }
    if (dots > 1 || text.front() == '.' || text.back() == '.')
        return std::nullopt;
    double t = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), t, std::chars_format::fixed);
    // The whole text must be consumed, so no trailing characters are accepted.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(t))
        return std::nullopt;
    return t;
}

// "+0123.4": written by hand, since a replay makes sixteen of them a row and a
// formatted print costs more than the rest of the row.
QString readingText(qint32 tenths)
{
    // The magnitude is taken in 64 bits, so negating INT_MIN cannot overflow. Example: -57 writes
    // "7", ".", then the integer part padded to at least four digits, "0005", then the sign,
    // giving "-0005.7". A full qint32 needs 12 of the 16 bytes.
    qint64 a = tenths < 0 ? -qint64(tenths) : qint64(tenths);
    char buf[16];
    int end = sizeof buf;
    buf[--end] = char('0' + a % 10);
    buf[--end] = '.';
    a /= 10;
    for (int digits = 0; digits < 4 || a > 0; ++digits, a /= 10)
        buf[--end] = char('0' + a % 10);
    buf[--end] = tenths < 0 ? '-' : '+';
    return QString::fromLatin1(buf + end, qsizetype(sizeof buf) - end);
}

} // namespace

RecordingReader::RecordingReader(QIODevice *device) : m_device(device) {}

bool RecordingReader::fill()
{
    // Once the device has ended or failed, it is never read again.
    if (m_eof)
        return false;
    // Consumed bytes are dropped before growing, so the buffer holds only the unread tail plus one
    // chunk.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kChunk);
    const qint64 got = m_device->read(m_buffer.data() + old, kChunk);
    // A failed read keeps the device's message and ends the input like a zero-byte read. The
    // buffer is shrunk back to the bytes that actually arrived.
    if (got < 0)
        m_readError = m_device->errorString();
    m_buffer.resize(old + std::max<qint64>(got, 0));
    if (got <= 0)
        m_eof = true;
    return got > 0;
}

RecordingReader::LineStatus RecordingReader::nextLine(QByteArray *line)
{
    for (;;) {
        const qsizetype lf = m_buffer.indexOf('\n', m_pos);
        // The text before the LF may be one byte longer than kMaxLineBytes, which leaves room for
        // the CR of a CR LF ending.
        if (lf >= 0 && lf - m_pos <= kMaxLineBytes + 1) {
            ++m_lineNo;
            qsizetype end = lf;
            if (end > m_pos && m_buffer[end - 1] == '\r')
                --end;
            *line = m_buffer.mid(m_pos, end - m_pos);
            m_pos = lf + 1;
            return LineStatus::Line;
        }
        // A line is too long either when its LF is found but too far away, or when more than the
        // limit is buffered with no LF yet. Either way, nobody waits for the end of a huge line
        // while holding it.
        if (lf >= 0 || m_buffer.size() - m_pos > kMaxLineBytes + 1) {
            // Too long: drop it up to its end, never holding more than a chunk.
            ++m_lineNo;
            for (;;) {
                const qsizetype e = m_buffer.indexOf('\n', m_pos);
                if (e >= 0) {
                    m_pos = e + 1;
                    break;
                }
                // Everything buffered is marked consumed, so the next fill discards it. If the
                // input ends mid-line, TooLong is still returned and the following call gets End.
                m_pos = m_buffer.size();
                if (!fill())
                    break;
            }
            return LineStatus::TooLong;
        }
        // There is no full line yet, so more is read. When nothing more comes, whatever remains is
        // the file's last line without a line end.
        if (!fill()) {
            if (m_pos >= m_buffer.size())
                return LineStatus::End;
            // The last line of a file cut off without its line end.
            ++m_lineNo;
            qsizetype end = m_buffer.size();
            // end is at least one here, because m_pos is below the buffer's size.
            if (m_buffer[end - 1] == '\r')
                --end;
            *line = m_buffer.mid(m_pos, end - m_pos);
            m_pos = m_buffer.size();
            return LineStatus::Line;
        }
    }
}

void RecordingReader::bad(qint64 line, const char *reason, const QString &arg)
{
    ++m_badLineCount;
    // Counting happens before the cap, so badLineCount stays exact even after the stored list
    // stops growing.
    if (m_badLines.size() >= std::size_t(kMaxBadLinesKept))
        return;
    QString source = QString::fromUtf8(reason);
    QString shown = QCoreApplication::translate("RecordingReader", reason);
    // A null arg means there is no %1 to fill. The same arg goes into both the Italian source and
    // the translated text.
    if (!arg.isNull()) {
        source = source.arg(arg);
        shown = shown.arg(arg);
    }
    m_badLines.push_back({line, source, shown});
}

RecordingStatus RecordingReader::readHeader()
{
    QByteArray line;
    bool dateSeen = false;
    // At most kMaxHeaderLines lines are read. If no column line appears within them, the
    // missing-column-line error is returned.
    while (m_lineNo < kMaxHeaderLines) {
        const LineStatus st = nextLine(&line);
        if (st == LineStatus::End)
            break;
        if (m_lineNo == 1 && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3); // a byte-order mark left by an editor
        if (st == LineStatus::TooLong || hasBinaryBytes(line)) {
            bad(m_lineNo, st == LineStatus::TooLong ? kTooLong : kBinary);
        } else if (m_lineNo == 1 && startsWith(line, "DATA,[")) {
            m_header.date = fieldValue(line, 6);
            dateSeen = true;
        } else if (!dateSeen) {
            break;
        } else if (startsWith(line, "TIME [sec]")) {
            // The column line is consumed here, so next starts with the first data row.
            return {};
        } else if (startsWith(line, "ORA INIZIO,[")) {
            m_header.start = fieldValue(line, 12);
        } else if (startsWith(line, "OPERATORE,[")) {
            m_header.operatorName = fieldValue(line, 11);
        } else if (startsWith(line, "APPARECCHIATURA,[")) {
            m_header.equipment = fieldValue(line, 17);
        } else if (startsWith(line, "CONFIGURAZIONE,[")) {
            m_header.configuration = fieldValue(line, 16);
        } else if (startsWith(line, "CAMPIONAMENTO,[")) {
            const QString v = fieldValue(line, 15);
            bool ok = false;
            // Only the first space-separated word is parsed: "500 ms" gives 500. Zero, a negative
            // value or a non-number leaves periodMs unset and is reported.
            const qint64 ms = v.section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
            if (ok && ms > 0)
                m_header.periodMs = ms;
            else
                bad(m_lineNo, QT_TRANSLATE_NOOP("RecordingReader", "periodo di campionamento non valido"));
        } else if (!line.isEmpty()) {
            bad(m_lineNo, QT_TRANSLATE_NOOP("RecordingReader", "riga di intestazione non riconosciuta"));
        }
        if (!dateSeen)
            break;
    }
    // A device failure takes precedence over the format messages below.
    if (!m_readError.isEmpty())
        return m_readError;
    if (!dateSeen)
        return m_lineNo == 0 ? QCoreApplication::translate("RecordingReader", "file vuoto")
                             : QCoreApplication::translate(
                                   "RecordingReader",
                                   "non è una registrazione: manca l'intestazione (DATA alla riga 1)");
    return QCoreApplication::translate("RecordingReader",
                                       "non è una registrazione: manca la riga delle colonne (TIME [sec])");
}

bool RecordingReader::next(RecordedRow *row)
{
    QByteArray line;
    for (;;) {
        const LineStatus st = nextLine(&line);
        if (st == LineStatus::End)
            return false;
        if (st == LineStatus::TooLong) {
            bad(m_lineNo, kTooLong);
            continue;
        }
        // Blank lines are skipped anywhere, even after the footer, so they never become bad lines.
        if (line.isEmpty())
            continue; // the blank line before the footer
        if (hasBinaryBytes(line)) {
            bad(m_lineNo, kBinary);
            continue;
        }
        if (m_afterFooter) {
            bad(m_lineNo, QT_TRANSLATE_NOOP("RecordingReader", "riga dopo ORA FINE"));
            continue;
        }
        // After the footer, any further non-blank line is reported rather than parsed.
        if (startsWith(line, "ORA FINE,[")) {
            m_header.end = fieldValue(line, 10);
            m_afterFooter = true;
            continue;
        }
        // A row parseRow rejects has already been reported, and reading goes on with the next
        // line.
        if (parseRow(line, row))
            return true;
    }
}

bool RecordingReader::parseRow(const QByteArray &line, RecordedRow *row)
{
    // Split without allocating: at most 19 fields are looked at.
    QByteArrayView fields[kFieldsWithTrailingComma + 1];
    int count = 0;
    qsizetype start = 0;
    for (;;) {
        // Fields past the nineteenth are not stored but are still counted, so the message gives
        // the line's real field count.
        const qsizetype comma = line.indexOf(',', start);
        const qsizetype end = comma < 0 ? line.size() : comma;
        if (count <= kFieldsWithTrailingComma)
            fields[count] = QByteArrayView(line.constData() + start, end - start);
        ++count;
        if (comma < 0)
            break;
        start = comma + 1;
    }
    // The program ends every row with ","; a row without it is accepted too,
    // but then its sixteenth cell is not empty: "t,,c1..c15," is fifteen
    // channels and the final comma, not sixteen.
    const bool shape = (count == kFieldsWithTrailingComma && fields[count - 1].isEmpty()) ||
                       (count == kFieldsWithTrailingComma - 1 && !fields[count - 1].isEmpty());
    if (!shape || !fields[1].isEmpty()) {
        bad(m_lineNo, QT_TRANSLATE_NOOP("RecordingReader", "%1 campi invece del tempo e di 16 canali"),
            QString::number(count));
        return false;
    }
    const std::optional<double> t = parseTime(fields[0]);
    if (!t || *t > kMaxTimeS) {
        bad(m_lineNo, QT_TRANSLATE_NOOP("RecordingReader", "tempo non valido: %1"), quoted(fields[0]));
        return false;
    }
    // A time that does not go forward belongs to no pass after the last one.
    if (m_lastT && *t <= *m_lastT) {
        bad(m_lineNo, QT_TRANSLATE_NOOP("RecordingReader", "tempo %1 non successivo alla riga precedente"),
            quoted(fields[0]));
        return false;
    }
    m_lastT = t;
    row->line = m_lineNo;
    row->row.t = *t;
    // The caller may reuse the same RecordedRow, so old error texts are cleared.
    row->oddTexts.clear();
    QString odd;
    for (int c = 1; c <= kChannelCount; ++c) {
        // Fields 0 and 1 are the time and the empty field, so channel c sits in field c + 1.
        const QByteArrayView f = fields[c + 1];
        Cell &cell = row->row.cells[c];
        qint32 tenths = 0;
        if (parseReadingTenths(f.data(), f.size(), &tenths)) {
            cell = Cell::valid(tenths);
        } else if (f == "OFF") {
            cell = Cell::off();
        } else {
            cell = Cell::error();
            int code = -1;
            for (int k = 0; k < 3; ++k)
                if (f == kErrorCodes[k])
                    code = k;
            if (code >= 0) {
                row->oddTexts.emplace_back(code, QString());
            } else {
                row->oddTexts.emplace_back(-1, decode1252(f.toByteArray()));
                if (!odd.isEmpty())
                    odd += QStringLiteral("; ");
                odd += QStringLiteral("TC%1 ").arg(c, 2, 10, QLatin1Char('0')) + quoted(f);
            }
        }
    }
    if (!odd.isEmpty())
        bad(m_lineNo, QT_TRANSLATE_NOOP("RecordingReader", "cella non valida (contata come errore): %1"),
            odd);
    return true;
}

RecordingStatus openRecordingFile(const QString &path, QFile &file)
{
    // A non-empty refusal from notAnInputFile is returned before any open is tried.
    if (QString refused = notAnInputFile(path); !refused.isEmpty())
        return refused;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return {};
}

RecordingResult<Recording> readRecordingFile(const QString &path)
{
    QFile file;
    if (RecordingStatus opened = openRecordingFile(path, file); !opened)
        return opened.error();
    RecordingReader reader(&file);
    if (RecordingStatus header = reader.readHeader(); !header)
        return header.error();
    Recording rec;
    RecordedRow row;
    // Every kept row is held in memory. Header, bad lines and count are taken only after the last
    // row, so they include the ORA FINE footer and the data rows' problems.
    while (reader.next(&row))
        rec.rows.push_back(row);
    rec.header = reader.header();
    rec.badLines = reader.badLines();
    rec.badLineCount = reader.badLineCount();
    return rec;
}

PassRecord toPassRecord(const RecordedRow &recorded)
{
    static const QString offText = QStringLiteral("OFF");
    static const QString errorTexts[] = {QString::fromLatin1(kErrorCodes[0]),
                                         QString::fromLatin1(kErrorCodes[1]),
                                         QString::fromLatin1(kErrorCodes[2])};
    PassRecord pass;
    // Times are whole milliseconds in a recording; a hand-edited absurd time is clamped.
    pass.DueOffsetMs = std::llround(std::min(recorded.row.t * 1000.0, 9.0e15));
    std::size_t odd = 0;
    for (int c = 1; c <= kChannelCount; ++c) {
        const Cell &cell = recorded.row.cells[c];
        ChannelOutcome &o = pass.Outcomes[c];
        o.Channel = c;
        switch (cell.kind) {
        case Cell::Kind::Valid:
            o.Kind = ChannelOutcome::State::Good;
            o.Value = cell.value();
            // The text is rebuilt from the tenths in the program's fixed "+0123.4" form.
            o.Text = readingText(cell.tenths);
            break;
        case Cell::Kind::Off:
            o.Kind = ChannelOutcome::State::Off;
            o.Text = offText; // shared, not copied
            break;
        case Cell::Kind::Error:
            o.Kind = ChannelOutcome::State::Error;
            // parseRow pushes one oddTexts entry for each Error cell, in channel order, so they
            // are taken in the same order here. If the list runs short, the remaining Error cells
            // keep no text.
            if (odd < recorded.oddTexts.size()) {
                const auto &[code, text] = recorded.oddTexts[odd++];
                o.Text = code >= 0 ? errorTexts[code] : text;
            }
            break;
        }
    }
    return pass;
}

} // namespace calorvue::analysis
