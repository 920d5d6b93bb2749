#pragma once
#include "core/ProgramFolder.h"
#include "core/ReadingSink.h"
#include "core/Records.h"

#include <QObject>
#include <QPointer>

namespace calorvue {

class ReadingPage;
class ReplayController;
class ReplaySession;
class TrendTab;
class UniformityTab;

// The one place where the tabs of the reading page meet the sources of the
// readings. Every tab is a ReadingSink of its own: the page's four views
// (TABELLA, MAPPA, SINGOLO, GRAFICO), UNIFORMITÀ and ANDAMENTO. This class
// puts UNIFORMITÀ and ANDAMENTO into the page's tab control, registers every
// tab with the live acquisition cycle and with a replay's controller (with
// the history each needs), and nothing else hands a tab its readings.
//
// A new tab: make it a ReadingSink, create it here, add it to the tab
// control, and register it in registerLive and registerReplay. A strip
// beside the tabs (the recording line) is registered here too, live.
class ReadingTabs final : public QObject
{
    Q_OBJECT
public:
    // folder: where UNIFORMITÀ's recipe file is kept. state: the
    // configuration a session (or a replayed recording) lays out.
    ReadingTabs(AppState &state, const ProgramFolder &folder, ReadingPage &page, QObject *parent = nullptr);
    ~ReadingTabs() override;

    UniformityTab *uniformity() const { return m_uniformity; }
    TrendTab *trend() const { return m_trend; }

    // Live: the tabs on the acquisition cycle, after the recording it holds
    // already. A pass reaches UNIFORMITÀ, then the page's views, then the
    // strips beside the tabs (strips, in their order), then ANDAMENTO.
    void registerLive(ReadingSource &cycle, std::initializer_list<ReadingSink *> strips);

    // A replay: the tabs start a session of the recording's period and take
    // its rows from the controller. ANDAMENTO and UNIFORMITÀ take every row
    // up to the one shown (and start again when the replay goes back); the
    // page's views the last row, GRAFICO its last DivX + 1. The reference the
    // session compares with is drawn dashed on ANDAMENTO.
    void registerReplay(ReplaySession &session, qint64 periodMs);
    // FINE LETTURA: the replay's rows leave ANDAMENTO.
    void replayEnded();

private:
    void registerPage();
    void setUpTrend();

    AppState &m_state;
    ReadingPage &m_page;
    UniformityTab *m_uniformity = nullptr;
    TrendTab *m_trend = nullptr;
    QPointer<ReplayController> m_replay; // the replay the tabs take their rows from; none live
};

} // namespace calorvue
