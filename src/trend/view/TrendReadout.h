#pragma once
#include "trend/TrendCursor.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace calorvue {

class TrendLineSample;

// Beside the chart: per channel its on/off box beside a piece of its line, and
// what the cursors read. Columns: the reading cursor (at the mouse), cursor
// A, cursor B and B − A; the first row gives the times (h:mm:ss), the others
// the sixteen channels in °C. With a reference recording drawn on the chart,
// two more columns follow the reading cursor's: the reference's value at the
// same place on the time axis and the difference (recording − reference).
// Every figure is a label of its own whose accessible name says what it is.
class TrendReadout : public QWidget
{
    Q_OBJECT
public:
    enum Column { Cursor, Reference, CursorMinusReference, A, B, Difference, ColumnCount };

    explicit TrendReadout(QWidget *parent = nullptr);

    QCheckBox *channelBox(int channel) const { return m_box[channel - 1]; }
    // The reference's columns have no time of their own: the cursor's is theirs.
    QLabel *timeLabel(Column column) const { return m_time[column]; }
    QLabel *valueLabel(int channel, Column column) const { return m_value[channel - 1][column]; }
    QLabel *columnTitle(Column column) const { return m_title[column]; }
    // The piece of the channel's line beside its box.
    void setLineLook(int channel, const QColor &color, bool dashDot);
    TrendLineSample *lineSample(int channel) const { return m_sample[channel - 1]; }
    // A channel not in use: its row is hidden.
    void setChannelInUse(int channel, bool inUse);
    // The reference's columns are shown only while a reference is drawn.
    void setReferenceShown(bool shown);
    bool isReferenceShown() const { return m_referenceShown; }

    // reference: what the reference reads at the reading cursor's time.
    void show(const std::optional<TrendReading> &cursor, const std::optional<TrendReading> &a,
              const std::optional<TrendReading> &b,
              const std::optional<TrendReading> &reference = std::nullopt);
    using QWidget::show;

protected:
    void changeEvent(QEvent *event) override;

private:
    void setFigure(QLabel *label, const QString &what, const QString &text, const QString &unit);
    void updateVisibility();
    void updateWidths();

    QGridLayout *m_grid = nullptr;
    QWidget *m_swatch[16] = {};
    TrendLineSample *m_sample[16] = {};
    QCheckBox *m_box[16] = {};
    bool m_inUse[16] = {};
    bool m_referenceShown = false;
    QLabel *m_title[ColumnCount] = {};
    QLabel *m_time[ColumnCount] = {};
    QLabel *m_value[16][ColumnCount] = {};
};

} // namespace calorvue
