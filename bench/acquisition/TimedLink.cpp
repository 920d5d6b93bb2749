#include "TimedLink.h"

namespace calorvue::bench {

bool TimedLink::open(const QString &portName, qint32 baud, QString *error)
{
    return m_inner.open(portName, baud, error);
}

QByteArray TimedLink::takeAll()
{
    QByteArray bytes = m_inner.takeAll();
    if (m_onInput)
        m_onInput(bytes);
    return bytes;
}

void TimedLink::write(const QByteArray &bytes)
{
    if (m_onWrite)
        m_onWrite(bytes);
    m_inner.write(bytes);
}

} // namespace calorvue::bench
