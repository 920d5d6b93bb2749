#pragma once
#include "core/Clock.h"
#include "core/EventPump.h"

#include <QTimer>

namespace calorvue {

// The real pump: runs Qt's event loop once, waking at the deadline through a
// precise single-shot timer (a coarse timer may fire 5% late).
class QtEventPump final : public EventPump
{
public:
    explicit QtEventPump(const Clock &clock);
    void yieldOnce(std::optional<qint64> deadlineMs = std::nullopt) override;

private:
    const Clock &m_clock;
    QTimer m_wake;
};

} // namespace calorvue
