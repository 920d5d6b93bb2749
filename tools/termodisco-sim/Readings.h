#pragma once
#include "SimOptions.h"

#include <random>
#include <string>

namespace termodisco {

// The wafer's temperatures and the boards' answers, with the field faults.
class Readings
{
public:
    explicit Readings(const SimOptions &o);

    // Temperature of channel 1..16 at t seconds after the start.
    double temperature(int channel, double t);

    // ">" and the board's fields (as many as configured), then CR. poll is
    // the 1-based count of this board's polls.
    std::string answer(int board, int poll, double t);

    // "+0023.4" form: sign, four digits, ".", one digit.
    static std::string field(double celsius);

private:
    static bool active(const FieldFault &f, int channel, int poll);

    const SimOptions &m_o;
    std::mt19937 m_random;
    std::normal_distribution<double> m_noise{0.0, 1.0};
};

} // namespace termodisco
