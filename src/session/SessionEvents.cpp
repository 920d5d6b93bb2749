/*
 * Keeps an events file beside the open CSV recording and writes the session's alarms,
 * acknowledgements, notes and link changes into it, each stamped with the time of the last row
 * written. The acquisition cycle calls passEnded after each pass. A complete pass is judged by the
 * alarm engine, and its changes go to the file only when that pass added a row. At the recording's
 * first row, every alarm already on is written instead. The writer is made on the first event of
 * each recording path and closed at the first pass after recording stops. sessionStarted resets
 * the engine and counters, and linkFound waits for the next written row.
 */
#include "session/SessionEvents.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace calorvue {

using analysis::AlarmChange;

QString eventsWriteFailedText(const QString &path, const QString &why)
{
    return QCoreApplication::translate("SessionEvents",
                                       "Eventi non scritti in %1: %2. La registrazione continua.")
        .arg(QFileInfo(path).fileName(), why);
}

SessionEvents::SessionEvents(const CsvRecording &recording, const RecordingSink &rows)
    : m_recording(recording), m_rows(rows)
{
}

SessionEvents::~SessionEvents() = default;

void SessionEvents::setRules(std::vector<analysis::AlarmRule> rules)
{
    m_engine.setRules(std::move(rules));
}

bool SessionEvents::recordingOn() const
{
    return m_recording.isOpen();
}

std::optional<double> SessionEvents::lastRowTime() const
{
    // Without an open recording there is no time to stamp, so callers write nothing; otherwise
    // milliseconds become seconds, e.g. 12500 ms gives 12.5.
    if (!recordingOn())
        return std::nullopt;
    return double(m_rows.lastRowMs()) / 1000.0;
}

QString SessionEvents::eventsPath() const
{
    return m_writer ? m_writer->path() : QString();
}

RecordingEvent SessionEvents::alarmEvent(RecordingEvent::Kind kind, int rule, std::optional<int> tc, double t,
                                         std::optional<double> value) const
{
    // rule must be a valid index into the engine's current rules; the event copies that rule's
    // text and limit.
    const analysis::AlarmRule &r = m_engine.rules()[std::size_t(rule)];
    RecordingEvent e;
    e.t = t;
    e.kind = kind;
    e.tc = tc;
    e.rule = r.text;
    e.value = value;
    e.limit = r.limit;
    return e;
}

void SessionEvents::write(const RecordingEvent &event)
{
    if (!recordingOn())
        return;
    // Comparing the path, not only whether a writer exists, makes a new recording open its own
    // events file rather than appending to the previous one's.
    if (!m_writer || m_writerRecording != m_recording.path()) {
        // A new recording: its events go beside it, from its first event on.
        m_writer = std::make_unique<EventsFileWriter>(m_recording.path());
        m_writerRecording = m_recording.path();
    }
    // Only a written event reaches m_onEvent; a failure is reported once per event with the file
    // name and reason, and a dropped event is silent.
    switch (m_writer->write(event)) {
    case EventsFileWriter::Result::Written:
        if (m_onEvent)
            m_onEvent(event);
        break;
    case EventsFileWriter::Result::Failed:
        if (m_onProblem)
            m_onProblem(eventsWriteFailedText(m_writer->path(), m_writer->errorString()));
        break;
    case EventsFileWriter::Result::Dropped:
        break;
    }
}

std::vector<analysis::ActiveAlarm> SessionEvents::acknowledge()
{
    // Alarms are acknowledged in the engine even when nothing records; the file gets one
    // Acknowledged event per alarm only while a recording is open.
    auto acked = m_engine.acknowledgeAll();
    if (const auto t = lastRowTime()) {
        for (const auto &a : acked)
            write(alarmEvent(RecordingEvent::Kind::Acknowledged, a.rule, a.tc, *t, std::nullopt));
    }
    return acked;
}

bool SessionEvents::note(const QString &text)
{
    const auto t = lastRowTime();
    // Returns false without a recording so the caller knows the note was not kept; true does not
    // mean the write succeeded.
    if (!t)
        return false;
    RecordingEvent e;
    e.t = *t;
    e.kind = RecordingEvent::Kind::Note;
    e.text = text;
    write(e);
    return true;
}

void SessionEvents::linkLost()
{
    // A loss cancels any found-link event still waiting for its row, so a found event is not
    // written after the loss that followed it.
    m_linkFoundPending = false;
    if (const auto t = lastRowTime()) {
        RecordingEvent e;
        e.t = *t;
        e.kind = RecordingEvent::Kind::LinkLost;
        write(e);
    }
}

void SessionEvents::linkFound()
{
    m_linkFoundPending = true; // written with the first row after it
}

void SessionEvents::sessionStarted(qint32)
{
    m_engine.reset();
    m_rowsSeen = 0;
    m_linkFoundPending = false;
}

void SessionEvents::passEnded(const PassRecord &pass)
{
    // The close happens on the pass after the recording ends, since nothing else here learns of
    // that end.
    if (!recordingOn() && m_writer)
        m_writer->close(); // the recording has ended: so has its events file
    if (!pass.Complete)
        return; // an abandoned pass holds only some channels, and is repeated at once
    const std::vector<AlarmChange> &changes = m_engine.judge(analysis::rowFromPass(pass));

    const qint64 rows = m_rows.rowsWritten();
    // A row counts as new when the written count moved since the last pass, or when the path
    // changed under an unchanged count; e.g. counts 5 then 5 on the same file mean no row and no
    // events this pass.
    const bool wroteRow =
        recordingOn() && rows > 0 && (rows != m_rowsSeen || m_writerRecording != m_recording.path());
    m_rowsSeen = rows;
    if (wroteRow) {
        const double t = double(m_rows.lastRowMs()) / 1000.0;
        // rows == 1 catches the first row of a file on the same path; alarms begun before
        // recording would otherwise never appear in its file.
        if (m_writerRecording != m_recording.path() || rows == 1) {
            // The recording's first row: every alarm on is in its file from here,
            // with the value it has now, whether it began now or before.
            for (const auto &a : m_engine.alarmsOn())
                write(alarmEvent(RecordingEvent::Kind::Alarm, a.rule, a.tc, t, a.value));
        } else {
            for (const AlarmChange &c : changes)
                write(alarmEvent(c.kind == AlarmChange::Kind::Begin ? RecordingEvent::Kind::Alarm
                                                                    : RecordingEvent::Kind::Clear,
                                 c.rule, c.tc, t, c.value));
        }
        if (m_linkFoundPending) {
            m_linkFoundPending = false;
            RecordingEvent e;
            e.t = t;
            e.kind = RecordingEvent::Kind::LinkFound;
            write(e);
        }
    }
    // Listeners get the engine's changes on every complete pass, whether or not a recording wrote
    // them.
    if (m_onChange)
        m_onChange(changes);
}

} // namespace calorvue
