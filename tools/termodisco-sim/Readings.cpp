/*
 * Models each channel's temperature as a rise from ambient towards its own target, with a fixed
 * bias and clamped Gaussian noise, and builds a board's answer as ">" followed by fixed-width
 * fields and CR. While a fault is active it replaces a field with its not-a-number or out-of-range
 * text.
 */
#include "Readings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace termodisco {

namespace {
// Distance from the wafer's centre, 0..1: channel 1 at the centre, 2..8 on
// an inner ring, 9..16 on the rim.
double radius(int channel)
{
    if (channel == 1)
        return 0.0;
    return channel <= 8 ? 0.45 : 0.95;
}
} // namespace

Readings::Readings(const SimOptions &o) : m_o(o), m_random(o.seed) {}

double Readings::temperature(int channel, double t)
{
    const double r = radius(channel);
    // The rim lags and stays cooler; each channel has its own small bias.
    const double target = m_o.setpointC - (m_o.setpointC - m_o.ambientC) * 0.08 * r;
    // With tauS 60, a rim channel (r 0.95) rises with a time constant of 88.5 s and the centre
    // with 60 s.
    const double tau = m_o.tauS * (1.0 + 0.5 * r);
    const double bias = 0.3 * std::sin(channel * 1.7);
    const double value = m_o.ambientC + (target - m_o.ambientC) * (1.0 - std::exp(-t / tau)) + bias;
    return value + m_o.noiseC * std::clamp(m_noise(m_random), -3.0, 3.0);
}

std::string Readings::field(double celsius)
{
    const double v = std::clamp(celsius, -999.9, 9999.9);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%+07.1f", v);
    return buf;
}

bool Readings::active(const FieldFault &f, int channel, int poll)
{
    return f.channel == channel && poll > f.after && poll <= f.after + f.polls;
}

std::string Readings::answer(int board, int poll, double t)
{
    std::string text = ">";
    for (int k = 1; k <= m_o.fields[board]; ++k) {
        // Board 1 holds channels 1..8 and board 2 holds 9..16. Out-of-range faults are applied
        // after not-a-number ones, so they win when both are active.
        const int channel = k + 8 * (board - 1);
        std::string f = field(temperature(channel, t));
        for (const FieldFault &fault : m_o.notANumber)
            if (active(fault, channel, poll))
                f = "+00A3.4";
        for (const FieldFault &fault : m_o.outOfRange)
            if (active(fault, channel, poll))
                f = "+9999.9";
        text += f;
    }
    return text + "\r";
}

} // namespace termodisco
