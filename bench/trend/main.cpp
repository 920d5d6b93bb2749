// Trend chart benchmark: one full redraw of the chart (grid, labels, band,
// cursors and 16 lines) over a 10-hour session at 0,5 s (72,000 passes), with
// the min/max decimation per pixel column, beside the same redraw drawing
// every segment. Both draw into the same 1200 x 600 image; the two pictures
// are compared too, so the fast one is known to draw the same thing.
#include "trend/TrendRenderer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace calorvue;

namespace {
constexpr int kPasses = 72000;
constexpr QSize kSize(1200, 600);
constexpr double kTargetMs = 30.0;

TrendSeries session()
{
    TrendSeries s;
    s.reserve(kPasses);
    quint32 seed = 7;
    for (int i = 0; i < kPasses; ++i) {
        const double t = i * 0.5;
        TrendSeries::PassValues v;
        for (int c = 0; c < 16; ++c) {
            seed = seed * 1664525u + 1013904223u;
            const double noise = (double(seed >> 8) / double(1 << 24) - 0.5) * 0.4;
            const double x = std::clamp((t - 15.0 * c) / 5400.0, 0.0, 1.0);
            v[std::size_t(c)] = 25 + (125 + 0.2 * (c - 7.5)) * (1 - std::pow(1 - x, 2.5)) + noise;
        }
        s.append(qint64(i) * 500, v);
    }
    return s;
}

struct Figures
{
    double median;
    double p99;
    double cpuMedian; // this thread's CPU time: the work itself, without the
    double cpuP99;    // waits for a busy machine's other processes
};

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

std::pair<double, double> medianAndP99(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, std::size_t(double(v.size()) * 0.99))]};
}

template <typename F> Figures measure(int reps, F &&body)
{
    body();
    std::vector<double> ms;
    std::vector<double> cpu;
    QElapsedTimer t;
    for (int i = 0; i < reps; ++i) {
        const double c0 = threadCpuMs();
        t.start();
        body();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - c0);
    }
    const auto wall = medianAndP99(ms);
    const auto own = medianAndP99(cpu);
    return {wall.first, wall.second, own.first, own.second};
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const TrendSeries s = session();
    TrendScene scene;
    scene.series = &s;
    scene.shown.fill(true);
    for (int c = 0; c < 16; ++c)
        scene.colors[std::size_t(c)] = QColor::fromHsv(c * 22, 255, 255);
    fitViewport(scene.view, s, scene.shown);
    scene.band = TrendBand{150.0, 1.0};
    scene.cursorAMs = 3600 * 1000;
    scene.cursorBMs = 7200 * 1000;

    QImage decimated(kSize, QImage::Format_RGB32);
    QImage every(kSize, QImage::Format_RGB32);
    TrendRenderer renderer;
    auto draw = [&](QImage &img, TrendRenderer::Lines lines) {
        QPainter p(&img);
        renderer.paint(p, scene, kSize, lines);
    };
    const Figures fast = measure(60, [&] { draw(decimated, TrendRenderer::Lines::Decimated); });
    const Figures full = measure(10, [&] { draw(every, TrendRenderer::Lines::EverySegment); });
    const bool same = decimated == every;
    // The share of the decimation itself (no drawing).
    TrendViewport view = scene.view;
    view.plot = TrendRenderer::plotRect(kSize, scene.font);
    TrendColumns columns;
    TrendPolyline line;
    std::size_t kept = 0;
    const Figures scan = measure(60, [&] {
        trendColumns(s, view, columns);
        kept = 0;
        for (int ch = 1; ch <= 16; ++ch) {
            decimateChannel(s, ch, view, columns, line);
            kept += line.points.size();
        }
    });
    QImage empty(kSize, QImage::Format_RGB32);
    TrendScene nothing = scene;
    nothing.shown.fill(false);
    const Figures frame = measure(60, [&] {
        QPainter p(&empty);
        renderer.paint(p, nothing, kSize);
    });

    std::printf("Trend chart redraw, %d x %d, 16 x %d passes (whole session in view)\n", kSize.width(),
                kSize.height(), kPasses);
    std::printf("                        wall median     p99   CPU median     p99  (ms)\n");
    auto row = [](const char *name, const Figures &f) {
        std::printf("  %-20s %9.2f %8.2f %10.2f %8.2f\n", name, f.median, f.p99, f.cpuMedian, f.cpuP99);
    };
    row("decimated", fast);
    row("every segment", full);
    row(" decimation alone", scan);
    row(" grid, labels, band", frame);
    std::printf("  points kept by the decimation: %zu of %d\n", kept, 16 * kPasses);
    std::printf("  ratio every segment / decimated (medians): wall %.1f x, CPU %.1f x\n",
                full.median / fast.median, full.cpuMedian / fast.cpuMedian);
    std::printf("  same pixels: %s\n", same ? "yes" : "NO");
    // Judged on the CPU time: on a loaded machine the wall time also counts
    // the other processes' turns.
    const bool met = fast.cpuMedian <= kTargetMs;
    std::printf("  target <= %.0f ms (CPU median): %s; wall median %s\n", kTargetMs, met ? "met" : "missed",
                fast.median <= kTargetMs ? "met" : "missed");
    return met && same ? 0 : 1;
}
