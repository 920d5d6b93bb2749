#include "StdoutPrinter.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace calorvue {

void StdoutPrinter::print(const QString &line)
{
    if (m_gone)
        return;
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    // A pipe takes a write of up to PIPE_BUF bytes whole or not at all, and
    // reports itself writable only with that much room: the write below
    // cannot block, and no line is ever printed in part.
    pollfd p{m_fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, 0);
    if (ready == 1 && (p.revents & (POLLERR | POLLNVAL))) {
        m_gone = true; // the reader has gone: only the printing stops
        return;
    }
    if (ready == 1 && (p.revents & POLLOUT) && bytes.size() <= PIPE_BUF) {
        ssize_t n = 0;
        do {
            n = ::write(m_fd, bytes.constData(), size_t(bytes.size()));
        } while (n < 0 && errno == EINTR);
        if (n == bytes.size())
            return;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            m_gone = true;
            return;
        }
    }
    ++m_dropped;
    if (!m_toldDrop) {
        m_toldDrop = true;
        std::fputs("calorvue-record: l'uscita standard non accetta righe (il lettore \u00e8 fermo): le righe "
                   "che non si possono stampare subito non vengono stampate, ma sono tutte nella "
                   "registrazione\n",
                   stderr);
        std::fflush(stderr);
    }
}

} // namespace calorvue
