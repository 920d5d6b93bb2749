/*
 * Builds in memory the bytes of a recording file for a list of passes. It writes a fixed header
 * block, a column-heading line, one data line per pass and a closing footer, and ends every line
 * with CR LF.
 */
#pragma once
#include "core/Readings.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace calorvue::bench {

// The passes as the program records them: header (configuration FORNO_A,
// 500 ms), a row per pass, the footer.
inline QByteArray recordingBytes(const std::vector<PassRecord> &passes)
{
    QByteArray out =
        "DATA,[05 03 2024]\r\nORA INIZIO,[08.00.00]\r\nOPERATORE,[OPER1]\r\n"
        "APPARECCHIATURA,[Forno 3]\r\nCONFIGURAZIONE,[FORNO_A]\r\nCAMPIONAMENTO,[500 msec.]\r\n\r\n"
        "TIME [sec],,";
    // The width-2, zero-padded argument turns 1 into "01", so the headings run TC01 to TC16 with
    // one fixed length.
    for (int c = 1; c <= 16; ++c)
        out += QStringLiteral("[TC%1 \u00B0C],").arg(c, 2, 10, QLatin1Char('0')).toLatin1();
    out += "\r\n";
    // Sizes the buffer once for roughly 140 bytes per pass, so that appending the rows rarely has
    // to reallocate.
    out.reserve(out.size() + qsizetype(passes.size()) * 140);
    for (const PassRecord &p : passes) {
        // The offset in ms becomes seconds after a '+': a DueOffsetMs of 1500 gives "+1.5,,".
        out += '+' + QByteArray::number(double(p.DueOffsetMs) / 1000.0) + ",,";
        for (const ChannelOutcome &o : p.Outcomes)
            out += o.Text.toLatin1() + ',';
        out += "\r\n";
    }
    out += "\r\nORA FINE,[18.00.00]\r\n";
    return out;
}

} // namespace calorvue::bench
