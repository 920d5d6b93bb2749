#include "acquisition/InstrumentLink.h"

#include <QtMath>

namespace calorvue {

void InstrumentLink::SendCommand(const QString &prefix, const QString &address, const QString &extra,
                                 const QString &payload)
{
    QString command = prefix + address + extra;
    command += QString(payload).remove(QLatin1Char(';'));
    command += QLatin1Char('\r');
    if (m_bench.NoMachine)
        return;
    // A late answer to an earlier command must not mix into this one's.
    m_link.discardInput();
    if (m_link.isOpen())
        m_link.write(command.toLatin1());
}

bool InstrumentLink::ReceiveAnswer(float limitMs, QString &text, bool &timedOut)
{
    const qint64 start = m_clock.monotonicMs();
    const qint64 limit = limitMs > 0.0f ? qint64(limitMs) : qint64(kBoardAnswerLimitMs);
    const qint64 deadline = start + limit;
    text.clear();
    timedOut = false;
    bool crSeen = false;
    for (;;) {
        const qint64 now = m_clock.monotonicMs();
        const bool timeUp = now >= deadline;
        // Bytes held in the driver arrived in time: they count before the
        // time test does.
        if (timeUp)
            m_link.releaseHeldInput();
        if (m_link.bytesWaiting() > 0) {
            const QByteArray bytes = m_link.takeAll();
            const qsizetype room = kMaxAnswerChars - text.size();
            if (room > 0)
                text += QString::fromLatin1(bytes.constData(), qMin<qsizetype>(room, bytes.size()));
            crSeen = crSeen || bytes.contains('\r');
            // The rest of a board answer needs its time on the wire: let it
            // gather instead of waking for each byte, but never past the limit,
            // where whatever has come must be looked at.
            if (!crSeen && !timeUp) {
                const qint64 wireMs =
                    qCeil(qMax<qsizetype>(1, kBoardAnswerBytes - text.size()) * kWireMsPerByte);
                m_link.holdInputFor(int(qMin(wireMs, deadline - now)));
            }
        }
        // The CR test comes before the time test: an answer completed in the
        // last turn still counts.
        if (crSeen) {
            if (!text.contains(QLatin1Char('\r')))
                text += QLatin1Char('\r'); // the CR came after the kept part
            return true;
        }
        if (timeUp)
            break;
        if (!m_link.isOpen())
            break; // the device is gone: nothing more can come
        m_pump.yieldOnce(deadline);
    }
    timedOut = true;
    return false;
}

bool InstrumentLink::FindInstrument(float limitMs)
{
    if (m_bench.NoMachine)
        return true;
    SendCommand(QStringLiteral("#"), QStringLiteral("FF"), QString(), QString());
    QString text;
    bool timedOut = false;
    return ReceiveAnswer(limitMs, text, timedOut);
}

void CleanAnswer(QString &text)
{
    text.remove(QLatin1Char('>'));
    text.remove(QLatin1Char('\r'));
}

} // namespace calorvue
