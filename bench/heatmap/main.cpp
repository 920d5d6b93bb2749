// Heat-map benchmark, Release and offscreen: one 400 x 400 frame of a pass
// (scene, weighted sum, colours, overlay) with the weights already there, and
// the weight precomputation when a channel drops out; each beside the naive
// way in the same run (the spline solved per pixel), as ratios and met/missed.
// Both wall and thread CPU time are printed: on a loaded machine the wall time
// mostly measures the other processes; the exit status follows the CPU time.
#include "NaiveHeatMap.h"
#include "heatmap/HeatMapRenderer.h"
#include "heatmap/WaferPlaces.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace calorvue;

namespace {
constexpr QSize kFrameSize(400, 400);
constexpr double kFrameTargetMs = 5.0;
constexpr double kWeightsTargetMs = 200.0;

// Wall time, and this thread's CPU time: the work itself, without the waits
// that other processes on a busy machine impose.
struct Timing
{
    double wallMs;
    double cpuMs;
};

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Timing medianMs(int reps, const std::function<void(int)> &body)
{
    body(0); // warm-up: caches, fonts, allocations
    std::vector<double> wall;
    std::vector<double> cpu;
    QElapsedTimer t;
    for (int i = 0; i < reps; ++i) {
        const double c0 = threadCpuMs();
        t.start();
        body(i + 1);
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - c0);
    }
    return {median(wall), median(cpu)};
}

bool row(const char *what, const Timing &ours, int reps, const Timing &naive, int naiveReps, double targetMs)
{
    std::printf("%s (target <= %.0f ms; medians of %d runs, naive of %d)\n", what, targetMs, reps, naiveReps);
    std::printf("  wall time  %9.3f ms   naive %9.1f ms   naive/ours %7.0fx   %s\n", ours.wallMs,
                naive.wallMs, naive.wallMs / ours.wallMs, ours.wallMs <= targetMs ? "met" : "missed");
    std::printf("  CPU time   %9.3f ms   naive %9.1f ms   naive/ours %7.0fx   %s\n", ours.cpuMs, naive.cpuMs,
                naive.cpuMs / ours.cpuMs, ours.cpuMs <= targetMs ? "met" : "missed");
    return ours.cpuMs <= targetMs;
}

CfgInfo sixteenChannels()
{
    const int places[16] = {21, 1, 5, 13, 16, 26, 29, 39, 40, 8, 11, 14, 15, 23, 24, 34};
    CfgInfo c;
    c.Name = QStringLiteral("WAFER16");
    c.TcCount = 16;
    for (int ch = 1; ch <= 16; ++ch) {
        c.InUse[ch] = true;
        c.MapPos[ch] = qint16(places[ch - 1]);
    }
    return c;
}

ChannelValues passValues(const CfgInfo &cfg, int pass)
{
    ChannelValues v;
    for (int ch = 1; ch <= 16; ++ch) {
        const QPointF p = mapPlace(cfg.MapPos[ch]);
        v[ch] =
            std::round((150.0 + 2 * p.x() - 3 * (p.x() * p.x() + p.y() * p.y()) + 0.1 * (pass % 7)) * 10) /
            10;
    }
    return v;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const CfgInfo cfg = sixteenChannels();

    // 1. One frame per pass, the valid channels unchanged.
    HeatMapRenderer renderer;
    QImage image(kFrameSize, QImage::Format_RGB32);
    const Timing frame = medianMs(200, [&](int pass) {
        renderer.render(buildHeatMapScene(cfg, passValues(cfg, pass), HeatMapScale{}), image);
    });
    const Timing naiveFrameMs = medianMs(3, [&](int pass) {
        bench::naiveFrame(buildHeatMapScene(cfg, passValues(cfg, pass), HeatMapScale{}), image);
    });
    if (renderer.weightComputations() != 1)
        std::printf("unexpected: the weights were computed %d times\n", renderer.weightComputations());

    // 2. Channel 7 drops out: the weights for the 15 others.
    ChannelValues dropped = passValues(cfg, 0);
    dropped[7].reset();
    const HeatMapScene without = buildHeatMapScene(cfg, dropped, HeatMapScale{});
    const WaferFrame wafer = heatMapLayout(kFrameSize).frame;
    std::size_t sink = 0;
    const Timing weights =
        medianMs(20, [&](int) { sink += SplineWeights(wafer, without.nodes).pixels().size(); });
    std::vector<float> naive;
    const Timing naiveWeightsMs =
        medianMs(3, [&](int) { sink += bench::naiveWeights(wafer, without.nodes, naive); });

    std::printf("Heat map, %d x %d px, %zu pixels on the wafer, %zu nodes (%zu after the drop-out)\n",
                kFrameSize.width(), kFrameSize.height(), SplineWeights(wafer, without.nodes).pixels().size(),
                buildHeatMapScene(cfg, passValues(cfg, 0), HeatMapScale{}).nodes.size(),
                without.nodes.size());
    const bool frameMet =
        row("One frame (scene, weighted sum, colours, overlay)", frame, 200, naiveFrameMs, 3, kFrameTargetMs);
    const bool weightsMet =
        row("Weights after a channel drops out", weights, 20, naiveWeightsMs, 3, kWeightsTargetMs);
    std::printf("(checksum %zu)\n", sink);
    return frameMet && weightsMet ? 0 : 1;
}
