#include "heatmap/HeatMapScene.h"

#include "heatmap/HeatMapText.h"
#include "heatmap/ThinPlateSpline.h"
#include "heatmap/WaferPlaces.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace calorvue {

ChannelValues valuesOf(const PassRecord &pass)
{
    ChannelValues v;
    for (int ch = 1; ch <= kChannelCount; ++ch)
        v[ch] = pass.Outcomes[ch].Value;
    return v;
}

namespace {
bool hasPlaces(const CfgInfo &cfg)
{
    if (cfg.Name == kNoCfgName)
        return false;
    for (int ch = 1; ch <= kChannelCount; ++ch)
        if (cfg.InUse[ch] && isMapPlace(cfg.MapPos[ch]))
            return true;
    return false;
}

void setScale(HeatMapScene &s, const HeatMapScale &scale)
{
    if (!scale.automatic && scale.max > scale.min) {
        s.automaticScale = false;
        s.low = scale.min;
        s.high = scale.max;
        return;
    }
    // The pass's own spread, opened symmetrically to kMinAutoSpan so that a
    // nearly uniform wafer does not turn a tenth of a degree into the whole
    // colour range.
    s.automaticScale = true;
    s.low = s.coldestValue;
    s.high = s.hottestValue;
    if (s.high - s.low < kMinAutoSpan) {
        const double mid = (s.low + s.high) / 2;
        s.low = mid - kMinAutoSpan / 2;
        s.high = mid + kMinAutoSpan / 2;
    }
}
// Nodes that all stand within a hair of one line (a single column of places,
// say) do give a spline, but one that tilts wildly sideways on the strength
// of a few twips: not a picture of the wafer.
constexpr double kMinSpread = 0.02; // wafer radii, root-mean-square off the best line

bool nearlyOnALine(const std::vector<QPointF> &nodes)
{
    QPointF mean;
    for (const QPointF &p : nodes)
        mean += p;
    mean /= double(nodes.size());
    double sxx = 0, syy = 0, sxy = 0;
    for (const QPointF &p : nodes) {
        const QPointF d = p - mean;
        sxx += d.x() * d.x();
        syy += d.y() * d.y();
        sxy += d.x() * d.y();
    }
    sxx /= double(nodes.size());
    syy /= double(nodes.size());
    sxy /= double(nodes.size());
    // The smaller eigenvalue of the spread matrix: the mean square off the best line.
    const double half = (sxx + syy) / 2;
    const double smaller = half - std::sqrt(std::max(0.0, half * half - (sxx * syy - sxy * sxy)));
    return smaller < kMinSpread * kMinSpread;
}
} // namespace

HeatMapScene buildHeatMapScene(const CfgInfo &cfg, const ChannelValues &values, const HeatMapScale &scale,
                               bool havePass)
{
    HeatMapScene s;
    if (!hasPlaces(cfg)) {
        s.reason = noConfigurationReason();
        return s;
    }
    if (!havePass) {
        s.reason = noPassReason();
        return s;
    }

    std::map<int, std::pair<double, int>> byPlace; // place -> sum, count
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        const int place = cfg.MapPos[ch];
        if (!cfg.InUse[ch] || !isMapPlace(place) || !values[ch] || !std::isfinite(*values[ch]))
            continue;
        const double v = *values[ch];
        s.markers.push_back({ch, place, mapPlace(place), v});
        auto &acc = byPlace[place];
        acc.first += v;
        acc.second += 1;
        // Strict comparisons: on a tie the lower channel, met first, stays.
        if (s.hottest == 0 || v > s.hottestValue) {
            s.hottest = ch;
            s.hottestValue = v;
        }
        if (s.coldest == 0 || v < s.coldestValue) {
            s.coldest = ch;
            s.coldestValue = v;
        }
    }
    // Two channels on one place would make the system singular: the place
    // takes their mean.
    for (const auto &[place, acc] : byPlace) {
        s.nodePlaces.push_back(place);
        s.nodes.push_back(mapPlace(place));
        s.nodeValues.push_back(acc.first / acc.second);
    }
    if (!s.markers.empty())
        setScale(s, scale);

    if (s.nodes.size() < 3) {
        s.reason = tooFewChannelsReason(int(s.nodes.size()));
        return s;
    }
    if (nearlyOnALine(s.nodes) || !tpsSolvable(s.nodes)) {
        s.reason = collinearReason();
        return s;
    }
    s.drawable = true;
    return s;
}

} // namespace calorvue
