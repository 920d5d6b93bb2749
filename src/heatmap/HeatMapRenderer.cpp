#include "heatmap/HeatMapRenderer.h"

#include "heatmap/HeatMapPainting.h"
#include "heatmap/VectorState.h"
#include "heatmap/Viridis.h"
#include "heatmap/WaferPlaces.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace calorvue {

namespace {
// Captions below 13 px cannot be read from a metre away.
constexpr int kMinCaptionPixels = 13;
// Below this side sixteen "16: 149,4" captions at 13 px cover one another and
// the markers.
constexpr int kFullCaptionSide = 440;
} // namespace

HeatMapLayout heatMapLayout(const QSize &size, HeatMapReading reading)
{
    HeatMapLayout l;
    const int side = std::min(size.width(), size.height());
    l.font = QFont(QStringLiteral("DejaVu Sans"));
    l.font.setStyleHint(QFont::SansSerif);
    const bool screen = reading == HeatMapReading::Screen;
    l.font.setPixelSize(std::clamp(int(std::lround(side / 34.0)), screen ? kMinCaptionPixels : 10, 15));
    l.valuesOnly = screen && side < kFullCaptionSide;
    const QFontMetricsF fm(l.font);
    const double margin = std::round(fm.height() * 0.5);
    const double barWidth = std::round(fm.height());
    const double barArea = barWidth + 6 + fm.horizontalAdvance(QStringLiteral("-0000,0")) + margin;
    const double legendHeight = std::round(fm.height() * 1.5);

    const QRectF area(margin, margin, size.width() - barArea - 2 * margin,
                      size.height() - legendHeight - 2 * margin);
    // The wafer is 2 radii wide and 1 + flat depth high; one pixel kept for the outline.
    const double radius = std::max(1.0, std::min(area.width() / 2, area.height() / (1 + kWaferFlatY)) - 1);
    const double top = area.top() + (area.height() - radius * (1 + kWaferFlatY)) / 2;
    l.frame.image = size;
    l.frame.centre = QPointF(area.center().x(), top + radius);
    l.frame.radius = radius;

    const double barLeft = size.width() - barArea;
    const double barTop = margin + fm.height() * 1.5; // room for "°C" and the top label's upper half
    l.bar =
        QRectF(barLeft, barTop, barWidth, size.height() - legendHeight - margin - fm.height() * 0.5 - barTop);
    l.legend = QRectF(margin, size.height() - legendHeight, size.width() - 2 * margin, legendHeight);
    return l;
}

std::shared_ptr<const SplineWeights> HeatMapRenderer::weightsFor(const WaferFrame &frame,
                                                                 const std::vector<QPointF> &nodes)
{
    auto found = std::find_if(m_kept.begin(), m_kept.end(),
                              [&](const auto &w) { return w->frame() == frame && w->nodes() == nodes; });
    std::shared_ptr<const SplineWeights> weights;
    if (found != m_kept.end()) {
        weights = *found;
        m_kept.erase(found);
    } else {
        weights = std::make_shared<const SplineWeights>(frame, nodes);
        ++m_computations;
    }
    m_kept.insert(m_kept.begin(), weights);
    if (m_kept.size() > kKeptSets)
        m_kept.resize(kKeptSets);
    return weights;
}

void HeatMapRenderer::paintSurface(const HeatMapScene &scene, QImage &target)
{
    clearUpperVectorState(); // after the last frame's painting
    const HeatMapLayout layout = heatMapLayout(target.size(), m_reading);
    m_inUse = weightsFor(layout.frame, scene.nodes);
    if (!m_inUse->built())
        return;
    m_inUse->evaluate(scene.nodeValues, m_surface);

    const QRgb *colours = viridisTable();
    auto *bits = reinterpret_cast<QRgb *>(target.bits());
    const float low = float(scene.low);
    const float steps = float(kViridisSize - 1) / float(scene.high - scene.low);
    const std::vector<qint32> &pixels = m_inUse->pixels();
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        // Rounds half up for the entries 0 and above; anything below the
        // scale clamps to entry 0 whichever way it rounds, so the plain
        // truncation stays in this per-pixel loop.
        const int index = int((m_surface[k] - low) * steps + 0.5f); // NOLINT(bugprone-incorrect-roundings)
        bits[pixels[k]] = colours[std::clamp(index, 0, kViridisSize - 1)];
    }
}

void HeatMapRenderer::render(const HeatMapScene &scene, QImage &target)
{
    if (target.isNull())
        return;
    if (target.format() != QImage::Format_RGB32)
        target = QImage(target.size(), QImage::Format_RGB32);
    target.fill(kHeatMapBackground);
    if (scene.drawable)
        paintSurface(scene, target);

    QPainter p(&target);
    paintHeatMapOverlay(p, heatMapLayout(target.size(), m_reading), scene);
}

QImage HeatMapRenderer::render(const HeatMapScene &scene, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    render(scene, image);
    return image;
}

} // namespace calorvue
