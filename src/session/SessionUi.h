#pragma once
#include <QString>

namespace calorvue {

// What a reading session changes on the main window: its commands, panels,
// views and message bar. The main window implements it; tests record it.
class SessionUi
{
public:
    virtual ~SessionUi() = default;

    // "CONFIGURAZIONE", "IMPOSTAZIONI", "LEGGI   TC", "ESCI".
    virtual void setMainCommandsEnabled(bool enabled) = 0;
    virtual void setAboutEnabled(bool enabled) = 0;
    // "AVVIA REGISTRAZIONE", "FERMA REGISTRAZIONE", "FINE LETTURA".
    virtual void setRecordingCommands(bool startRec, bool stopRec, bool fineLettura) = 0;

    virtual void GUI_CleanMessageBar() = 0;
    virtual void GUI_ShowMessage_Normal(const QString &sMsgText) = 0;
    virtual void GUI_ShowMessage_Recording(const QString &sMsgText) = 0;
    virtual void GUI_ShowMessage_WorkInProgress(const QString &sMsgTextWorking) = 0;
    virtual void GUI_ShowMessage_Error(const QString &sMsgTextError) = 0;

    // Tables emptied, single view and chart prepared, MAPPA tab (un)available.
    virtual void prepareViewsForSession(bool mapAvailable) = 0;
    // Selects the first view tab (TABELLA).
    virtual void selectFirstViewTab() = 0;
    virtual void setReadingPageVisible(bool visible) = 0;  // picPanelLeggiTC
    virtual void setMainPanelVisible(bool visible) = 0;    // picPanelCommands(0)
    virtual void setReadingPanelVisible(bool visible) = 0; // picPanelCommands(2)
    // A recording was opened or closed (its rows are followed pass by pass).
    virtual void recordingChanged() {}
    // A recording's footer is on disk (FERMA REGISTRAZIONE, the end of the
    // session, the exit): the moment to archive it, never earlier.
    virtual void recordingClosed(const QString &path) { Q_UNUSED(path); }
    // The instrument's link was lost while the session is kept open to get it
    // back (true), or it is back (false): the status bar says so.
    virtual void linkChanged(bool lost) { Q_UNUSED(lost); }
};

} // namespace calorvue
