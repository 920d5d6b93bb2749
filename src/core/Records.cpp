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

void BoardTables::reset()
{
    ReadingText.fill(QStringLiteral("+0000.0"));
    LastGoodText.fill(QStringLiteral("+0000.0"));
    ErrorText.fill(QString());
    ErrorCount.fill(0);
}

void AppState::resetAfterLoad()
{
    Session.AcquisitionIdle = true;
    Session.StopRequested = false;
    Session.SessionInterrupted = false;
    Session.IsRecording = false;
}

} // namespace calorvue
