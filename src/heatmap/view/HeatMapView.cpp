/*
 * A widget that holds the map's inputs (configuration, values, scale, number format and alarms),
 * rebuilds the scene when any of them changes, and paints through its own HeatMapRenderer into a
 * cached image. Each setter ends in rebuild, which refreshes the accessible description, marks the
 * image stale, schedules a repaint and emits sceneChanged. paintEvent renders again only when the
 * image is stale or the size in device pixels has changed.
 */
#include "heatmap/view/HeatMapView.h"

#include "heatmap/HeatMapText.h"

#include <QPainter>

namespace calorvue {

HeatMapView::HeatMapView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("heatMapView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(heatMapAccessibleName());
    // Builds a scene at once, so the first paint and the accessible description have one to work
    // from.
    rebuild();
}

void HeatMapView::setConfiguration(const CfgInfo &cfg)
{
    m_cfg = cfg;
    rebuild();
}

void HeatMapView::setPass(const PassRecord &pass)
{
    setValues(valuesOf(pass));
}

void HeatMapView::setValues(const ChannelValues &values)
{
    m_values = values;
    m_havePass = true;
    rebuild();
}

void HeatMapView::clearPass()
{
    m_values = ChannelValues();
    m_havePass = false;
    rebuild();
}

void HeatMapView::setScale(const HeatMapScale &scale)
{
    m_scale = scale;
    rebuild();
}

void HeatMapView::setNumbers(const HeatMapNumbers &numbers)
{
    m_numbers = numbers;
    rebuild();
}

void HeatMapView::setAlarms(const ChannelAlarms &alarms)
{
    // Unlike the other setters, identical alarms skip the rebuild, so repeated equal updates cost
    // nothing.
    if (alarms == m_alarms)
        return;
    m_alarms = alarms;
    rebuild();
}

// Copies the inputs only, not the scene or the image; this view rebuilds and renders at its own
// size.
void HeatMapView::showSameAs(const HeatMapView &other)
{
    m_cfg = other.m_cfg;
    m_values = other.m_values;
    m_havePass = other.m_havePass;
    m_scale = other.m_scale;
    m_numbers = other.m_numbers;
    m_alarms = other.m_alarms;
    rebuild();
}

void HeatMapView::rebuild()
{
    m_scene = buildHeatMapScene(m_cfg, m_values, m_scale, m_havePass);
    // numbers and alarms are set after the build because buildHeatMapScene does not take them.
    m_scene.numbers = m_numbers;
    m_scene.alarms = m_alarms;
    const QString description = heatMapAccessibleDescription(m_scene);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    m_stale = true;
    update();
    emit sceneChanged();
}

void HeatMapView::paintEvent(QPaintEvent *)
{
    // Painted at the widget's size in device pixels, so the surface stays sharp.
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (pixels.isEmpty())
        return;
    // A size change forces a render even when the scene itself is unchanged.
    if (m_stale || m_image.size() != pixels) {
        if (m_image.size() != pixels)
            m_image = QImage(pixels, QImage::Format_RGB32);
        // Set to 1 while rendering so the renderer works in device pixels. Restoring dpr
        // afterwards makes drawImage show the image at the widget's logical size.
        m_image.setDevicePixelRatio(1.0);
        m_renderer.render(m_scene, m_image);
        m_image.setDevicePixelRatio(dpr);
        m_stale = false;
    }
    QPainter(this).drawImage(QPointF(0, 0), m_image);
}

} // namespace calorvue
