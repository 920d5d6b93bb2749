#pragma once
#include <QString>

namespace calorvue::report {

// What the operator says of a run besides the recording's own header: the
// wafer's serial, the chamber or station, the lot and a comment. The report
// prints the ones given in its header; "" means not given. The archive keeps
// them with each run and the window's details panel fills them.
struct RunDetails
{
    QString wafer, station, lot, comment;
    bool operator==(const RunDetails &) const = default;
    bool isEmpty() const
    {
        return wafer.isEmpty() && station.isEmpty() && lot.isEmpty() && comment.isEmpty();
    }
};

} // namespace calorvue::report
