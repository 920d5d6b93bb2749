#pragma once
#include "core/ErrorReporter.h"
#include "core/Records.h"
#include "core/SessionMessages.h"

namespace calorvue {

// The box waits for the operator; then the session is asked to end as interrupted.
inline void ReportCommError(ErrorReporter &reporter, SessionState &session)
{
    reporter.GUI_ShowMsgBoxError(commErrorText());
    session.StopRequested = true;
    session.SessionInterrupted = true;
}

} // namespace calorvue
