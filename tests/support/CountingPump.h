#pragma once
#include "core/EventPump.h"

namespace calorvue::test {

// A pump that only counts the yields (for code that yields but does not wait).
class CountingPump final : public EventPump
{
public:
    void yieldOnce(std::optional<qint64>) override { ++yields; }
    int yields = 0;
};

} // namespace calorvue::test
