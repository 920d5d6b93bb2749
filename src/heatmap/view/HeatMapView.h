#pragma once
#include "core/Readings.h"
#include "core/Records.h"
#include "heatmap/HeatMapRenderer.h"
#include "heatmap/HeatMapScene.h"

#include <QImage>
#include <QWidget>

namespace calorvue {

// The interpolated wafer on screen: shows what HeatMapRenderer paints for the
// configuration, the latest pass and the colour scale, and tells assistive
// technology what the picture shows (scale, hottest and coldest as written).
class HeatMapView : public QWidget
{
    Q_OBJECT
public:
    explicit HeatMapView(QWidget *parent = nullptr);

    void setConfiguration(const CfgInfo &cfg);
    void setPass(const PassRecord &pass);
    void setValues(const ChannelValues &values);
    void clearPass(); // a new session: nothing read yet
    void setScale(const HeatMapScale &scale);
    // How values are written on the map (one decimal unless told).
    void setNumbers(const HeatMapNumbers &numbers);
    // The channels in alarm, ringed on the map and said in the description.
    void setAlarms(const ChannelAlarms &alarms);
    // Shows what another view shows (configuration, pass and scale): a map
    // in a window of its own follows the tab's this way.
    void showSameAs(const HeatMapView &other);

    const HeatMapScene &scene() const { return m_scene; }
    // The picture as last painted (at the widget's size).
    const QImage &picture() const { return m_image; }
    const HeatMapRenderer &renderer() const { return m_renderer; }

    QSize sizeHint() const override { return {400, 400}; }
    QSize minimumSizeHint() const override { return {220, 200}; }

signals:
    // The scene was built again (a new pass, configuration or scale).
    void sceneChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();

    CfgInfo m_cfg = CfgInfo::nessuna();
    ChannelValues m_values;
    bool m_havePass = false;
    HeatMapScale m_scale;
    HeatMapNumbers m_numbers;
    ChannelAlarms m_alarms{};
    HeatMapScene m_scene;
    HeatMapRenderer m_renderer;
    QImage m_image;
    bool m_stale = true;
};

} // namespace calorvue
