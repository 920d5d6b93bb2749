#include "views/ReadingPage.h"

#include "ui/Twips.h"
#include "ui/WindowHelpers.h"
#include "views/GraphPanel.h"
#include "views/MapPanel.h"
#include "views/MapRefresh.h"
#include "views/ReadingDisplayText.h"
#include "views/RecordingLine.h"
#include "views/SinglePanel.h"
#include "views/TablePanel.h"
#include "views/ViewFonts.h"
#include "views/graph/Graph.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace calorvue {

QRect ReadingPage::placeInPage()
{
    return twipsRect(60, 630, 9735, 6345);
}

ReadingPage::ReadingPage(AppState &state, EventPump &pump, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("ReadingPage"));
    resize(placeInPage().size());
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabLeggiTC"));
    m_tabs->setFont(tahoma(8.25, true));
    m_tabs->setDocumentMode(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    m_table = new TablePanel;
    m_map = new MapPanel;
    m_single = new SinglePanel;
    m_graph = new GraphPanel(state, pump);
    m_tabs->addTab(tabPage(m_table), QCoreApplication::translate("ReadingPage", "TABELLA"));
    m_tabs->addTab(tabPage(m_map), QCoreApplication::translate("ReadingPage", "MAPPA"));
    m_tabs->addTab(tabPage(m_single), QCoreApplication::translate("ReadingPage", "SINGOLO"));
    m_tabs->addTab(tabPage(m_graph), QCoreApplication::translate("ReadingPage", "GRAFICO"));
    // The page keeps the line up to date; the window puts it where it is seen
    // whatever the tab, without taking the tab bar's room.
    m_recordingLine = new RecordingLine(this);

    connect(m_tabs, &QTabWidget::currentChanged, this, &ReadingPage::onTabChanged);
    connect(m_single, &SinglePanel::channelButtonClicked, this, &ReadingPage::onChannelButton);
}

// Each view is a fixed panel laid out from its table, centred in its tab.
QWidget *ReadingPage::tabPage(QWidget *panel)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    panel->setFixedSize(panel->size());
    layout->addWidget(panel, 0, Qt::AlignCenter);
    return page;
}

Graph *ReadingPage::Gr() const
{
    return m_graph->Gr();
}

void ReadingPage::GUI_PrepareTables(bool layout, bool emptyValues)
{
    m_table->GUI_PrepareTables(layout, emptyValues);
}

void ReadingPage::GUI_SingleButton_Disabled(int channel)
{
    m_single->GUI_SingleButton_Disabled(channel);
}
void ReadingPage::GUI_SingleButton_Normal(int channel)
{
    m_single->GUI_SingleButton_Normal(channel);
}
void ReadingPage::GUI_SingleButton_Selected(int channel)
{
    m_single->GUI_SingleButton_Selected(channel);
}

void ReadingPage::GUI_PrepareSingleView()
{
    const CfgInfo &cfg = m_state.Settings.Cfg;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        if (cfg.InUse[ch])
            GUI_SingleButton_Normal(ch);
        else
            GUI_SingleButton_Disabled(ch);
    }
    m_singleChannel = 1;
    GUI_SingleButton_Selected(1);
    m_single->setTemperature(QString(), QString());
}

void ReadingPage::onChannelButton(int index)
{
    qint16 &selected = m_singleChannel;
    // The channel given up goes back to its resting look; one not in use
    // (channel 1 at a session's start) becomes unselectable again.
    if (selected >= 1 && selected <= kChannelCount) {
        if (m_state.Settings.Cfg.InUse[selected])
            GUI_SingleButton_Normal(selected);
        else
            GUI_SingleButton_Disabled(selected);
    }
    selected = qint16(index + 1);
    GUI_SingleButton_Selected(selected);
    m_single->setTemperature(QString(), QString());
}

void ReadingPage::GUI_PrepareGraph()
{
    m_graph->GUI_PrepareGraph();
}
void ReadingPage::GUI_ScaleX_Init()
{
    m_graph->GUI_ScaleX_Init();
}
void ReadingPage::GUI_ScaleY_Update()
{
    m_graph->GUI_ScaleY_Update();
}
void ReadingPage::GUI_ScaleX_ShiftLeft()
{
    m_graph->GUI_ScaleX_ShiftLeft();
}
void ReadingPage::setGraphTimesFromRows(bool fromRows)
{
    m_graph->setRowTimes(fromRows);
}
bool ReadingPage::graphTimesFromRows() const
{
    return m_graph->rowTimes();
}
void ReadingPage::PaintGraph()
{
    Gr()->PaintGraph();
}

void ReadingPage::setMapTabAvailable(bool available)
{
    m_tabs->setTabEnabled(TabMappa, available);
}
bool ReadingPage::mapTabAvailable() const
{
    return m_tabs->isTabEnabled(TabMappa);
}

void ReadingPage::showRecording(const RecordingProgress &progress)
{
    if (m_recordingLine)
        m_recordingLine->showProgress(progress);
}

void ReadingPage::selectFirstTab()
{
    m_tabs->setCurrentIndex(TabTabella);
    m_activeTab = TabTabella;
}

void ReadingPage::onTabChanged(int index)
{
    m_activeTab = (index >= TabTabella && index <= TabUniformita) ? index : TabNone;
}

void ReadingPage::setChannelAlarms(const ChannelAlarms &alarms)
{
    m_table->setAlarmMarks(alarms);
    m_single->setAlarmMarks(alarms);
    // Two channels may share a place: the place shows the stronger mark.
    const CfgInfo &cfg = m_state.Settings.Cfg;
    ChannelAlarm atPlace[MapPanel::kPlaces + 1] = {};
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        const int pos = cfg.MapPos[ch];
        if (cfg.InUse[ch] && pos >= 1 && pos <= MapPanel::kPlaces)
            atPlace[pos] = strongerAlarm(atPlace[pos], alarms[ch]);
    }
    for (int pos = 1; pos <= MapPanel::kPlaces; ++pos)
        m_map->setAlarmAt(pos, atPlace[pos]);
}

void ReadingPage::sessionStarted(qint32 periodMs)
{
    m_periodMs = periodMs;
    m_mapState = 0;
    m_lastGood.fill(0.0);
    m_graph->startRows(periodMs);
}

void ReadingPage::channelRead(const ChannelOutcome &outcome)
{
    const int ch = outcome.Channel;
    if (ch < 1 || ch > kChannelCount)
        return;
    const int board = ch <= kBoardChannels ? 1 : 2;
    const int k = ch - kBoardChannels * (board - 1);
    const QString &cur = outcome.Text;
    const CfgInfo &cfg = m_state.Settings.Cfg;

    // The chart is fed whatever view is on show. An error code goes in after
    // the last good value; a reading (or a held one) is its own last good value.
    if (outcome.Kind == ChannelOutcome::State::Good || outcome.Kind == ChannelOutcome::State::Off)
        m_lastGood[ch] = readingNumber(cur);
    Graph *gr = Gr();
    gr->points().push(ch, m_lastGood[ch], readingNumber(cur));

    switch (m_activeTab) {
    case TabTabella:
        m_mapState = 0;
        m_table->setValueText(board - 1, k, cur + QLatin1Char(' '));
        break;
    case TabMappa: {
        const bool inUse = board == 1 ? Board1InUse(cfg) : Board2InUse(cfg);
        const bool otherInUse = board == 1 ? Board2InUse(cfg) : Board1InUse(cfg);
        if (!inUse)
            break;
        const bool refresh = MapRefreshStep(m_mapState, board, k, m_periodMs, otherInUse);
        if (refresh && cfg.InUse[ch])
            m_map->showAt(cfg.MapPos[ch], mapCaption(ch, cur));
        break;
    }
    case TabSingolo:
        m_mapState = 0;
        if (ch == m_singleChannel && cfg.InUse[ch]) {
            const SingleViewTexts t = singleViewTexts(cur);
            m_single->setTemperature(t.sign, t.digits);
        }
        break;
    case TabGrafico:
        m_mapState = 0;
        if (cfg.InUse[ch]) {
            gr->LineEnabled(ch, m_graph->chkGrLine(ch)->isChecked());
            gr->LineColor(ch, m_graph->swatchColor(ch));
        } else {
            gr->LineEnabled(ch, false);
        }
        break;
    case TabUniformita:
        // The map view starts its refresh sequence again when it comes back.
        m_mapState = 0;
        break;
    default:
        break;
    }
}

void ReadingPage::passEnded(const PassRecord &pass)
{
    // A complete pass with a failed board ends the session: the chart stays
    // as the operator last saw it.
    if (pass.Complete && (pass.Board1Failed || pass.Board2Failed))
        return;
    // The chart holds this row's points whatever view is on show.
    m_graph->rowShown(pass.DueOffsetMs);
    if (m_activeTab == TabGrafico) {
        PaintGraph();
        GUI_ScaleX_ShiftLeft();
    }
}

void ReadingPage::linkChanged(bool lost)
{
    if (lost == m_linkLost)
        return;
    m_linkLost = lost;
    // The last values stay on show under a pale veil that says they are no
    // longer current; the tabs can still be changed.
    if (!m_staleVeil) {
        m_staleVeil = new QLabel(
            QCoreApplication::translate("ReadingPage", "Collegamento perso: valori non aggiornati"), m_tabs);
        m_staleVeil->setObjectName(QStringLiteral("lblValoriNonAggiornati"));
        m_staleVeil->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_staleVeil->setMargin(12);
        m_staleVeil->setFont(uiFont(QStringLiteral("Tahoma"), 12, true));
        m_staleVeil->setStyleSheet(
            QStringLiteral("QLabel { background: rgba(255, 255, 255, 170); color: #a00000; }"));
        m_staleVeil->setAccessibleName(m_staleVeil->text());
        m_staleVeil->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const int barHeight = m_tabs->tabBar()->height();
    m_staleVeil->setGeometry(0, barHeight, m_tabs->width(), m_tabs->height() - barHeight);
    m_staleVeil->setVisible(lost);
    if (lost)
        m_staleVeil->raise();
    m_tabs->setAccessibleDescription(lost ? m_staleVeil->text() : QString());
}

} // namespace calorvue
