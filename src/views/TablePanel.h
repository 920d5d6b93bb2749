#pragma once
#include "core/ChannelAlarm.h"

#include <QWidget>

class QTableWidget;

namespace calorvue {

class Frame3D;

// TABELLA view (picPanelTabella): two grids of eight channels each, 1..8 and
// 9..16, each inside its own bevelled frame.
class TablePanel : public QWidget
{
    Q_OBJECT
public:
    explicit TablePanel(QWidget *parent = nullptr);

    void GUI_PrepareTables(bool layout, bool emptyValues);

    // Row r (1..8) of grid g (0 or 1), column 1: the temperature text.
    void setValueText(int grid, int row, const QString &text);

    // Channels in alarm: their TC cell red (waiting) or amber
    // (acknowledged), and "in allarme" in both cells' descriptions.
    void setAlarmMarks(const ChannelAlarms &alarms);
    const ChannelAlarms &alarmMarks() const { return m_alarms; }

    QTableWidget *flexTabellaLeggiTC(int g) const { return m_grid[g]; }
    Frame3D *fra3DTabellaLeggiTC(int g) const { return m_frame[g]; }

private:
    void setCell(QTableWidget *grid, int row, int col, const QString &text);
    void showAlarmMark(int channel);
    ChannelAlarms m_alarms{};
    QTableWidget *m_grid[2] = {};
    Frame3D *m_frame[2] = {};
};

} // namespace calorvue
