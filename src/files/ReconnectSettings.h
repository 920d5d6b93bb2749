#pragma once
#include "core/ProgramFolder.h"

namespace calorvue {

// "Riconnessione automatica": whether a session whose link is lost is kept
// open while the link is tried again, and for how long. Kept in calorvue.ini,
// group "reconnect" (calorvue.par keeps its five fields).
struct ReconnectSettings
{
    bool enabled = false;
    int seconds = 300;

    static constexpr int kMinSeconds = 10;
    static constexpr int kMaxSeconds = 24 * 3600;

    // The time to keep trying, in ms; 0 when switched off.
    qint64 keepTryingMs() const { return enabled ? qint64(seconds) * 1000 : 0; }
};

// The folder's settings; the defaults for a missing file, group or key, and a
// number of seconds brought into its range.
ReconnectSettings LoadReconnectSettings(const ProgramFolder &folder);
// False when calorvue.ini could not be written.
bool SaveReconnectSettings(const ProgramFolder &folder, const ReconnectSettings &settings);

} // namespace calorvue
