/*
 * Holds the chart's point table as one flat vector of (divX + 1) rows of 21 doubles. Every read
 * and write goes through inRange, so an empty table or a cell out of range is quietly ignored.
 */
#include "views/graph/GraphPoints.h"

namespace calorvue {

void GraphPoints::reset(int divX)
{
    m_divX = qMax(divX, 0);
    m_points.assign(std::size_t(m_divX + 1) * (kLineCount + 1), 0.0);
}

bool GraphPoints::inRange(int line, int index) const
{
    return !m_points.empty() && line >= 0 && line <= kLineCount && index >= 0 && index <= m_divX;
}

std::size_t GraphPoints::at(int line, int index) const
{
    return std::size_t(index) * (kLineCount + 1) + std::size_t(line);
}

double GraphPoints::point(int line, int index) const
{
    return inRange(line, index) ? m_points[at(line, index)] : 0.0;
}

void GraphPoints::setPoint(int line, int index, double value)
{
    if (inRange(line, index))
        m_points[at(line, index)] = value;
}

void GraphPoints::push(int line, double previous, double current)
{
    const int N = m_divX;
    // With divX 1 the loop is skipped; with divX 0 only current lands, at index 0.
    for (int i = 0; i <= N - 2; ++i)
        setPoint(line, i, point(line, i + 1));
    setPoint(line, N - 1, previous);
    setPoint(line, N, current);
}

} // namespace calorvue
