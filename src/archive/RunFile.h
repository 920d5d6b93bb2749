#pragma once
#include "archive/ArchiveRuns.h"

#include <QString>

namespace calorvue::archive {

// The SHA-256 of a file's bytes in hex; empty when it cannot be read.
QString fileSha256(const QString &path);

// The recording a window opens for a run: the file where it was imported from
// when it is still there with the same bytes, else the archive's copy written
// (with its events file) into a folder of the run's own under scratchFolder.
// Empty with *why when neither can be had.
QString recordingForOpening(Archive &archive, const RunSummary &run, const QString &scratchFolder,
                            QString *why);

} // namespace calorvue::archive
