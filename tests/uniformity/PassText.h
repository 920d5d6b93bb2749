#pragma once
#include "RowText.h"
#include "core/Readings.h"
#include "core/Records.h"
#include "heatmap/WaferPlaces.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace calorvue::test {

// A pass written as RowText.h writes a row ("t: v v ...", "OFF", "E" for an
// error), as the acquisition hands it out: readings Good with their text,
// errors as "COMMERR1".
inline PassRecord passText(const QString &text)
{
    const analysis::AnalysisRow row = analysis::test::rowText(text);
    PassRecord p;
    p.DueOffsetMs = qint64(std::llround(row.t * 1000));
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        ChannelOutcome &o = p.Outcomes[ch];
        o.Channel = ch;
        const analysis::Cell &cell = row.cells[ch];
        switch (cell.kind) {
        case analysis::Cell::Kind::Valid:
            o.Kind = ChannelOutcome::State::Good;
            o.Value = cell.value();
            o.Text = QString::asprintf("%c%04d.%d", cell.tenths < 0 ? '-' : '+', std::abs(cell.tenths) / 10,
                                       std::abs(cell.tenths) % 10);
            break;
        case analysis::Cell::Kind::Error:
            o.Kind = ChannelOutcome::State::Error;
            o.Text = QStringLiteral("COMMERR1");
            break;
        case analysis::Cell::Kind::Off:
            o.Kind = ChannelOutcome::State::Off;
            o.Text = QStringLiteral("OFF");
            break;
        }
    }
    return p;
}

// Sixteen thermocouples over the wafer: the centre, an inner and an outer ring.
inline CfgInfo sixteenOnTheWafer()
{
    const int places[16] = {21, 8, 14, 15, 27, 28, 1, 4, 6, 13, 16, 26, 29, 36, 38, 40};
    CfgInfo c;
    c.Name = QStringLiteral("WAFER16");
    c.TcType = QStringLiteral("K");
    c.TcCount = 16;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        c.InUse[ch] = true;
        c.MapPos[ch] = qint16(places[ch - 1]);
    }
    return c;
}

// The first n channels in use, each with its own place.
inline CfgInfo firstChannels(int n)
{
    CfgInfo c = sixteenOnTheWafer();
    c.TcCount = qint16(n);
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        c.InUse[ch] = ch <= n;
        if (ch > n)
            c.MapPos[ch] = 0;
    }
    return c;
}

} // namespace calorvue::test
