/*
 * Writes and reads the events file kept beside a recording ("<name>_eventi.csv"). It is
 * Windows-1252 text with CR LF line ends and one CSV record of seven fields per event: time, kind,
 * channel, rule, value, limit and text. eventLineText builds a record's text. EventsFileWriter
 * creates the file with its header on the first write, syncs every line, and stops for good after
 * any failure. parseEventsFile splits the text with splitRecords, skips the header and blank
 * lines, and turns each other record into a RecordingEvent or a numbered problem.
 */
#include "files/EventsFile.h"

#include "core/Text1252.h"
#include "core/TextHelpers.h"
#include "files/FileSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace calorvue {

namespace {

constexpr int kFieldCount = 7;
// An events file is a few lines per alarm or note; anything near this is not one.
constexpr qint64 kMaxEventsFileBytes = 64LL * 1024 * 1024;

struct KindName
{
    RecordingEvent::Kind kind;
    const char *text;
};
// Both eventKindText and eventKindFromText search this table. A kind missing from it would be
// written as an empty field and could not be read back.
constexpr KindName kKindNames[] = {
    {RecordingEvent::Kind::Alarm, "ALLARME"},
    {RecordingEvent::Kind::Clear, "RIENTRO"},
    {RecordingEvent::Kind::Acknowledged, "TACITATO"},
    {RecordingEvent::Kind::Note, "NOTA"},
    {RecordingEvent::Kind::LinkLost, "COLLEGAMENTO PERSO"},
    {RecordingEvent::Kind::LinkFound, "COLLEGAMENTO RIPRISTINATO"},
};

// Seconds as the recording's time column writes them: "+0", "+0.5", "+3600".
QString timeText(double seconds)
{
    char buf[64];
    // With no precision given, to_chars writes the shortest text that reads back to the same
    // value: 0.5 gives "0.5" and 3600 gives "3600".
    const auto res = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed);
    const QString digits = QString::fromLatin1(buf, res.ptr - buf);
    return digits.startsWith(QLatin1Char('-')) ? digits : QLatin1Char('+') + digits;
}

// The recording's number form, sign and four integer digits ("+0023.4"), with
// the one decimal of a reading, or up to three where the number has them (a
// limit of 0.25, a ramp).
QString numberText(double v)
{
    // An empty field is what parseOptionalNumber reads as "no value".
    if (!std::isfinite(v))
        return QString();
    const bool negative = v < 0;
    const double magnitude = std::fabs(v);
    int decimals = 1;
    // Uses the fewest decimals, from 1 to 3, that hold the value exactly. 23.4 stops at 1. 0.25
    // stops at 2 and gives "+0000.25". 0.1234 ends at 3 and is rounded to "+0000.123".
    for (; decimals < 3; ++decimals) {
        const double scaled = magnitude * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6)
            break;
    }
    const double scale = std::pow(10.0, decimals);
    const qint64 units = qint64(std::llround(magnitude * scale));
    const qint64 whole = units / qint64(scale);
    const qint64 frac = units % qint64(scale);
    // A negative value that rounds to zero takes '+': -0.0001 gives "+0000.000", not a minus zero.
    const bool zero = units == 0;
    return QString(negative && !zero ? QLatin1Char('-') : QLatin1Char('+')) + ZeroPad(whole, 4) +
           QLatin1Char('.') + ZeroPad(frac, decimals);
}

QString csvField(const QString &field)
{
    // Quotes are added only when a comma, quote or line break would otherwise split or end the
    // record.
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                             field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return field;
    QString body = field;
    body.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // Line breaks inside the quotes are the file's own, CR LF.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QLatin1Char('"') + body + QLatin1Char('"');
}

// One record of the file: its fields, the line it starts on, and whether a
// line end closed it.
struct CsvRecord
{
    QStringList fields;
    qint64 line = 0;
    bool ended = false;
};

// Splits the text into CSV records (RFC 4180: fields in quotes may hold
// commas, doubled quotes and line breaks). A CR LF, LF or CR ends a record.
std::vector<CsvRecord> splitRecords(const QString &text)
{
    std::vector<CsvRecord> records;
    CsvRecord current;
    QString field;
    bool inQuotes = false;
    // Because of this flag, text that ends with a line break yields no extra empty record. Text
    // left after the last break yields a record with ended false, which the parser reports as
    // truncated.
    bool started = false; // anything read since the last record ended
    // Counts physical lines, so a record's line is the one it starts on even when quoted breaks
    // come before it.
    qint64 line = 1;
    current.line = 1;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // A CR LF pair counts as one break. Inside quotes every break is stored as a
                // single LF.
                if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                field += QLatin1Char('\n');
                ++line;
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only at the field's start. Elsewhere, and after a closing
        // quote, characters are kept as plain text.
        if (c == QLatin1Char('"') && field.isEmpty()) {
            inQuotes = true;
            started = true;
        } else if (c == QLatin1Char(',')) {
            current.fields << field;
            field.clear();
            started = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // An empty line becomes a record with one empty field, which parseEventsFile skips as
            // blank.
            current.fields << field;
            current.ended = true;
            records.push_back(std::move(current));
            current = CsvRecord();
            field.clear();
            started = false;
            current.line = ++line;
        } else {
            field += c;
            started = true;
        }
    }
    if (started) {
        current.fields << field;
        current.ended = false;
        records.push_back(std::move(current));
    }
    return records;
}

bool parseOptionalNumber(const QString &text, std::optional<double> *out)
{
    // A blank or all-space field means no value and is accepted, not treated as an error.
    if (text.trimmed().isEmpty()) {
        out->reset();
        return true;
    }
    double v = 0;
    if (!parseNumber(text, &v, false) || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// The event of one record, or the reason it is not one.
std::optional<RecordingEvent> eventOf(const QStringList &fields, QString *why)
{
    // Fields are checked in order and only the first fault is reported. The rule and text are kept
    // exactly as read, without trimming.
    if (fields.size() != kFieldCount) {
        *why = QCoreApplication::translate("EventsFile", "attesi %1 campi, trovati %2")
                   .arg(kFieldCount)
                   .arg(fields.size());
        return std::nullopt;
    }
    RecordingEvent e;
    if (!parseNumber(fields[0], &e.t, false) || !std::isfinite(e.t)) {
        *why = QCoreApplication::translate("EventsFile", "tempo non valido «%1»").arg(fields[0]);
        return std::nullopt;
    }
    const auto kind = eventKindFromText(fields[1].trimmed());
    if (!kind) {
        *why = QCoreApplication::translate("EventsFile", "evento sconosciuto «%1»").arg(fields[1]);
        return std::nullopt;
    }
    e.kind = *kind;
    const QString tc = fields[2].trimmed();
    if (!tc.isEmpty()) {
        bool ok = false;
        const int c = tc.toInt(&ok);
        // A channel is either empty (the event has no channel) or a whole number from 1 to 16.
        if (!ok || c < 1 || c > 16) {
            *why = QCoreApplication::translate("EventsFile", "canale non valido «%1»").arg(fields[2]);
            return std::nullopt;
        }
        e.tc = c;
    }
    e.rule = fields[3];
    if (!parseOptionalNumber(fields[4], &e.value)) {
        *why = QCoreApplication::translate("EventsFile", "valore non valido «%1»").arg(fields[4]);
        return std::nullopt;
    }
    if (!parseOptionalNumber(fields[5], &e.limit)) {
        *why = QCoreApplication::translate("EventsFile", "limite non valido «%1»").arg(fields[5]);
        return std::nullopt;
    }
    e.text = fields[6];
    return e;
}

} // namespace

// This is the fixed text written to the file. eventKindWords gives the translated words for
// display, so what is shown may differ from what is stored.
QString eventKindText(RecordingEvent::Kind kind)
{
    for (const KindName &k : kKindNames) {
        if (k.kind == kind)
            return QString::fromLatin1(k.text);
    }
    return QString();
}

QString eventKindWords(RecordingEvent::Kind kind)
{
    switch (kind) {
    case RecordingEvent::Kind::Alarm:
        return QCoreApplication::translate("EventsFile", "ALLARME");
    case RecordingEvent::Kind::Clear:
        return QCoreApplication::translate("EventsFile", "RIENTRO");
    case RecordingEvent::Kind::Acknowledged:
        return QCoreApplication::translate("EventsFile", "TACITATO");
    case RecordingEvent::Kind::Note:
        return QCoreApplication::translate("EventsFile", "NOTA");
    case RecordingEvent::Kind::LinkLost:
        return QCoreApplication::translate("EventsFile", "COLLEGAMENTO PERSO");
    case RecordingEvent::Kind::LinkFound:
        return QCoreApplication::translate("EventsFile", "COLLEGAMENTO RIPRISTINATO");
    }
    return QString();
}

std::optional<RecordingEvent::Kind> eventKindFromText(const QString &text)
{
    for (const KindName &k : kKindNames) {
        if (text == QLatin1String(k.text))
            return k.kind;
    }
    return std::nullopt;
}

// The ".csv" ending is matched in any case: "SY_x.CSV" gives "SY_x_eventi.csv". A path without
// that ending simply gets the suffix added.
QString eventsPathFor(const QString &recordingPath)
{
    QString base = recordingPath;
    if (base.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral("_eventi.csv");
}

bool isEventsFileName(const QString &fileName)
{
    return fileName.endsWith(QStringLiteral("_eventi.csv"), Qt::CaseInsensitive);
}

QString eventLineText(const RecordingEvent &e)
{
    const QStringList fields = {
        timeText(e.t),
        eventKindText(e.kind),
        e.tc ? QString::number(*e.tc) : QString(),
        csvField(e.rule),
        e.value ? numberText(*e.value) : QString(),
        e.limit ? numberText(*e.limit) : QString(),
        csvField(e.text),
    };
    return fields.join(QLatin1Char(','));
}

EventsFileWriter::EventsFileWriter(const QString &recordingPath) : m_path(eventsPathFor(recordingPath)) {}

EventsFileWriter::~EventsFileWriter()
{
    close();
}

bool EventsFileWriter::writeBytes(const QByteArray &bytes)
{
    // A short write or a failed flush keeps Qt's reason. A failed fsync takes its reason from
    // errno.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        m_error = m_file.errorString();
        return false;
    }
    if (::fsync(m_file.handle()) != 0) {
        m_error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return true;
}

bool EventsFileWriter::open()
{
    m_file.setFileName(m_path);
    // NewOnly: a file already there is the operator's, and is never replaced.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Tells "already there" apart from other open errors, since NewOnly also fails when the
        // file exists.
        m_error = QFileInfo::exists(m_path) ? QCoreApplication::translate("EventsFile", "il file esiste già")
                                            : m_file.errorString();
        return false;
    }
    // This is set before the header is written. If the header write fails, write() therefore never
    // tries again and reports the writeBytes error.
    m_created = true;
    return writeBytes(encode1252(QString::fromLatin1(kEventsHeader)) + QByteArrayLiteral("\r\n"));
}

EventsFileWriter::Result EventsFileWriter::write(const RecordingEvent &event)
{
    // Only the first failing call returns Failed. Every later event is dropped without touching
    // the file.
    if (m_failed)
        return Result::Dropped;
    // A file that was created and later closed is never reopened, since NewOnly would refuse it
    // anyway. Only the first write creates the file.
    if (!m_file.isOpen() && (m_created || !open())) {
        if (m_created && m_error.isEmpty())
            m_error = QCoreApplication::translate("EventsFile", "file già chiuso");
        m_failed = true;
        m_file.close();
        return Result::Failed;
    }
    if (!writeBytes(encode1252(eventLineText(event)) + QByteArrayLiteral("\r\n"))) {
        // A line half written would run into the next one: the file takes no more.
        m_failed = true;
        m_file.close();
        return Result::Failed;
    }
    return Result::Written;
}

void EventsFileWriter::close()
{
    if (m_file.isOpen())
        m_file.close();
}

EventsFileContents parseEventsFile(const QByteArray &bytes)
{
    EventsFileContents out;
    out.exists = true;
    // The bytes exist, so exists is true even when nothing in them parses.
    const std::vector<CsvRecord> records = splitRecords(decode1252(bytes));
    const QStringList header = QString::fromLatin1(kEventsHeader).split(QLatin1Char(','));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CsvRecord &r = records[i];
        // A record cut off at the end stops the parse and is reported once; nothing after it is
        // considered.
        if (!r.ended) {
            out.problems << QCoreApplication::translate(
                                "EventsFile", "Riga %1: troncata (il file si interrompe a metà riga)")
                                .arg(r.line);
            break;
        }
        // The header is recognised only as the first record. An identical line later fails as an
        // event with a bad time.
        if (i == 0 && r.fields == header)
            continue;
        if (r.fields.size() == 1 && r.fields[0].trimmed().isEmpty())
            continue; // a blank line
        QString why;
        if (const auto e = eventOf(r.fields, &why))
            out.events.push_back(*e);
        else
            out.problems << QCoreApplication::translate("EventsFile", "Riga %1: %2").arg(r.line).arg(why);
    }
    // A truncated first record already has its own problem, so no missing-header problem is added
    // for it. An event in a headerless first line is still read.
    if (!records.empty() && records.front().fields != header && records.front().ended)
        out.problems.prepend(QCoreApplication::translate("EventsFile", "Riga 1: manca l'intestazione"));
    return out;
}

EventsFileContents readEventsFile(const QString &path)
{
    EventsFileContents out;
    QFile f(path);
    // A missing file gives exists false and no problems. Every failure below marks the file as
    // existing, with one problem.
    if (!f.exists())
        return out;
    if (!f.open(QIODevice::ReadOnly)) {
        out.exists = true;
        out.problems << f.errorString();
        return out;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (f.size() > kMaxEventsFileBytes) {
        out.exists = true;
        out.problems << QCoreApplication::translate("EventsFile", "File troppo grande per un file di eventi");
        return out;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        out.exists = true;
        out.problems << f.errorString();
        return out;
    }
    return parseEventsFile(bytes);
}

} // namespace calorvue
