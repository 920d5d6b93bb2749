/*
 * Builds the record used without a configuration file, tells which measuring boards a
 * configuration uses, and clears the session flags after a load.
 */
#include "core/Records.h"

namespace calorvue {

CfgInfo CfgInfo::nessuna()
{
    CfgInfo c;
    c.Name = kNoCfgName;
    c.TcCount = kChannelCount;
    c.InUse.fill(true);
    return c;
}

bool Board1InUse(const CfgInfo &cfg)
{
    // A configuration with no thermocouples uses neither board, whatever InUse holds.
    if (cfg.TcCount == 0)
        return false;
    for (int c = 1; c <= kBoardChannels; ++c)
        if (cfg.InUse[c])
            return true;
    return false;
}

bool Board2InUse(const CfgInfo &cfg)
{
    // Board 2 needs a TcCount above 8; with 8 or fewer, InUse of channels 9..16 is ignored.
    if (cfg.TcCount <= kBoardChannels)
        return false;
    for (int c = kBoardChannels + 1; c <= kChannelCount; ++c)
        if (cfg.InUse[c])
            return true;
    return false;
}

void AppState::resetAfterLoad()
{
    Session.AcquisitionIdle = true;
    Session.StopRequested = false;
    Session.SessionInterrupted = false;
    Session.IsRecording = false;
}

} // namespace calorvue
