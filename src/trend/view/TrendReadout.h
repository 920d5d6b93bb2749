#pragma once
#include "trend/TrendCursor.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;

namespace calorvue {

// Beside the chart: per channel its on/off box in the channel's colour, and
// what the cursors read. Columns: the reading cursor (at the mouse), cursor
// A, cursor B and B − A; the first row gives the times (h:mm:ss), the others
// the sixteen channels in °C. Every figure is a label of its own whose
// accessible name says what it is.
class TrendReadout : public QWidget
{
    Q_OBJECT
public:
    enum Column { Cursor, A, B, Difference, ColumnCount };

    explicit TrendReadout(QWidget *parent = nullptr);

    QCheckBox *channelBox(int channel) const { return m_box[channel - 1]; }
    QLabel *timeLabel(Column column) const { return m_time[column]; }
    QLabel *valueLabel(int channel, Column column) const { return m_value[channel - 1][column]; }
    void setColor(int channel, const QColor &color);
    // A channel not in use: its row is hidden.
    void setChannelInUse(int channel, bool inUse);

    void show(const std::optional<TrendReading> &cursor, const std::optional<TrendReading> &a,
              const std::optional<TrendReading> &b);
    using QWidget::show;

private:
    void setFigure(QLabel *label, const QString &what, const QString &text, const QString &unit);

    QWidget *m_swatch[16] = {};
    QCheckBox *m_box[16] = {};
    QLabel *m_time[ColumnCount] = {};
    QLabel *m_value[16][ColumnCount] = {};
};

} // namespace calorvue
