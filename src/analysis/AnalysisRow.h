#pragma once
#include "core/OneBased.h"
#include "core/Readings.h"

#include <QtGlobal>

namespace calorvue::analysis {

// One channel's cell of a pass as the figures see it. A reading is kept as
// whole tenths of a degree: every reading has exactly one decimal, so sums in
// tenths are exact and a mean of 0 is really 0.
struct Cell
{
    enum class Kind : quint8 { Off, Valid, Error };
    Kind kind = Kind::Off;
    qint32 tenths = 0; // only for Valid

    static Cell valid(qint32 tenths) { return {Kind::Valid, tenths}; }
    static Cell off() { return {Kind::Off, 0}; }
    static Cell error() { return {Kind::Error, 0}; }
    bool isValid() const { return kind == Kind::Valid; }
    double value() const { return double(tenths) / 10.0; }
    bool operator==(const Cell &) const = default;
};

// One pass (one recording row): its time in seconds and its sixteen cells.
struct AnalysisRow
{
    double t = 0;
    ChannelTable<Cell> cells;
    bool operator==(const AnalysisRow &) const = default;
};

// A pass of the live pipeline as the figures see it: Good and HeldLast with a
// value are readings, Off is off, anything else an error.
AnalysisRow rowFromPass(const PassRecord &pass);

// Parses the fixed reading form, sign, four digits, ".", one digit ("+0123.4"),
// into tenths. False for anything else.
bool parseReadingTenths(const char *text, qsizetype size, qint32 *tenths);

} // namespace calorvue::analysis
