#pragma once
#include "core/Clock.h"

namespace calorvue::test {

class FakeClock final : public Clock
{
public:
    qint64 monotonicMs() const override { return m_ms; }
    QDateTime wallNow() const override { return m_wallBase.addMSecs(m_ms); }

    void advance(qint64 ms) { m_ms += ms; }
    void setMs(qint64 ms) { m_ms = ms; }
    // The wall clock follows the monotonic one from this instant.
    void setWallBase(const QDateTime &t) { m_wallBase = t; }

private:
    qint64 m_ms = 0;
    QDateTime m_wallBase = QDateTime(QDate(2024, 3, 5), QTime(14, 32, 7));
};

} // namespace calorvue::test
