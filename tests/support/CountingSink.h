#pragma once
#include "core/ReadingSink.h"

namespace calorvue::test {

// A sink that only counts the channels and passes handed to it.
class CountingSink final : public ReadingSink
{
public:
    void channelRead(const ChannelOutcome &) override { ++shown; }
    void passEnded(const PassRecord &) override { ++passes; }
    int shown = 0;
    int passes = 0;
};

} // namespace calorvue::test
