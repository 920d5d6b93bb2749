#pragma once
#include "analysis/AlarmEngine.h"
#include "core/ReadingSink.h"
#include "trend/TrendMarks.h"

#include <QObject>
#include <QPointer>

class QPushButton;

namespace calorvue {

class AlarmStrip;
class MainWindowReplay;
class NoteBox;
class ReadingPage;
class SessionEvents;
class UniformityTab;
class frmMain;

// The window's side of the alarms and notes: the rules of allarmi.par read at
// start-up and edited with ALLARMI, the ALLARMI strip over every tab, TACITA,
// the alert sound once when an alarm begins, the alarmed channels marked in
// TABELLA, MAPPA, SINGOLO and on UNIFORMITÀ's map, NOTA on the reading panel, and the events and alarm spans
// on ANDAMENTO, live and in replay (where the recorded events file is read and the rules in force judged over
// the recording, as calorvue-report does). A sink of the live session after the views, to start again with
// each session.
class MainWindowAlarms final : public QObject, public ReadingSink
{
    Q_OBJECT
public:
    MainWindowAlarms(frmMain &window, SessionEvents &events, ReadingPage &page, UniformityTab &uniformity,
                     MainWindowReplay &replay, QObject *parent = nullptr);

    AlarmStrip *strip() const { return m_strip; }
    QPushButton *cmdNota() const { return m_nota; }
    QPushButton *cmdAllarmi() const { return m_allarmi; }
    // NOTA's box while it is open (null otherwise).
    NoteBox *noteBox() const;
    const TrendMarks &liveMarks() const { return m_live; }

    // TACITA.
    void acknowledge();
    // NOTA with its text (the box asks for it).
    void addNote(const QString &text);
    // ALLARMI: the rules' box.
    void editRules();
    void setRules(std::vector<analysis::AlarmRule> rules);

    void sessionStarted(qint32 periodMs) override;
    void passEnded(const PassRecord &pass) override;

private:
    void alarmsChanged(const std::vector<analysis::AlarmChange> &changes);
    void refreshStrip();
    void markChannels();
    void showLiveMarks();
    void replayOpened(const QString &path);
    double chartTime() const;

    frmMain &m_window;
    SessionEvents &m_events;
    ReadingPage &m_page;
    UniformityTab &m_uniformity;
    MainWindowReplay &m_replay;
    AlarmStrip *m_strip = nullptr;
    QPushButton *m_nota = nullptr;
    QPushButton *m_allarmi = nullptr;
    QPointer<NoteBox> m_noteBox;
    TrendMarks m_live;
    TrendMarks m_replayMarks;
    double m_lastT = 0;
};

} // namespace calorvue
