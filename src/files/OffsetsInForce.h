#pragma once
#include "core/OneBased.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace calorvue {

// Offsets read from a file for a calibration, or why there are none.
struct OffsetsRead
{
    std::optional<ChannelTable<double>> offsets;
    QString why; // in the program's words, when there are no offsets
};

// The offsets LoadOffsets read (single precision) as the file wrote them:
// what a recording made with them keeps as its offsets in force.
ChannelTable<double> offsetsAsWritten(const ChannelTable<float> &loaded);

// Reads an offset file at any path by the rules of LoadOffsets, each value
// as written (0.3 stays 0.3, not its single-precision neighbour).
OffsetsRead readOffsetFileAt(const QString &path);

// The offsets in force when a recording started at `start`: those of the
// file, provided it was last changed before then. A file changed since may
// hold other offsets than the recording's values went through, so a
// calibration against it would be wrong: no offsets then, and why.
OffsetsRead offsetsInForceAt(const QString &path, const QDateTime &start);

} // namespace calorvue
