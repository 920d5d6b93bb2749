#pragma once
#include "../analysis/RecordingText.h"
#include "core/ReadingSink.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace calorvue::test {

using analysis::test::footerLines;
using analysis::test::headerLines;
using analysis::test::joined;
using analysis::test::rowLine;

// A row's time as the program writes it: "12.5", "3".
inline QByteArray secondsText(qint64 ms)
{
    QByteArray t = QByteArray::number(ms / 1000);
    if (ms % 1000)
        t += "." + QByteArray::number(ms % 1000).rightJustified(3, '0');
    while (t.contains('.') && t.endsWith('0'))
        t.chop(1);
    return t;
}

// A reading in the fixed form: "+0023.4", "-0005.0".
inline QByteArray readingCell(int tenths)
{
    const int a = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "+") + QByteArray::number(a / 10).rightJustified(4, '0') + "." +
           QByteArray::number(a % 10);
}

// Rows 0..count-1 every periodMs; channel c of row i reads (200 + 10 c + i)
// tenths; channel 16 is OFF.
inline QList<QByteArray> plainRows(int count, int periodMs = 500)
{
    QList<QByteArray> rows;
    for (int i = 0; i < count; ++i) {
        QList<QByteArray> cells;
        for (int c = 1; c <= 15; ++c)
            cells << readingCell(200 + 10 * c + i);
        rows << rowLine(secondsText(qint64(i) * periodMs), cells);
    }
    return rows;
}

inline QByteArray plainRecording(int count, int periodMs = 500, bool footer = true)
{
    QList<QByteArray> lines = headerLines("OPER1", "FORNO_A", periodMs) + plainRows(count, periodMs);
    if (footer)
        lines += footerLines();
    return joined(lines);
}

// Remembers what a sink was handed, in order.
class SinkLog : public ReadingSink
{
public:
    void channelRead(const ChannelOutcome &o) override { channels.push_back(o.Channel); }
    void passEnded(const PassRecord &p) override
    {
        passes.push_back(p);
        times.push_back(p.DueOffsetMs);
    }
    void reset()
    {
        ++resets;
        passes.clear();
        times.clear();
        channels.clear();
    }
    std::vector<int> channels;
    std::vector<PassRecord> passes;
    std::vector<qint64> times;
    int resets = 0;
};

} // namespace calorvue::test
