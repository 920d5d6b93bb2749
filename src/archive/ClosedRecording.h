#pragma once
#include "archive/ArchiveRuns.h"

#include <QString>

namespace calorvue::archive {

// Archives a recording just closed by a recorder (calorvue-record, the window):
// into url (empty: the settings' archive, else the default), with the recipe
// of the folder's ricetta.par and the offsets the recorder read when the
// recording started (none when not known). Returns an empty text when it was
// archived (or already was), else what to tell the user; the recording is
// never touched.
QString archiveClosedRecording(const ProgramFolder &folder, const QString &url, const QString &recordingPath,
                               const RunDetails &details = {},
                               const std::optional<ChannelTable<double>> &offsetsInForce = std::nullopt);

} // namespace calorvue::archive
