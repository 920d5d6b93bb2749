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

void AppState::resetAfterLoad()
{
    Session.AcquisitionIdle = true;
    Session.StopRequested = false;
    Session.SessionInterrupted = false;
    Session.IsRecording = false;
}

} // namespace calorvue
