#pragma once
#include <QString>

namespace calorvue {

// What the operator is shown of the recording in progress.
struct RecordingProgress
{
    bool open = false;
    QString fileName;     // without its folder
    qint64 rows = 0;      // rows written since it opened
    qint64 elapsedMs = 0; // the time column of its last row
};

} // namespace calorvue
