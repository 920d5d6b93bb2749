#pragma once
#include "core/Records.h"
#include "heatmap/HeatMapScene.h"
#include "heatmap/WaferPlaces.h"

#include <QList>
#include <cmath>

namespace calorvue::test {

// Sixteen thermocouples spread over the wafer as a qualification wafer
// places them: the centre, an inner ring and an outer ring.
inline const QList<int> kSixteenPlaces = {21, 1, 5, 13, 16, 26, 29, 39, 40, 8, 11, 14, 15, 23, 24, 34};

inline CfgInfo waferCfg(const QList<int> &places = kSixteenPlaces)
{
    CfgInfo c;
    c.Name = QStringLiteral("WAFER16");
    c.TcType = QStringLiteral("K");
    c.TcCount = qint16(places.size());
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        c.InUse[ch] = ch <= places.size();
        c.MapPos[ch] = qint16(ch <= places.size() ? places[ch - 1] : 0);
    }
    return c;
}

// A hot plate warmer on its right and top, cooler towards the edge, read to
// one decimal: about 8 °C from coldest to hottest.
inline ChannelValues plateValues(const CfgInfo &cfg, double base = 150.0)
{
    ChannelValues v;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        if (!cfg.InUse[ch] || !isMapPlace(cfg.MapPos[ch]))
            continue;
        const QPointF p = mapPlace(cfg.MapPos[ch]);
        const double raw = base + 3 * p.x() + 2 * p.y() - 4 * (p.x() * p.x() + p.y() * p.y());
        v[ch] = std::round(raw * 10) / 10;
    }
    return v;
}

} // namespace calorvue::test
