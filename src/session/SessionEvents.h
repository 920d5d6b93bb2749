#pragma once
#include "analysis/AlarmEngine.h"
#include "core/ReadingSink.h"
#include "files/CsvRecording.h"
#include "files/EventsFile.h"
#include "files/RecordingSink.h"

#include <functional>
#include <memory>
#include <vector>

namespace calorvue {

// The alarms of a session and the events file of its recording. A sink that
// comes right after the recording's row sink: each complete pass is judged
// against the rules, and when the pass became a recording row, what began or
// ended there is written beside the recording with that row's time. Notes,
// acknowledgements and the link's losses are written with the last row's time.
// Alarms are judged whether or not the session records.
class SessionEvents final : public ReadingSink
{
public:
    SessionEvents(const CsvRecording &recording, const RecordingSink &rows);
    ~SessionEvents() override;

    void setRules(std::vector<analysis::AlarmRule> rules);
    const analysis::AlarmEngine &alarms() const { return m_engine; }

    // After every judged pass, with what began or ended at it (often nothing).
    using ChangeObserver = std::function<void(const std::vector<analysis::AlarmChange> &changes)>;
    void setChangeObserver(ChangeObserver observer) { m_onChange = std::move(observer); }
    // An event that could not be written: the recording goes on, and this is
    // told once per recording (the file takes no more lines after a failure).
    void setProblemHandler(std::function<void(const QString &text)> handler)
    {
        m_onProblem = std::move(handler);
    }
    // Each line that reached the events file.
    void setEventObserver(std::function<void(const RecordingEvent &)> observer)
    {
        m_onEvent = std::move(observer);
    }

    // TACITA: every alarm on and not yet acknowledged. Returns them.
    std::vector<analysis::ActiveAlarm> acknowledge();
    // NOTA: written when a recording is in progress; false when none is.
    bool note(const QString &text);
    // The instrument's link lost (at the last row) and found again (at the next row).
    void linkLost();
    void linkFound();

    // The time of the last row written, seconds; none when no recording is in progress.
    std::optional<double> lastRowTime() const;
    // The events file of the recording in progress, or of the last one; empty before any.
    QString eventsPath() const;

    void sessionStarted(qint32 periodMs) override;
    void passEnded(const PassRecord &pass) override;

private:
    void write(const RecordingEvent &event);
    RecordingEvent alarmEvent(RecordingEvent::Kind kind, int rule, std::optional<int> tc, double t,
                              std::optional<double> value) const;
    bool recordingOn() const;

    const CsvRecording &m_recording;
    const RecordingSink &m_rows;
    analysis::AlarmEngine m_engine;
    std::unique_ptr<EventsFileWriter> m_writer;
    QString m_writerRecording; // the recording m_writer belongs to
    qint64 m_rowsSeen = 0;
    bool m_linkFoundPending = false;
    ChangeObserver m_onChange;
    std::function<void(const QString &)> m_onProblem;
    std::function<void(const RecordingEvent &)> m_onEvent;
};

// "Eventi non scritti in <file>: <why>. La registrazione continua."
QString eventsWriteFailedText(const QString &path, const QString &why);

} // namespace calorvue
