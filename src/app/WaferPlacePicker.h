#pragma once
#include "core/Records.h"

#include <QWidget>

namespace calorvue {

// The wafer with the map's 40 places, for choosing where each channel of a
// configuration sits: a place used by a channel shows the channel, the
// selected channel's place is ringed, a click on a place picks it.
class WaferPlacePicker : public QWidget
{
    Q_OBJECT
public:
    explicit WaferPlacePicker(QWidget *parent = nullptr);

    // The places of the channels (0: none) and which channel is being placed.
    void setPlaces(const ChannelTable<qint16> &places, int selectedChannel);
    // The place (1..40) nearest a point of the widget, within reach of its
    // mark; 0 when the point is on none.
    int placeAt(const QPointF &point) const;
    // Where place pos is drawn in the widget.
    QPointF placeCentre(int pos) const;

    QSize sizeHint() const override { return {330, 330}; }
    QSize minimumSizeHint() const override { return {220, 220}; }

signals:
    void placeClicked(int pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    double scale() const;
    QPointF centre() const;
    double markRadius() const;
    void describe();

    ChannelTable<qint16> m_places;
    int m_selected = 1;
};

} // namespace calorvue
