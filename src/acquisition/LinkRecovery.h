#pragma once
#include <QtGlobal>

namespace calorvue {

// Getting the instrument's link back after it was lost (the port closed, a
// board stopped answering), for a session that is kept open meanwhile. The
// session side knows which port to open again; the cycle decides when.
class LinkRecovery
{
public:
    virtual ~LinkRecovery() = default;
    // How long a lost link is tried again before the session ends as it does
    // without recovery; 0: a lost link ends the session at once.
    virtual qint64 keepTryingMs() const = 0;
    // One attempt: the port closed and opened again, the instrument searched
    // once, without messages. True when the instrument answered.
    virtual bool tryReconnect() = 0;
};

// Time between two attempts to get a lost link back.
inline constexpr qint64 kReconnectEveryMs = 2000;

} // namespace calorvue
