#pragma once
#include <QtGlobal>
#include <vector>

namespace calorvue {

// The chart's series without any widget: lines 0..kLineCount over points
// 0..divX, the newest reading at divX. The Graph control draws it; the
// reading views feed it.
class GraphPoints
{
public:
    static constexpr int kLineCount = 20;

    // An empty table (no DivX yet): every set is dropped, every get is 0.
    bool empty() const { return m_points.empty(); }
    int divX() const { return m_divX; }
    // A table of divX + 1 points a line, all 0.
    void reset(int divX);

    // Out of range: a set is dropped and a get gives 0.
    double point(int line, int index) const;
    void setPoint(int line, int index, double value);

    // A new reading: the line's points move one place to the left, the last
    // but one takes previous and the last current.
    void push(int line, double previous, double current);

private:
    bool inRange(int line, int index) const;
    std::size_t at(int line, int index) const;

    int m_divX = 0;
    std::vector<double> m_points; // (divX + 1) x (kLineCount + 1), point-major
};

} // namespace calorvue
