#include "report/ReportMap.h"

#include "heatmap/HeatMapRenderer.h"

namespace calorvue::report {

ChannelValues windowMeans(const ReportData &data)
{
    ChannelValues values;
    for (int c = 1; c <= 16; ++c)
        values[c] = data.result.uniformity.channelMeans[c];
    return values;
}

QImage windowMeansMap(const ReportData &data, const CfgInfo &cfg, QSize size)
{
    const HeatMapScene scene = buildHeatMapScene(cfg, windowMeans(data), HeatMapScale{});
    // Paper is read up close: each caption keeps its channel.
    return HeatMapRenderer(HeatMapReading::Print).render(scene, size);
}

} // namespace calorvue::report
