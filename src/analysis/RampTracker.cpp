#include "analysis/RampTracker.h"

#include <algorithm>
#include <cmath>

namespace calorvue::analysis {

void RampTracker::add(int channel, double t, qint32 tenths)
{
    std::deque<Pending> &pending = m_pending[channel];
    // Every waiting value far enough back has this one as its first partner:
    // an earlier partner would already have taken it out.
    while (!pending.empty()) {
        const Pending &i = pending.front();
        const double dt = t - i.t;
        if (!(dt >= m_window - kTolerance && dt > 0))
            break;
        const double ramp = std::abs(double(tenths - i.tenths) / 10.0) / dt * 60.0;
        if (!m_max || ramp > *m_max)
            m_max = ramp;
        pending.pop_front();
    }
    // Kept sorted by time so that the ones due are always at the front; a time
    // that goes back (a hand-edited file) is inserted in its place.
    const Pending p{t, tenths};
    if (pending.empty() || pending.back().t <= t)
        pending.push_back(p);
    else
        pending.insert(std::upper_bound(pending.begin(), pending.end(), t,
                                        [](double v, const Pending &e) { return v < e.t; }),
                       p);
}

} // namespace calorvue::analysis
