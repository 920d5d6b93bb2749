/*
 * Paints everything over the heat map's colour surface with a QPainter, from a layout's geometry
 * and a scene's markers, values and alarms. paintHeatMapOverlay sets the painter up and draws the
 * wafer outline, filled grey when there is no surface. It then draws the reason box, the markers
 * with their placed captions, and, only with a surface, the colour bar and the hottest/coldest
 * legend. Whether the reason box goes under or over the markers follows fitHeatMapReason's result.
 * Helpers that change the font put l.font back, which the later steps' text metrics assume.
 */
#include "heatmap/HeatMapPainting.h"

#include "heatmap/HeatMapLabels.h"
#include "heatmap/HeatMapRenderer.h"
#include "heatmap/HeatMapText.h"
#include "heatmap/Viridis.h"
#include "heatmap/WaferPlaces.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace calorvue {

namespace {
const QColor kOutline(190, 196, 214);
const QColor kText(255, 255, 255);
const QColor kCaptionBox(0, 0, 0, 150);
const QColor kHotRing(255, 80, 60);
const QColor kColdRing(90, 200, 255);
const QColor kEmptyWafer(52, 56, 72);
// An alarmed marker's ring lies outside the marker's own, so the surface
// under the marker's hole stays as measured.
constexpr double kAlarmRingGap = 1.0;
constexpr double kAlarmRingWidth = 3.0;

QColor alarmColour(ChannelAlarm a)
{
    return QColor::fromRgb(QRgb(channelAlarmRgb(a)));
}

// The rectangle starts kWaferFlatY radii below the centre and reaches 2 px past the disc on each
// side, so no sliver of the edge below the flat survives.
QPainterPath waferPath(const WaferFrame &f)
{
    QPainterPath disc;
    disc.addEllipse(f.centre, f.radius, f.radius);
    QPainterPath below;
    const double flatY = f.centre.y() + f.radius * kWaferFlatY;
    below.addRect(QRectF(f.centre.x() - f.radius - 2, flatY, 2 * f.radius + 4, f.radius));
    return disc.subtracted(below);
}

// A small filled triangle, pointing up (hottest) or down (coldest), in box.
void paintTriangle(QPainter &p, const QRectF &box, bool up, const QColor &colour)
{
    // 60% of the box height and 1.1 times as wide as tall: a 20 px box gives a triangle 12 px tall
    // and 13.2 px wide.
    const double h = box.height() * 0.6;
    const double w = h * 1.1;
    const QPointF c = box.center();
    QPolygonF tri;
    if (up)
        tri << QPointF(c.x() - w / 2, c.y() + h / 2) << QPointF(c.x() + w / 2, c.y() + h / 2)
            << QPointF(c.x(), c.y() - h / 2);
    else
        tri << QPointF(c.x() - w / 2, c.y() - h / 2) << QPointF(c.x() + w / 2, c.y() - h / 2)
            << QPointF(c.x(), c.y() + h / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(tri);
}

void paintMarkers(QPainter &p, const HeatMapLayout &l, const HeatMapScene &scene)
{
    const QFontMetricsF fm(l.font);
    // With radius 6 and hole 3 the ring is 2 px wide around a 5 px radius, so its stroke covers 4
    // to 6 px and leaves 1 px clear of the hole.
    const double ringWidth = kMarkerRadius - kMarkerHole - 1; // antialiasing keeps off the hole
    const double ringRadius = kMarkerRadius - ringWidth / 2;
    const double sign = fm.height() * 0.8; // room for the hottest's or coldest's triangle
    std::vector<QPointF> centres;
    std::vector<QSizeF> sizes;
    std::vector<QString> captions;
    for (const HeatMapMarker &m : scene.markers) {
        const QPointF at = l.frame.toPixel(m.at);
        // A channel that is both hottest and coldest is drawn as hot only.
        const bool hot = m.channel == scene.hottest;
        const bool cold = m.channel == scene.coldest && !hot;
        p.setBrush(Qt::NoBrush);
        // A black stroke 1.5 px wider goes first, so the coloured ring keeps a dark edge on any
        // surface colour.
        p.setPen(QPen(QColor(0, 0, 0), ringWidth + 1.5));
        p.drawEllipse(at, ringRadius, ringRadius);
        p.setPen(QPen(hot ? kHotRing : cold ? kColdRing : kText, ringWidth));
        p.drawEllipse(at, ringRadius, ringRadius);
        // scene.alarms is indexed by channel number, so it needs an entry for every marker's
        // channel.
        if (const ChannelAlarm alarm = scene.alarms[m.channel]; alarm != ChannelAlarm::None) {
            // The alarm ring is centred at 6 + 1 + 1.5 = 8.5 px, so its 3 px stroke spans 7 to 10
            // px, clear of the marker ring's outer 6 px.
            const double r = kMarkerRadius + kAlarmRingGap + kAlarmRingWidth / 2;
            p.setPen(QPen(QColor(0, 0, 0), kAlarmRingWidth + 1.5));
            p.drawEllipse(at, r, r);
            p.setPen(QPen(alarmColour(alarm), kAlarmRingWidth));
            p.drawEllipse(at, r, r);
        }
        centres.push_back(at);
        captions.push_back(l.valuesOnly ? heatMapNumber(m.value, scene.numbers)
                                        : markerCaption(m.channel, m.value, scene.numbers));
        // Width is the text's advance, the triangle's room for hot or cold, and 3 px padding each
        // side; height is one line plus 2 px.
        sizes.emplace_back(fm.horizontalAdvance(captions.back()) + ((hot || cold) ? sign : 0) + 6,
                           fm.height() + 2);
    }

    // Captions stay 4 px left of the colour bar and above the legend; boxes come back in marker
    // order, so index i matches scene.markers[i].
    const QRectF bounds(0, 0, l.bar.left() - 4, l.legend.top());
    const std::vector<QRectF> boxes = placeCaptions(centres, sizes, kMarkerRadius, bounds);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const HeatMapMarker &m = scene.markers[i];
        const bool hot = m.channel == scene.hottest;
        const bool cold = m.channel == scene.coldest && !hot;
        const QRectF &box = boxes[i];
        const ChannelAlarm alarm = scene.alarms[m.channel];
        p.setPen(Qt::NoPen);
        // An alarmed caption's box takes the alarm's colour, with black text and triangle for an
        // acknowledged alarm and white for the others.
        p.setBrush(alarm == ChannelAlarm::None ? kCaptionBox : alarmColour(alarm));
        p.drawRoundedRect(box, 3, 3);
        if (hot || cold)
            paintTriangle(p, QRectF(box.left() + 3, box.top(), sign, box.height()), hot,
                          alarm == ChannelAlarm::None           ? (hot ? kHotRing : kColdRing)
                          : alarm == ChannelAlarm::Acknowledged ? QColor(Qt::black)
                                                                : kText); // readable on the alarm's box
        p.setPen(alarm == ChannelAlarm::Acknowledged ? QColor(Qt::black) : kText);
        // The text starts after the triangle's room, 3 px in from each side.
        p.drawText(box.adjusted(3 + ((hot || cold) ? sign : 0), 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   captions[i]);
    }
}

void paintColourBar(QPainter &p, const HeatMapLayout &l, const HeatMapScene &scene)
{
    const QRectF &bar = l.bar;
    // The bar is filled one pixel row at a time, so fewer than 2 rows draws nothing.
    const int top = int(std::lround(bar.top()));
    const int rows = int(std::lround(bar.height()));
    if (rows < 2)
        return;
    for (int r = 0; r < rows; ++r) {
        // Row centres run from near 1 at the top to near 0 at the bottom: with 100 rows the first
        // samples 0.995, the last 0.005.
        const double fraction = 1.0 - (r + 0.5) / rows;
        p.fillRect(QRectF(bar.left(), top + r, bar.width(), 1), QColor::fromRgb(viridis(fraction)));
    }
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(bar.left(), top, bar.width(), rows));

    const QFontMetricsF fm(l.font);
    p.setPen(kText);
    p.drawText(QRectF(bar.left() - 4, bar.top() - fm.height() * 1.5, bar.width() + 40, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("\u00B0C"));
    // About one label per 2.5 line heights, held between 2 and 8: a 300 px bar with 16 px lines
    // gives 7.
    const int maxTicks = std::clamp(int(rows / (fm.height() * 2.5)), 2, 8);
    for (double value : scaleTicks(scene.low, scene.high, maxTicks)) {
        // Placed from the top by one minus scene.fraction(value), the same top-to-bottom direction
        // as the fill above.
        const double y = top + rows * (1.0 - scene.fraction(value));
        p.setPen(QPen(kOutline, 1));
        p.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + 4, y));
        p.setPen(kText);
        p.drawText(QRectF(bar.right() + 6, y - fm.height() / 2, 200, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, heatMapNumber(value, scene.numbers));
    }
}

void paintLegend(QPainter &p, const HeatMapLayout &l, const HeatMapScene &scene)
{
    // A hottest channel of 0 leaves the legend out.
    if (scene.hottest == 0)
        return;
    const QString notes[] = {l.valuesOnly ? shortExtremeNote(scene.hottest, scene.hottestValue, scene.numbers)
                                          : hottestNote(scene),
                             l.valuesOnly ? shortExtremeNote(scene.coldest, scene.coldestValue, scene.numbers)
                                          : coldestNote(scene)};
    // On a narrow map the two notes take a smaller type rather than run off
    // its edge.
    QFont font = l.font;
    const auto widthAt = [&notes](const QFont &f) {
        const QFontMetricsF fm(f);
        // Both triangles with their 4 px gaps, both notes and the space of 1.5 line heights
        // between them.
        return 2 * (fm.height() * 0.9 + 4) + fm.horizontalAdvance(notes[0]) + fm.height() * 1.5 +
               fm.horizontalAdvance(notes[1]);
    };
    // Shrinks one pixel at a time down to 7 px; at 7 px the notes are drawn even if still too
    // wide.
    while (font.pixelSize() > 7 && widthAt(font) > l.legend.width())
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double sign = fm.height() * 0.9;
    double x = l.legend.left();
    for (bool hot : {true, false}) {
        const QString &note = notes[hot ? 0 : 1];
        paintTriangle(p, QRectF(x, l.legend.top(), sign, l.legend.height()), hot, hot ? kHotRing : kColdRing);
        x += sign + 4;
        p.setPen(kText);
        p.drawText(QRectF(x, l.legend.top(), fm.horizontalAdvance(note) + 2, l.legend.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, note);
        x += fm.horizontalAdvance(note) + fm.height() * 1.5;
    }
    p.setFont(l.font);
}

} // namespace

// Below this the reason is not read at all; a small view (the configuration
// editor's preview) still gets every word whole.
constexpr int kMinReasonPixels = 9;

HeatMapReasonFit fitHeatMapReason(const HeatMapLayout &l, const QRectF &spot, const QString &reason)
{
    const QRectF image(QPointF(0, 0), QSizeF(l.frame.image));
    // The widest try is the image less 4 px on each side, unless the spot is already wider; the
    // tallest likewise.
    const double widest = std::max(spot.width(), image.width() - 8);
    const double tallest = std::max(spot.height(), image.height() - 8);
    // Starts at 1.2 times the caption size: 13 px captions give 15 px.
    const int largest = int(l.font.pixelSize() * 1.2);
    HeatMapReasonFit fit{spot, l.font, true};
    // The lower bound is 9 px, or the starting size when that is smaller, so a tiny font tries
    // only itself.
    for (int px = largest; px >= std::min(largest, kMinReasonPixels); --px) {
        fit.font = l.font;
        fit.font.setPixelSize(px);
        const QFontMetricsF fm(fit.font);
        // At each size the spot's own width is tried before the widest, so the box widens before
        // the font shrinks.
        for (const double width : {spot.width(), widest}) {
            const double textWidth = width - 2 * kReasonPadX;
            // A 1e6 px tall rectangle lets the wrapped text take all the lines it needs; its width
            // is checked too, since a word longer than the line makes it wider.
            const QRectF text = fm.boundingRect(QRectF(0, 0, textWidth, 1e6), Qt::TextWordWrap, reason);
            const double height = std::max(spot.height(), text.height() + 2 * kReasonPadY);
            if (text.width() > textWidth || height > tallest)
                continue;
            fit.box = QRectF(0, 0, width, height);
            // overMarkers is set whenever the box grew wider than the spot or the font shrank.
            fit.overMarkers = width > spot.width() || px < largest;
            fit.box.moveCenter(spot.center());
            // Kept within the image: a box wider or taller than the wafer's spot moves in.
            fit.box.moveLeft(std::clamp(fit.box.left(), image.left() + 4, image.right() - 4 - width));
            fit.box.moveTop(std::clamp(fit.box.top(), image.top() + 4, image.bottom() - 4 - height));
            return fit;
        }
    }
    // Here the box is still the spot and overMarkers still true, with the smallest font tried.
    return fit; // the smallest tried, as large as it can be: better cut than missing
}

namespace {

// The reason in a box across the wafer: in the middle, or higher or lower
// where it hides fewer of the valid channels' markers.
HeatMapReasonFit placeReason(const HeatMapLayout &l, const HeatMapScene &scene)
{
    const WaferFrame &f = l.frame;
    QRectF box;
    int hidden = std::numeric_limits<int>::max();
    // The middle is tried first and keeps ties, since only a strictly smaller count replaces it;
    // ±0.42 radii move the band down or up.
    for (double offset : {0.0, 0.42, -0.42}) {
        // The band is 1.44 radii wide and 0.56 radii tall: a radius of 200 gives a 288 by 112 px
        // spot.
        const QRectF spot(f.centre.x() - f.radius * 0.72, f.centre.y() + f.radius * (offset - 0.28),
                          f.radius * 1.44, f.radius * 0.56);
        int covered = 0;
        for (const HeatMapMarker &m : scene.markers) {
            const QPointF at = f.toPixel(m.at);
            // A marker counts as hidden when its centre lies within a ring and a caption's height
            // of the band.
            const double pad = kMarkerRadius + l.font.pixelSize() * 1.2; // ring and caption height
            covered += spot.adjusted(-pad, -pad, pad, pad).contains(at) ? 1 : 0;
        }
        if (covered < hidden) {
            hidden = covered;
            box = spot;
        }
    }
    return fitHeatMapReason(l, box, scene.reason);
}

void paintReason(QPainter &p, const HeatMapLayout &l, const HeatMapReasonFit &fit, const QString &reason)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kCaptionBox);
    p.drawRoundedRect(fit.box, 6, 6);
    p.setFont(fit.font);
    p.setPen(kText);
    p.drawText(fit.box.adjusted(kReasonPadX, kReasonPadY, -kReasonPadX, -kReasonPadY),
               Qt::AlignCenter | Qt::TextWordWrap, reason);
    p.setFont(l.font);
}
} // namespace

void paintHeatMapOverlay(QPainter &p, const HeatMapLayout &l, const HeatMapScene &scene)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(l.font);
    const QPainterPath wafer = waferPath(l.frame);
    // With a surface, the colours already painted into the image stay visible inside the outline.
    if (!scene.drawable)
        p.fillPath(wafer, kEmptyWafer);
    p.setPen(QPen(kOutline, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wafer);

    // The reason goes under the markers, so that the few valid readings stay
    // readable; in a view too small for it across the wafer (the box wider
    // than the wafer's, or a smaller font) it goes over them, to be read at all.
    std::optional<HeatMapReasonFit> reason;
    // A reason box is placed only when there is no surface to paint.
    if (!scene.drawable)
        reason = placeReason(l, scene);
    if (reason && !reason->overMarkers)
        paintReason(p, l, *reason, scene.reason);
    paintMarkers(p, l, scene);
    if (reason && reason->overMarkers)
        paintReason(p, l, *reason, scene.reason);
    if (scene.drawable) {
        paintColourBar(p, l, scene);
        paintLegend(p, l, scene);
    }
}

} // namespace calorvue
