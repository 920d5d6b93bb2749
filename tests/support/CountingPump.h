#pragma once
#include "core/EventPump.h"

namespace calorvue::test {

// A pump that counts the yields (turns of the event queue asked for). On its
// own it only counts, for code that yields but does not wait; around another
// pump it also passes each yield on.
class CountingPump final : public EventPump
{
public:
    CountingPump() = default;
    explicit CountingPump(EventPump &inner) : m_inner(&inner) {}
    void yieldOnce(std::optional<qint64> deadlineMs) override
    {
        ++yields;
        if (m_inner)
            m_inner->yieldOnce(deadlineMs);
    }
    int yields = 0;

private:
    EventPump *m_inner = nullptr;
};

} // namespace calorvue::test
