#pragma once
#include "core/Records.h"

#include <QWidget>
#include <deque>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace calorvue {

class EventPump;
class Graph;
class ScaleBox;

// GRAFICO view (Picture1): the chart with its temperature and time axes, one
// check box and colour swatch per channel, and the temperature scale boxes.
class GraphPanel : public QWidget
{
    Q_OBJECT
public:
    GraphPanel(AppState &state, EventPump &pump, QWidget *parent = nullptr);

    void GUI_PrepareGraph();
    void GUI_ScaleX_Init();
    void GUI_ScaleY_Update();
    void GUI_ScaleX_ShiftLeft();

    // Live (false), the time labels start at 0 and move on by the settings'
    // sampling period at each pass. Replaying a recording (true), they follow
    // the rows' own times: each label gives the time of the row at its point
    // (the rightmost the row shown last), blank where no row of this run is,
    // so skipped lines and late passes are labelled as they were. Switching back to live starts the
    // live labels again from 0.
    void setRowTimes(bool fromRows);
    bool rowTimes() const { return m_rowTimes; }
    // A new session or recording: its period, and no row shown yet.
    void startRows(qint32 periodMs);
    // The row shown last, at dueOffsetMs since the session's start.
    void rowShown(qint64 dueOffsetMs);
    // "AGGIORNA": applies the typed scale (does nothing while a box holds no number).
    void cmdGrRefresh_Click();

    Graph *Gr() const { return m_graph; }
    QLabel *lblScaleX(int i) const { return m_scaleX[i]; }
    QLabel *lblScaleY(int i) const { return m_scaleY[i]; }
    ScaleBox *txtGrScaleYMax() const { return m_boxMax; }
    ScaleBox *txtGrScaleYMin() const { return m_boxMin; }
    QPushButton *cmdGrRefresh() const { return m_refresh; }
    QCheckBox *chkGrLine(int ch) const { return m_check[ch - 1]; }
    QWidget *shpGrLineColor(int ch) const { return m_swatch[ch - 1]; }
    // The swatch's back colour (stored value), taken as the line colour.
    quint32 swatchColor(int ch) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setAnchored(QLabel *label, int right, const QString &text);
    QString unitSuffix() const;
    double periodInUnit() const;
    void showRowTimes();

    AppState &m_state;
    EventPump &m_pump;
    Graph *m_graph = nullptr;
    QLabel *m_scaleX[7] = {};
    QLabel *m_scaleY[5] = {};
    int m_scaleXRight[7] = {};
    int m_scaleYRight[5] = {};
    ScaleBox *m_boxMax = nullptr;
    ScaleBox *m_boxMin = nullptr;
    QPushButton *m_refresh = nullptr;
    QCheckBox *m_check[kChannelCount] = {};
    QWidget *m_swatch[kChannelCount] = {};
    bool m_rowTimes = false;
    qint32 m_rowPeriodMs = 0;
    std::deque<qint64> m_rowMs; // the times of the rows the chart's points hold, oldest first
};

} // namespace calorvue
