/*
 * Converts a live pass, or a reading written in the recording's fixed text form, into whole tenths
 * of a degree, so that later sums and means over the rows stay exact.
 */
#include "analysis/AnalysisRow.h"

#include <cmath>

namespace calorvue::analysis {

AnalysisRow rowFromPass(const PassRecord &pass)
{
    AnalysisRow row;
    // Milliseconds to seconds: an offset of 1500 ms gives t = 1.5.
    row.t = double(pass.DueOffsetMs) / 1000.0;
    for (int c = 1; c <= kChannelCount; ++c) {
        const ChannelOutcome &o = pass.Outcomes[c];
        // A value that is missing, not finite, or of magnitude 1e5 or more becomes an error cell;
        // the bound keeps value × 10 within qint32. For example, 123.4 becomes llround(1234.0) =
        // 1234 tenths.
        switch (o.Kind) {
        case ChannelOutcome::State::Good:
        case ChannelOutcome::State::HeldLast:
            // A shown reading has one decimal; rounding to tenths undoes the
            // binary representation of the double.
            row.cells[c] = o.Value && std::isfinite(*o.Value) && std::abs(*o.Value) < 1e5
                               ? Cell::valid(qint32(std::llround(*o.Value * 10.0)))
                               : Cell::error();
            break;
        case ChannelOutcome::State::Off:
            row.cells[c] = Cell::off();
            break;
        case ChannelOutcome::State::Error:
            row.cells[c] = Cell::error();
            break;
        }
    }
    return row;
}

bool parseReadingTenths(const char *s, qsizetype size, qint32 *tenths)
{
    if (size != 7 || (s[0] != '+' && s[0] != '-') || s[5] != '.')
        return false;
    qint32 v = 0;
    // Positions 1 to 4 and 6 are the digits, so "-0012.5" reads 0, 0, 1, 2, 5 into 125 and gives
    // -125.
    for (int i : {1, 2, 3, 4, 6}) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
    }
    *tenths = s[0] == '-' ? -v : v;
    return true;
}

} // namespace calorvue::analysis
