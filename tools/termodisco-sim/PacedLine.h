#pragma once
#include <cstdint>
#include <deque>
#include <string>

namespace termodisco {

// Nanoseconds of the monotonic clock.
int64_t nowNs();

// Bytes to send, each chunk not before its time, one byte per byteNs after
// the previous one: a pseudo terminal does not pace bytes, a serial line does.
class PacedLine
{
public:
    PacedLine(int fd, double byteUs) : m_fd(fd), m_byteNs(int64_t(byteUs * 1000.0)) {}

    // A chunk that is written as a whole once due (for a CR with what follows it).
    void enqueue(int64_t notBeforeNs, std::string bytes, bool whole = false);
    // Writes what is due; returns false when the line is gone.
    bool pump(int64_t now);
    // When pump() next has something to do; -1 when nothing is queued.
    int64_t nextDueNs() const;
    bool idle() const { return m_queue.empty(); }
    // The time the last queued byte will have gone out.
    int64_t endNs() const;

private:
    struct Chunk
    {
        int64_t notBeforeNs;
        std::string bytes;
        bool whole;
    };
    int m_fd;
    int64_t m_byteNs;
    int64_t m_nextByteNs = 0;
    std::deque<Chunk> m_queue;
};

} // namespace termodisco
