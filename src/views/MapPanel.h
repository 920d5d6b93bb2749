#pragma once
#include "core/ChannelAlarm.h"
#include "heatmap/WaferPlaces.h"

#include <QWidget>

class QLabel;

namespace calorvue {

class WaferPicture;

// MAPPA view (picPanelMappa): the wafer picture with 40 label places over it.
class MapPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPlaces = kMapPlaces;

    explicit MapPanel(QWidget *parent = nullptr);

    // Label of map position pos (1..40), lblTCMappa(pos - 1).
    QLabel *lblTCMappa(int index) const { return m_labels[index]; }

    // Writes the caption of position pos and shows the label; other positions
    // are ignored.
    void showAt(int pos, const QString &caption);

    // The place's label boxed red (an alarm waits) or amber (acknowledged),
    // with "in allarme" in its description; None takes the mark away.
    void setAlarmAt(int pos, ChannelAlarm alarm);
    ChannelAlarm alarmAt(int pos) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WaferPicture *m_picture = nullptr;
    QLabel *m_labels[kPlaces] = {};
    ChannelAlarm m_alarms[kPlaces] = {};
};

} // namespace calorvue
