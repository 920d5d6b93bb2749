#pragma once
#include "core/ChannelAlarm.h"
#include "core/ReadingSink.h"
#include "core/Records.h"
#include "files/RecordingProgress.h"
#include "views/RecordingLine.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;
class QTabWidget;

namespace calorvue {

class EventPump;
class Graph;
class GraphPanel;
class MapPanel;
class SinglePanel;
class TablePanel;

// View tabs of the reading page, in their order. The page holds the first
// four; app/ReadingTabs puts UNIFORMITÀ fifth and ANDAMENTO after it.
enum ViewTab : qint32 {
    TabNone = -1,
    TabTabella = 0,
    TabMappa = 1,
    TabSingolo = 2,
    TabGrafico = 3,
    TabUniformita = 4
};

// The body of the reading page: the tab control tabLeggiTC with its four views
// of the same readings (TABELLA, MAPPA, SINGOLO, GRAFICO); the other tabs are
// sinks of their own that app/ReadingTabs adds to the tab control. As a
// reading sink the page shows each channel as it comes on the view on show,
// feeds the chart whatever view is on show, and moves the chart on at the end
// of each pass. What the views keep between readings (the tab on show, the
// chosen channel, the map's refresh sequence) is theirs.
class ReadingPage : public QWidget, public ReadingSink
{
    Q_OBJECT
public:
    // Where the tab control sits inside picPanelLeggiTC (pixels), under the
    // page's header frame.
    static QRect placeInPage();

    ReadingPage(AppState &state, EventPump &pump, QWidget *parent = nullptr);

    // Layout at start-up (true, false); value cells emptied at a session's start (false, true).
    void GUI_PrepareTables(bool layout, bool emptyValues);
    void GUI_PrepareSingleView();
    void GUI_SingleButton_Disabled(int channel);
    void GUI_SingleButton_Normal(int channel);
    void GUI_SingleButton_Selected(int channel);
    void GUI_PrepareGraph();
    void GUI_ScaleX_Init();
    void GUI_ScaleY_Update();

    // The MAPPA tab is greyed out while no configuration is in use.
    void setMapTabAvailable(bool available);
    bool mapTabAvailable() const;
    // The recording line beside the tabs (hidden when progress is not open).
    void showRecording(const RecordingProgress &progress);
    // Shows TABELLA; activeViewTab() becomes 0.
    void selectFirstTab();

    // ActiveViewTab: the tab on show (TabNone for none).
    // It follows the tab control; a view drawn off screen is chosen here.
    qint32 activeViewTab() const { return m_activeTab; }
    void setActiveViewTab(qint32 tab) { m_activeTab = tab; }
    // SingleViewChannel: the channel of the SINGOLO view (1..16; 0 before a session).
    qint16 singleViewChannel() const { return m_singleChannel; }
    void setSingleViewChannel(qint16 channel) { m_singleChannel = channel; }
    // MapViewState: where the map's refresh sequence stands (see MapRefreshStep).
    qint16 mapViewState() const { return m_mapState; }
    void setMapViewState(qint16 state) { m_mapState = state; }

    void PaintGraph();
    void GUI_ScaleX_ShiftLeft();
    // Whoever starts a replay sets this (and clears it when the replay ends):
    // GRAFICO's time labels then follow the replayed rows' own times (their
    // DueOffsetMs, a label step of the period given to sessionStarted apart)
    // instead of the live labels, which start at 0 and move on by the
    // settings' sampling period at each pass.
    void setGraphTimesFromRows(bool fromRows);
    bool graphTimesFromRows() const;

    // ReadingSink
    // The channels in alarm, marked in TABELLA, MAPPA (at the channel's place)
    // and SINGOLO; all None takes every mark away.
    void setChannelAlarms(const ChannelAlarms &alarms);

    void sessionStarted(qint32 periodMs) override;
    void channelRead(const ChannelOutcome &outcome) override;
    void passEnded(const PassRecord &pass) override;
    // While the link is lost the views keep their last values, faded.
    void linkChanged(bool lost) override;
    bool showsStaleValues() const { return m_linkLost; }

    QTabWidget *tabLeggiTC() const { return m_tabs; }
    TablePanel *picPanelTabella() const { return m_table; }
    MapPanel *picPanelMappa() const { return m_map; }
    SinglePanel *picPanelSingolo() const { return m_single; }
    GraphPanel *Picture1() const { return m_graph; }
    RecordingLine *lblRegistrazione() const { return m_recordingLine; }
    Graph *Gr() const;

private:
    void onTabChanged(int index);
    void onChannelButton(int index);
    QWidget *tabPage(QWidget *panel);

    AppState &m_state;
    bool m_linkLost = false;
    QLabel *m_staleVeil = nullptr; // over the tabs while the link is lost
    QTabWidget *m_tabs = nullptr;
    TablePanel *m_table = nullptr;
    MapPanel *m_map = nullptr;
    SinglePanel *m_single = nullptr;
    GraphPanel *m_graph = nullptr;
    // The window may give the line another parent, which then owns it.
    QPointer<RecordingLine> m_recordingLine;

    qint32 m_activeTab = TabTabella;
    qint16 m_singleChannel = 0;
    qint16 m_mapState = 0;
    qint32 m_periodMs = 0;
    ChannelTable<double> m_lastGood; // the chart's value before an error code
};

} // namespace calorvue
