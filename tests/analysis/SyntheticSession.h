#pragma once
#include "core/Readings.h"

#include <QString>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace calorvue::analysis::test {

// "+0123.4" for 1234 tenths.
inline QString fixedForm(qint32 tenths)
{
    return QString::asprintf("%c%04d.%d", tenths < 0 ? '-' : '+', std::abs(tenths) / 10,
                             std::abs(tenths) % 10);
}

// A made-up heating run as the pipeline would deliver it: channels 1..12 rise
// from about 20 °C to about 150 °C with their own offsets and a little noise,
// 13..16 are OFF; now and then a channel is held at its last value or fails,
// and a few passes fail on every channel. Deterministic.
inline std::vector<PassRecord> syntheticSession(int passes, qint64 periodMs = 500, quint32 seed = 7)
{
    std::vector<PassRecord> out;
    quint32 state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    ChannelTable<qint32> last;
    for (int i = 0; i < passes; ++i) {
        PassRecord p;
        p.DueOffsetMs = qint64(i) * periodMs;
        const double t = double(p.DueOffsetMs) / 1000.0;
        const bool allFail = next() % 97 == 0;
        for (int c = 1; c <= kChannelCount; ++c) {
            ChannelOutcome &o = p.Outcomes[c];
            o.Channel = c;
            if (c > 12) {
                o.Kind = ChannelOutcome::State::Off;
                o.Text = QStringLiteral("OFF");
                continue;
            }
            const double target = 150.0 + (c - 6) * 0.1;
            const double v = target - (target - 20.0) * std::exp(-t / 20.0) + int(next() % 9 - 4) * 0.1;
            const qint32 tenths = qint32(std::lround(v * 10));
            const quint32 roll = next() % 50;
            if (allFail || roll == 0) {
                o.Kind = ChannelOutcome::State::Error;
                o.Text = QStringLiteral("COMMERR%1").arg(next() % 3);
            } else if (roll == 1 && i > 0) {
                o.Kind = ChannelOutcome::State::HeldLast;
                o.Value = last[c] / 10.0;
                o.Text = fixedForm(last[c]);
            } else {
                last[c] = tenths;
                o.Kind = ChannelOutcome::State::Good;
                o.Value = tenths / 10.0;
                o.Text = fixedForm(tenths);
            }
        }
        out.push_back(p);
    }
    return out;
}

} // namespace calorvue::analysis::test
