#pragma once
#include "core/ErrorReporter.h"
#include "core/Records.h"

namespace calorvue {

inline const QString kCommErrorText =
    QStringLiteral("Errore di comunicazione con lo strumento di misura!\r\n\r\n"
                   "1. Spegnere e riaccendere lo strumento.\r\n\r\n"
                   "2. Riavviare la lettura delle termocoppie.\r\n");

// The box waits for the operator; then the session is asked to end as interrupted.
inline void ReportCommError(ErrorReporter &reporter, SessionState &session)
{
    reporter.GUI_ShowMsgBoxError(kCommErrorText);
    session.StopRequested = true;
    session.SessionInterrupted = true;
}

} // namespace calorvue
