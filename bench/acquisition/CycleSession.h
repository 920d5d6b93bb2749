#pragma once
#include "core/Clock.h"
#include "core/EventPump.h"

#include <QString>
#include <vector>

namespace calorvue::bench {

// The program's clock with a sub-millisecond reading of the same timer, so
// that measured times and the cycle's due times share one origin.
class BenchClock final : public Clock
{
public:
    BenchClock() { m_timer.start(); }
    qint64 monotonicMs() const override { return m_timer.elapsed(); }
    qint64 monotonicNs() const override { return m_timer.nsecsElapsed(); }
    QDateTime wallNow() const override { return QDateTime::currentDateTime(); }
    double preciseMs() const { return double(m_timer.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer m_timer;
};

// The reference: hands control to the event queue without ever waiting, so
// every wait of the cycle turns into a busy loop.
class NaivePump final : public EventPump
{
public:
    void yieldOnce(std::optional<qint64> deadlineMs = std::nullopt) override;
};

enum class PumpKind { EventQueue, Naive };

struct CycleFigures
{
    std::vector<double> latenessMs; // start of each cycle's first poll minus its due time
    std::vector<double> pollMs;     // first command out to the second board's CR in
    std::vector<double> rowMs;      // that CR to the row on disk (fields, write, sync)
    qint64 inputReads = 0;          // takes of serial input that brought bytes
    qint64 pumpTurns = 0;           // hands of control to the event queue
    qint64 cycles = 0;              // completed
    qint64 rows = 0;                // recording rows written
    double cpuSeconds = 0;          // user + system over the session
    double wallSeconds = 0;
    QString failure; // empty when the session ran to its end
};

// One recording session of the core's acquisition cycle at 0,5 s on COM1 of
// the program folder (QtSerialLink, a real CsvRecording), stopped after the
// given number of completed cycles.
CycleFigures runCycleSession(const QString &programFolder, PumpKind pump, qint64 cycles);

} // namespace calorvue::bench
