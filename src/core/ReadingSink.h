#pragma once
#include "core/Readings.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace calorvue {

// Anything that takes the readings of a session: the reading views, the
// recording, the uniformity figures, the trend chart. A sink knows nothing of
// where the readings come from (the instrument or a recording file).
class ReadingSink
{
public:
    virtual ~ReadingSink() = default;
    // A session starts: whatever a sink keeps from one pass to the next (the
    // map's refresh sequence, a recording's first time) starts again.
    // periodMs is the session's sampling period.
    virtual void sessionStarted(qint32 periodMs) { (void)periodMs; }
    // One channel's outcome, in the order the source processes them (board 1's
    // eight, then board 2's). Sinks that show a channel at once use it.
    virtual void channelRead(const ChannelOutcome &outcome) { (void)outcome; }
    // Once at the end of every pass, after its channels, with all sixteen.
    virtual void passEnded(const PassRecord &pass) = 0;
    // The instrument's link was lost (true) while the session is kept open
    // to get it back, or it is back (false). What is shown meanwhile is the
    // last reading, no longer current.
    virtual void linkChanged(bool lost) { (void)lost; }
};

// The side that hands readings out: the acquisition cycle now, a recording
// being replayed too. Sinks are called in the order they were added; a sink
// must outlive its registration.
class ReadingSource
{
public:
    void addSink(ReadingSink *sink)
    {
        if (sink && std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end())
            m_sinks.push_back(sink);
    }
    void removeSink(ReadingSink *sink) { std::erase(m_sinks, sink); }

protected:
    ~ReadingSource() = default;
    void emitSessionStarted(qint32 periodMs) const
    {
        for (ReadingSink *s : m_sinks)
            s->sessionStarted(periodMs);
    }
    void emitChannel(const ChannelOutcome &outcome) const
    {
        for (ReadingSink *s : m_sinks)
            s->channelRead(outcome);
    }
    void emitPass(const PassRecord &pass) const
    {
        for (ReadingSink *s : m_sinks)
            s->passEnded(pass);
    }
    void emitLinkChanged(bool lost) const
    {
        for (ReadingSink *s : m_sinks)
            s->linkChanged(lost);
    }

private:
    std::vector<ReadingSink *> m_sinks;
};

} // namespace calorvue
