/*
 * Turns each complete reading pass into one CSV row while the session records, and notes link loss
 * and return in the link event log. passEnded anchors row times to the first recorded pass's
 * offset, writes through CsvRecording, then counts rows and keeps the last row's time; a failed
 * write is reported and then handed to the failure handler. linkChanged only flags a return, so
 * the restore is logged with the time of the next row written, while a loss is logged at once.
 */
#include "files/RecordingSink.h"

#include "core/SessionMessages.h"

#include <charconv>

namespace calorvue {

namespace {
// Seconds in the shortest decimal form, never with an exponent: "0", "0.5", "3600".
QString secondsText(qint64 ms)
{
    char buf[64];
    // Fixed format with no precision gives the shortest digits that read back as the same double:
    // 1500 ms gives "1.5", 3600000 gives "3600".
    const auto res = std::to_chars(buf, buf + sizeof buf, double(ms) / 1000.0, std::chars_format::fixed);
    return QString::fromLatin1(buf, res.ptr - buf);
}
} // namespace

RecordingSink::RecordingSink(CsvRecording &file, const SessionState &session, ErrorReporter &reporter)
    : m_file(file), m_session(session), m_reporter(reporter)
{
}

QString RecordingSink::rowFields(const PassRecord &pass)
{
    QString fields;
    for (const ChannelOutcome &o : pass.Outcomes) {
        // A board without an answer in this pass leaves its columns out.
        if (o.Channel != 0)
            fields += o.Text + QLatin1Char(',');
    }
    return fields;
}

QString RecordingSink::rowText(qint64 sinceFirstMs, const PassRecord &pass)
{
    // Example: sinceFirstMs 500 and one field "+0023.4," give "+0.5,,+0023.4,", so a row ends with
    // a comma.
    return QLatin1Char('+') + secondsText(sinceFirstMs) + QStringLiteral(",,") + rowFields(pass);
}

void RecordingSink::sessionStarted(qint32)
{
    restart();
}

void RecordingSink::passEnded(const PassRecord &pass)
{
    if (!pass.Complete)
        return;
    if (!m_session.IsRecording) {
        // Between recordings the anchor is reset, so the next recording's first row counts from 0
        // again.
        m_firstMs = 0;
        return;
    }
    // The first recorded pass sets the anchor: passes due at 12000 and 12500 ms give rows "+0" and
    // "+0.5".
    if (m_firstMs == 0)
        m_firstMs = pass.DueOffsetMs;
    if (m_file.WriteRow(rowText(pass.DueOffsetMs - m_firstMs, pass))) {
        ++m_rows;
        m_lastRowMs = pass.DueOffsetMs - m_firstMs;
        // A pending restore takes this row's time, then the flag is cleared even when no log is
        // set.
        if (m_restorePending && m_events)
            m_events->linkRestored(double(m_lastRowMs) / 1000.0);
        m_restorePending = false;
        return;
    }
    // A failed row leaves the row count and last row time unchanged.
    m_reporter.GUI_ShowMsgBoxError(recordingFailedText(m_file.lastError(), m_file.path()));
    if (m_onFailed)
        m_onFailed();
}

void RecordingSink::linkChanged(bool lost)
{
    if (!m_session.IsRecording || !m_file.isOpen()) {
        m_restorePending = false;
        return;
    }
    if (!lost) {
        m_restorePending = true;
        return;
    }
    if (m_events)
        m_events->linkLost(m_rows > 0 ? double(m_lastRowMs) / 1000.0 : 0.0);
}

} // namespace calorvue
