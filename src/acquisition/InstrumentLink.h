#pragma once
#include "acquisition/SerialLink.h"
#include "core/Clock.h"
#include "core/EventPump.h"
#include "core/Records.h"

#include <QString>

namespace calorvue {

inline constexpr float kBoardAnswerLimitMs = 4000.0f; // used when a caller passes 0 or less
inline constexpr float kSearchLimitMs = 1000.0f;
// ">", eight 7-character fields, CR.
inline constexpr int kBoardAnswerBytes = 58;
// 10 bits a byte (8N1) at 19200 baud.
inline constexpr double kWireMsPerByte = 10.0 * 1000.0 / 19200.0;
// A board answer is 58 characters; whatever a faulty line sends beyond this
// before its CR is not kept (only the first 56 field characters ever count).
inline constexpr int kMaxAnswerChars = 4096;

// The instrument's protocol on the serial link: "#", address, CR out; one line
// ended by CR back. Waits hand control to the event queue and block there
// until input arrives or the time limit passes.
class InstrumentLink
{
public:
    InstrumentLink(SerialLink &link, const Clock &clock, EventPump &pump, const BenchFlags &bench)
        : m_link(link), m_clock(clock), m_pump(pump), m_bench(bench)
    {
    }

    // prefix + address + extra + payload (without ";") + CR. With NoMachine
    // nothing is written; otherwise waiting input is discarded first.
    void SendCommand(const QString &prefix, const QString &address, const QString &extra,
                     const QString &payload);

    // Collects input until it holds a CR (answered) or the limit passes
    // (timedOut; text keeps what came). Also ends when the port fails.
    bool ReceiveAnswer(float limitMs, QString &text, bool &timedOut);

    // "#FF": any answer with a CR means the instrument is there.
    bool FindInstrument(float limitMs);

    bool PortOpen() const { return m_link.isOpen(); }
    SerialLink &port() { return m_link; }

private:
    SerialLink &m_link;
    const Clock &m_clock;
    EventPump &m_pump;
    const BenchFlags &m_bench;
};

// Removes every ">" and every CR.
void CleanAnswer(QString &text);

} // namespace calorvue
