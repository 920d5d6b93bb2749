/*
 * Shows the wafer picture on black with one label per map place. Each label is placed at
 * mapLabelCorner and stays hidden until showAt first writes it. m_alarms caches each place's
 * alarm, so setAlarmAt changes colours, tooltip and description only when the alarm differs.
 * Positions are 1-based; any out of range are ignored.
 */
#include "views/MapPanel.h"

#include "heatmap/WaferPlaces.h"
#include "ui/Twips.h"
#include "views/ViewFonts.h"
#include "views/WaferPicture.h"

#include <QLabel>
#include <QPainter>

namespace calorvue {

MapPanel::MapPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPanelMappa"));
    resize(twips(9540), twips(5820));
    m_picture = new WaferPicture(this);
    m_picture->setGeometry(twipsRect(1890, 60, 5805, 5760));

    // One palette with white text serves every label until an alarm recolours it.
    QPalette pal;
    pal.setColor(QPalette::WindowText, Qt::white);
    for (int i = 0; i < kPlaces; ++i) {
        // A placeholder caption sizes the label before it is hidden; showAt resizes it for the
        // real text.
        auto *label = new QLabel(QStringLiteral("00:+0000.0"), this);
        label->setObjectName(QStringLiteral("lblTCMappa(%1)").arg(i));
        label->setFont(tahoma(12, true));
        label->setPalette(pal);
        const QPoint corner = mapLabelCorner(i + 1);
        label->move(twips(corner.x()), twips(corner.y()));
        label->adjustSize();
        label->hide();
        m_labels[i] = label;
    }
}

void MapPanel::showAt(int pos, const QString &caption)
{
    if (pos < 1 || pos > kPlaces)
        return;
    QLabel *label = m_labels[pos - 1];
    // Skips setText and adjustSize when the caption is unchanged.
    if (label->text() != caption) {
        label->setText(caption);
        label->adjustSize();
    }
    if (label->isHidden())
        label->show();
}

void MapPanel::setAlarmAt(int pos, ChannelAlarm alarm)
{
    if (pos < 1 || pos > kPlaces || m_alarms[pos - 1] == alarm)
        return;
    m_alarms[pos - 1] = alarm;
    QLabel *label = m_labels[pos - 1];
    QPalette pal = label->palette();
    if (alarm == ChannelAlarm::None) {
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setAutoFillBackground(false);
    } else {
        pal.setColor(QPalette::Window, QColor::fromRgb(QRgb(channelAlarmRgb(alarm))));
        // A waiting alarm gets white text and any other alarm black text, on channelAlarmRgb's
        // colour.
        pal.setColor(QPalette::WindowText, alarm == ChannelAlarm::Waiting ? Qt::white : Qt::black);
        label->setAutoFillBackground(true);
    }
    label->setPalette(pal);
    // The name stays the label's text (its number); the description says the alarm.
    label->setAccessibleDescription(channelAlarmText(alarm));
    label->setToolTip(channelAlarmText(alarm));
}

ChannelAlarm MapPanel::alarmAt(int pos) const
{
    // Out-of-range positions report None.
    return pos >= 1 && pos <= kPlaces ? m_alarms[pos - 1] : ChannelAlarm::None;
}

void MapPanel::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

} // namespace calorvue
