/*
 * Simulates a serial port on the FakeClock. write records each command with its time and turns any
 * matching reply into timed arrivals. The pump asks nextEventMs how far to jump and then calls
 * deliverDue, which moves arrived bytes into the waiting buffer that takeAll and discardInput
 * empty. A hold blocks delivery until it runs out or releaseHeldInput ends it, and a scheduled
 * close or a numbered write drops the port.
 */
#include "FakeSerialLink.h"

#include <algorithm>

namespace calorvue::test {

bool FakeSerialLink::open(const QString &portName, qint32 baud, QString *error)
{
    // Name and baud are recorded even when the open fails.
    openedNames << portName;
    openedBauds << baud;
    if (failOpen) {
        if (error)
            *error = openError;
        return false;
    }
    m_open = true;
    return true;
}

void FakeSerialLink::close()
{
    m_open = false;
    m_heldUntil.reset();
}

QByteArray FakeSerialLink::takeAll()
{
    QByteArray all;
    // The swap hands back the waiting bytes and leaves the buffer empty in one step.
    all.swap(m_waiting);
    return all;
}

void FakeSerialLink::write(const QByteArray &bytes)
{
    // Writes to a closed port are not recorded, so writes holds only commands that reached the
    // port.
    if (!m_open)
        return;
    writes << bytes;
    writeTimes << m_clock.monotonicMs();
    // The n-th write is still recorded, but the port then closes and gets no reply: with
    // closeOnWrite(3), the third command appears in writes and goes unanswered.
    if (m_closeOnWrite > 0 && writes.size() == m_closeOnWrite) {
        m_open = false;
        return;
    }
    Reply reply;
    // A queued reply wins and is used up; the standing reply is used only when none is queued, and
    // with neither, nothing is scheduled.
    if (auto q = m_queued.find(bytes); q != m_queued.end() && !q->isEmpty())
        reply = q->takeFirst();
    else if (auto s = m_standing.find(bytes); s != m_standing.end())
        reply = *s;
    for (const Piece &p : reply)
        scheduleInput(m_clock.monotonicMs() + p.afterMs, p.bytes);
}

void FakeSerialLink::discardInput()
{
    ++discards;
    discarded += m_waiting;
    m_waiting.clear();
}

void FakeSerialLink::holdInputFor(int ms)
{
    holds << Hold{m_clock.monotonicMs(), ms};
    // Every hold is logged, but it takes effect only on an open port with a positive length.
    if (m_open && ms > 0)
        m_heldUntil = m_clock.monotonicMs() + ms;
}

void FakeSerialLink::releaseHeldInput()
{
    if (!m_heldUntil)
        return;
    ++releases;
    m_heldUntil.reset();
    deliverDue();
}

void FakeSerialLink::scheduleInput(qint64 atMs, const QByteArray &bytes)
{
    const auto pos = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), atMs,
                                      [](qint64 t, const Arrival &a) { return t < a.atMs; });
    m_arrivals.insert(pos, Arrival{atMs, bytes});
}

std::optional<qint64> FakeSerialLink::nextEventMs() const
{
    std::optional<qint64> next;
    // While input is held, the next event is the end of the hold, so the pump jumps there rather
    // than to an arrival.
    if (m_heldUntil)
        next = m_heldUntil; // input comes when the hold ends, not before
    else if (!m_arrivals.isEmpty())
        next = m_arrivals.first().atMs;
    if (m_closeAt && (!next || *m_closeAt < *next))
        next = m_closeAt;
    return next;
}

void FakeSerialLink::deliverDue()
{
    const qint64 now = m_clock.monotonicMs();
    if (m_heldUntil && *m_heldUntil <= now)
        m_heldUntil.reset();
    while (!m_heldUntil && !m_arrivals.isEmpty() && m_arrivals.first().atMs <= now) {
        // Input that arrives while the port is closed is dropped, not kept for later.
        if (m_open)
            m_waiting += m_arrivals.first().bytes;
        m_arrivals.removeFirst();
    }
    // The close is applied after delivery, so input due at the same instant as the close still
    // reaches the buffer.
    if (m_closeAt && *m_closeAt <= now) {
        m_open = false;
        m_closeAt.reset();
    }
}

QByteArray boardAnswer(const QStringList &fields)
{
    // Eight "+0020.0" fields give ">", 56 field characters and a CR.
    return '>' + fields.join(QString()).toLatin1() + '\r';
}

QStringList eightFields(const QString &field)
{
    QStringList f;
    for (int i = 0; i < 8; ++i)
        f << field;
    return f;
}

} // namespace calorvue::test
