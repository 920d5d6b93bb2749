#pragma once
#include "core/ErrorReporter.h"
#include "core/ReadingSink.h"
#include "core/Records.h"
#include "files/CsvRecording.h"

#include <functional>

namespace calorvue {

// The recording as a sink of the readings: while the session records, each
// complete pass becomes one CSV row, its time counted from the recording's
// first row (RecordFirstMs). A pass abandoned for a repeat writes nothing.
class RecordingSink final : public ReadingSink
{
public:
    RecordingSink(CsvRecording &file, const SessionState &session, ErrorReporter &reporter);

    // A row that could not be written is reported with kRecordingFailedText,
    // then this runs (the session ends as interrupted).
    void setFailureHandler(std::function<void()> handler) { m_onFailed = std::move(handler); }

    // A new recording starts: its first row counts from 0.
    void restart() { m_firstMs = 0; }
    qint64 recordFirstMs() const { return m_firstMs; }

    // The channel fields of a row: each channel the pass took, "," after each.
    static QString rowFields(const PassRecord &pass);
    // "+" seconds ",," fields: "+0.5,,+0023.4,...".
    static QString rowText(qint64 sinceFirstMs, const PassRecord &pass);

    void sessionStarted(qint32 periodMs) override;
    void passEnded(const PassRecord &pass) override;

private:
    CsvRecording &m_file;
    const SessionState &m_session;
    ErrorReporter &m_reporter;
    std::function<void()> m_onFailed;
    qint64 m_firstMs = 0; // RecordFirstMs: 0 until a recording's first row
};

} // namespace calorvue
