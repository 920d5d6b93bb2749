#include "PacedLine.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <unistd.h>

namespace termodisco {

int64_t nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void PacedLine::enqueue(int64_t notBeforeNs, std::string bytes, bool whole)
{
    if (bytes.empty())
        return;
    m_queue.push_back({notBeforeNs, std::move(bytes), whole});
}

int64_t PacedLine::nextDueNs() const
{
    if (m_queue.empty())
        return -1;
    return std::max(m_queue.front().notBeforeNs, m_nextByteNs);
}

int64_t PacedLine::endNs() const
{
    int64_t t = m_nextByteNs;
    for (const Chunk &c : m_queue)
        t = std::max(t, c.notBeforeNs) + int64_t(c.bytes.size()) * m_byteNs;
    return t;
}

bool PacedLine::pump(int64_t now)
{
    while (!m_queue.empty()) {
        Chunk &c = m_queue.front();
        const int64_t start = std::max(c.notBeforeNs, m_nextByteNs);
        if (now < start)
            return true;
        // Bytes whose time has come; at least one, all of a whole chunk.
        size_t n = c.whole || m_byteNs == 0 ? c.bytes.size() : size_t((now - start) / m_byteNs) + 1;
        n = std::min(n, c.bytes.size());
        const ssize_t w = ::write(m_fd, c.bytes.data(), n);
        if (w < 0) {
            if (errno == EAGAIN || errno == EINTR)
                return true;
            return false;
        }
        // A line that is not read fills up; time starts again from now, not
        // from a backlog.
        m_nextByteNs = std::max(start, now - m_byteNs) + int64_t(w) * m_byteNs;
        c.bytes.erase(0, size_t(w));
        if (c.bytes.empty())
            m_queue.pop_front();
        else
            return true;
    }
    return true;
}

} // namespace termodisco
