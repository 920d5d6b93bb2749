#pragma once
#include "acquisition/AcquisitionDisplay.h"
#include "core/Records.h"

#include <QRect>
#include <QWidget>

class QTabWidget;

namespace calorvue {

class EventPump;
class Graph;
class GraphPanel;
class MapPanel;
class SinglePanel;
class TablePanel;

// The body of the reading page: the tab control tabLeggiTC with its four views
// of the same readings (TABELLA, MAPPA, SINGOLO, GRAFICO). The acquisition
// cycle hands it each channel's reading through the display seam.
class ReadingPage : public QWidget, public AcquisitionDisplay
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
    // Shows TABELLA; ActiveViewTab becomes 0.
    void selectFirstTab();

    // Display seam.
    void ShowReadingBoard1(int k) override;
    void ShowReadingBoard2(int k) override;
    void PaintGraph() override;
    void GUI_ScaleX_ShiftLeft() override;

    QTabWidget *tabLeggiTC() const { return m_tabs; }
    TablePanel *picPanelTabella() const { return m_table; }
    MapPanel *picPanelMappa() const { return m_map; }
    SinglePanel *picPanelSingolo() const { return m_single; }
    GraphPanel *Picture1() const { return m_graph; }
    Graph *Gr() const;

private:
    void showReading(int board, int k);
    void onTabChanged(int index);
    void onChannelButton(int index);
    QWidget *tabPage(QWidget *panel);

    AppState &m_state;
    QTabWidget *m_tabs = nullptr;
    TablePanel *m_table = nullptr;
    MapPanel *m_map = nullptr;
    SinglePanel *m_single = nullptr;
    GraphPanel *m_graph = nullptr;
};

} // namespace calorvue
