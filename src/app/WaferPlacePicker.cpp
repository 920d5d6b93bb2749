/*
 * Draws a disc with a flat cut at the bottom and one mark per map place, and turns a left click
 * into placeClicked with the place number. setPlaces stores the channel-to-place table and the
 * selected channel, rebuilds the accessible description and repaints. Painting and hit-testing
 * both take their geometry from scale, centre and markRadius, which are recomputed from the
 * current size, so the two agree after any resize.
 */
#include "app/WaferPlacePicker.h"

#include "heatmap/WaferPlaces.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace calorvue {

WaferPlacePicker::WaferPlacePicker(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pickerPosizioni"));
    m_places.fill(0);
    setMouseTracking(false);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Posizioni sulla fetta"));
    describe();
}

void WaferPlacePicker::setPlaces(const ChannelTable<qint16> &places, int selectedChannel)
{
    m_places = places;
    m_selected = selectedChannel;
    describe();
    update();
}

double WaferPlacePicker::scale() const
{
    // The disc radius is half the shorter side minus a 6-pixel margin; 330×330 gives 159.
    return std::min(width(), height()) / 2.0 - 6.0;
}

QPointF WaferPlacePicker::centre() const
{
    return QPointF(width() / 2.0, height() / 2.0);
}

double WaferPlacePicker::markRadius() const
{
    // Marks grow with the disc but never shrink below 7 pixels; a radius of 159 gives about 11.9.
    return std::max(7.0, scale() * 0.075);
}

QPointF WaferPlacePicker::placeCentre(int pos) const
{
    const QPointF w = mapPlace(pos);
    // mapPlace is scaled by the disc radius, and its y is negated because screen y grows downward.
    return centre() + QPointF(w.x() * scale(), -w.y() * scale());
}

int WaferPlacePicker::placeAt(const QPointF &point) const
{
    int best = 0;
    // A click counts only within 1.3 mark radii. Each closer hit narrows the limit, so the nearest
    // place wins, and because the test is <=, an equal distance goes to the higher place number.
    double bestDistance = markRadius() * 1.3;
    for (int pos = 1; pos <= kMapPlaces; ++pos) {
        const QPointF d = placeCentre(pos) - point;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= bestDistance) {
            best = pos;
            bestDistance = distance;
        }
    }
    return best;
}

void WaferPlacePicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A point on no place yields 0, and nothing is emitted.
    if (const int pos = placeAt(event->position()); pos > 0)
        emit placeClicked(pos);
}

void WaferPlacePicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());

    // The disc with its flat cut straight across at the bottom.
    const double r = scale();
    const QPointF c = centre();
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QPainterPath below;
    // This rectangle starts kWaferFlatY radii below the centre and is 2 pixels wider than the disc
    // on each side. Subtracting it from the circle cuts the flat.
    below.addRect(QRectF(c.x() - r - 2, c.y() + kWaferFlatY * r, 2 * r + 4, r));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.setBrush(QColor(0xD8, 0xDC, 0xE0));
    p.drawPath(disc.subtracted(below));

    // Places outside 1..kMapPlaces, including 0 for an unused channel, are skipped. If two
    // channels share a place, the higher channel number is shown.
    std::array<int, kMapPlaces + 1> byPlace{}; // the channel at each place, 0 when free
    for (int n = 1; n <= kChannelCount; ++n)
        if (m_places[n] >= 1 && m_places[n] <= kMapPlaces)
            byPlace[std::size_t(m_places[n])] = n;

    const double mr = markRadius();
    QFont small = font();
    small.setPixelSize(int(std::max(8.0, mr * 0.95)));
    small.setBold(true);
    p.setFont(small);
    for (int pos = 1; pos <= kMapPlaces; ++pos) {
        const QPointF at = placeCentre(pos);
        const int channel = byPlace[std::size_t(pos)];
        // The selected channel is highlighted only when it has a valid place on the map.
        const bool selected = channel != 0 && channel == m_selected;
        if (channel != 0) {
            p.setPen(QPen(selected ? QColor(0xC0, 0, 0) : QColor(0, 0, 0x80), selected ? 3 : 1));
            p.setBrush(selected ? QColor(0xFF, 0xE0, 0x60) : QColor(0x60, 0x90, 0xE0));
            p.drawEllipse(at, mr * 1.2, mr * 1.2);
            p.setPen(selected ? Qt::black : Qt::white);
            p.drawText(QRectF(at.x() - mr * 1.2, at.y() - mr * 1.2, mr * 2.4, mr * 2.4), Qt::AlignCenter,
                       QString::number(channel));
        } else {
            p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
            p.setBrush(Qt::white);
            p.drawEllipse(at, mr * 0.8, mr * 0.8);
            // A free place shows its own number in a smaller, non-bold font, and the channel font
            // is restored afterwards.
            QFont tiny = small;
            tiny.setBold(false);
            tiny.setPixelSize(int(std::max(7.0, mr * 0.7)));
            p.setFont(tiny);
            p.setPen(QColor(0x50, 0x50, 0x50));
            p.drawText(QRectF(at.x() - mr, at.y() - mr, mr * 2, mr * 2), Qt::AlignCenter,
                       QString::number(pos));
            p.setFont(small);
        }
    }
}

void WaferPlacePicker::describe()
{
    QStringList used;
    for (int n = 1; n <= kChannelCount; ++n)
        used << (m_places[n] >= 1 ? tr("TC%1 posizione %2").arg(n).arg(m_places[n])
                                  : QStringLiteral("TC%1 OFF").arg(n));
    setAccessibleDescription(
        tr("Fetta con 40 posizioni; clic su una posizione per metterci TC%1. ").arg(m_selected) +
        used.join(QStringLiteral(", ")));
}

} // namespace calorvue
