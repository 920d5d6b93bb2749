#pragma once

namespace calorvue {

// Where a recording notes what happened to the instrument's link while the
// session kept it open: the events file beside the recording
// ("COLLEGAMENTO PERSO", "COLLEGAMENTO RIPRISTINATO"). Times are the
// recording's TIME column, in seconds.
class LinkEventLog
{
public:
    virtual ~LinkEventLog() = default;
    // At the last row written before the loss (0 when none was).
    virtual void linkLost(double lastRowSeconds) = 0;
    // At the first row written after the link came back.
    virtual void linkRestored(double firstRowSeconds) = 0;
};

} // namespace calorvue
