#pragma once
#include "core/Records.h"

#include <QWidget>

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
};

} // namespace calorvue
