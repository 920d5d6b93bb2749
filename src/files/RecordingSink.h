#pragma once
#include "core/ErrorReporter.h"
#include "core/ReadingSink.h"
#include "core/Records.h"
#include "files/CsvRecording.h"
#include "files/LinkEventLog.h"
#include "files/RecordingProgress.h"

#include <functional>

namespace calorvue {

// The recording as a sink of the readings: while the session records, each
// complete pass becomes one CSV row, its time counted from the recording's
// first row (RecordFirstMs). A pass abandoned for a repeat writes nothing.
class RecordingSink final : public ReadingSink
{
public:
    RecordingSink(CsvRecording &file, const SessionState &session, ErrorReporter &reporter);

    // A row that could not be written is reported (recordingFailedText: why,
    // and which file), then this runs (the session ends as interrupted).
    void setFailureHandler(std::function<void()> handler) { m_onFailed = std::move(handler); }

    // A new recording starts: its first row counts from 0.
    void restart()
    {
        m_firstMs = 0;
        m_rows = 0;
        m_lastRowMs = 0;
        m_restorePending = false;
    }
    qint64 recordFirstMs() const { return m_firstMs; }
    // Rows written since the recording opened, and the last one's time (ms).
    qint64 rowsWritten() const { return m_rows; }
    qint64 lastRowMs() const { return m_lastRowMs; }

    // The channel fields of a row: each channel the pass took, "," after each.
    static QString rowFields(const PassRecord &pass);
    // "+" seconds ",," fields: "+0.5,,+0023.4,...".
    static QString rowText(qint64 sinceFirstMs, const PassRecord &pass);

    // Notes the link's loss and return while recording.
    void setLinkEventLog(LinkEventLog *log) { m_events = log; }

    void sessionStarted(qint32 periodMs) override;
    void passEnded(const PassRecord &pass) override;
    void linkChanged(bool lost) override;

private:
    CsvRecording &m_file;
    const SessionState &m_session;
    ErrorReporter &m_reporter;
    std::function<void()> m_onFailed;
    qint64 m_firstMs = 0; // RecordFirstMs: 0 until a recording's first row
    qint64 m_rows = 0;
    qint64 m_lastRowMs = 0;
    LinkEventLog *m_events = nullptr;
    bool m_restorePending = false; // the link came back: its event waits for the next row
};

} // namespace calorvue
