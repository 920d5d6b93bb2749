#include "views/WaferPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace calorvue {

namespace {
// The label places spread round (4650, 2930) twips of the map panel, whose
// picture starts at (1890, 60): the wafer is centred there.
constexpr double kCentreXTwips = 4650 - 1890;
constexpr double kCentreYTwips = 2930 - 60;
constexpr double kRadiusTwips = 2760;
constexpr double kFlatDepth = 0.08; // flat cut at 92% of the radius below the centre
} // namespace

WaferPicture::WaferPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPointF WaferPicture::centre() const
{
    // Stretched like the design's bitmap: place and size scale with the widget.
    return {kCentreXTwips / 5805.0 * width(), kCentreYTwips / 5760.0 * height()};
}

double WaferPicture::radius() const
{
    return kRadiusTwips / 5805.0 * width();
}

void WaferPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = centre();
    const double r = radius();

    QPainterPath disc;
    disc.addEllipse(c, r, r);
    const double flatY = c.y() + r * (1.0 - kFlatDepth);
    QPainterPath below;
    below.addRect(QRectF(c.x() - r - 2, flatY, 2 * r + 4, r));
    const QPainterPath wafer = disc.subtracted(below);

    // Dark polished silicon, so that the white labels stay readable.
    QRadialGradient shade(c - QPointF(r * 0.3, r * 0.35), r * 1.4);
    shade.setColorAt(0.0, QColor(104, 112, 140));
    shade.setColorAt(0.6, QColor(64, 70, 96));
    shade.setColorAt(1.0, QColor(40, 44, 62));
    p.fillPath(wafer, shade);

    // Faint die grid inside the wafer.
    p.save();
    p.setClipPath(wafer);
    p.setPen(QPen(QColor(88, 96, 124), 1));
    const double pitch = r / 6.0;
    for (double x = c.x() - 6 * pitch; x <= c.x() + 6 * pitch; x += pitch)
        p.drawLine(QPointF(x, c.y() - r), QPointF(x, c.y() + r));
    for (double y = c.y() - 6 * pitch; y <= c.y() + 6 * pitch; y += pitch)
        p.drawLine(QPointF(c.x() - r, y), QPointF(c.x() + r, y));
    p.restore();

    // Bevelled edge, lighter where the light falls.
    p.setPen(QPen(QColor(170, 178, 196), 2));
    p.drawPath(wafer);
}

} // namespace calorvue
