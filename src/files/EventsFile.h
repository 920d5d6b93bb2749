#pragma once
#include <QFile>
#include <QString>
#include <optional>
#include <vector>

namespace calorvue {

// What happened during a recording besides its readings: an alarm beginning
// and ending, the operator acknowledging it or typing a note, the link to the
// instrument lost and found again.
struct RecordingEvent
{
    enum class Kind { Alarm, Clear, Acknowledged, Note, LinkLost, LinkFound };

    double t = 0;           // seconds, the time column of the row it belongs to
    Kind kind = Kind::Note; //
    std::optional<int> tc;  // 1..16; none for the wafer's alarms and the other events
    QString rule;           // the rule's text, "" when none
    std::optional<double> value;
    std::optional<double> limit;
    QString text; // a note's text; its line breaks are "\n"
    bool operator==(const RecordingEvent &) const = default;
};

// "ALLARME", "RIENTRO", "TACITATO", "NOTA", "COLLEGAMENTO PERSO", "COLLEGAMENTO RIPRISTINATO":
// the file's own words, the same in every language.
QString eventKindText(RecordingEvent::Kind kind);
// The kind as people read it, in the program's language (the same words in Italian).
QString eventKindWords(RecordingEvent::Kind kind);
std::optional<RecordingEvent::Kind> eventKindFromText(const QString &text);

// The events file of a recording: "dati/logfiles/SY_240305_143207.csv" has
// "dati/logfiles/SY_240305_143207_eventi.csv" beside it.
QString eventsPathFor(const QString &recordingPath);
// True for a name that is an events file, which lists of recordings leave out.
bool isEventsFileName(const QString &fileName);

// The first line of every events file.
inline constexpr char kEventsHeader[] = "TIME [sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO";

// One event as its line of the file, without the line end: fields quoted as
// CSV quotes text where they hold a comma, a quote or a line break (a note's
// line breaks become CR LF inside its quotes).
QString eventLineText(const RecordingEvent &event);

// Writes the events of one recording. The file is created at the first event
// only, so that a recording without events has none beside it, and never
// replaces a file already there. Each line is written, flushed and synced
// before write() returns, so a power loss costs at most the line being written.
class EventsFileWriter
{
public:
    enum class Result {
        Written,
        Failed, // this event could not be written: errorString() says why
        Dropped // an earlier event failed; the file takes no more lines
    };

    explicit EventsFileWriter(const QString &recordingPath);
    ~EventsFileWriter();
    EventsFileWriter(const EventsFileWriter &) = delete;
    EventsFileWriter &operator=(const EventsFileWriter &) = delete;

    Result write(const RecordingEvent &event);
    void close();

    QString path() const { return m_path; }
    bool created() const { return m_created; }
    bool failed() const { return m_failed; }
    QString errorString() const { return m_error; }

private:
    bool open();
    bool writeBytes(const QByteArray &bytes);

    QString m_path;
    QFile m_file;
    bool m_created = false;
    bool m_failed = false;
    QString m_error;
};

// An events file as read back. Lines that cannot be read are left out and
// described in problems (line number and why); a last line cut off before its
// line end, as a power loss leaves it, is one of them.
struct EventsFileContents
{
    bool exists = false;
    std::vector<RecordingEvent> events;
    QStringList problems;
};

// Reads the events file at path. A missing file gives exists false and no
// events; a file that cannot be read gives a problem.
EventsFileContents readEventsFile(const QString &path);
// The same from the file's bytes.
EventsFileContents parseEventsFile(const QByteArray &bytes);

} // namespace calorvue
