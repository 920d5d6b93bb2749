#pragma once
#include <QtGlobal>
#include <optional>

namespace calorvue {

// "Hand control to the event queue once". With a deadline (monotonic ms) the
// call blocks until the next event arrives or the deadline passes, whichever
// comes first, so that a waiting loop never burns a core. Without one it only
// runs the events already pending.
class EventPump
{
public:
    virtual ~EventPump() = default;
    virtual void yieldOnce(std::optional<qint64> deadlineMs = std::nullopt) = 0;
};

} // namespace calorvue
