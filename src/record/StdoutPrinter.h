#pragma once
#include <QByteArray>
#include <QString>

namespace calorvue {

// Prints the recording's lines on standard output without ever waiting for
// its reader: a line that cannot be written at once (a pipe whose reader has
// stopped reading) is dropped from the printing only, never from the
// recording, and the first drop is said once on standard error. Printing
// goes on with later lines when the reader catches up; it ends for good once
// the reader has gone (a closed pipe).
class StdoutPrinter
{
public:
    explicit StdoutPrinter(int fd = 1) : m_fd(fd) {}
    void print(const QString &line);
    bool gone() const { return m_gone; }
    qint64 dropped() const { return m_dropped; }

private:
    int m_fd;
    bool m_gone = false;
    bool m_toldDrop = false;
    qint64 m_dropped = 0;
};

} // namespace calorvue
