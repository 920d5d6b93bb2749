// Reading views benchmark: a full chart repaint with 16 lines over 12
// divisions, and a full per-cycle update of 16 channels with the chart on show
// (16 readings handed over, full repaint, time axis moved on with its event
// yields). Prints median and p99 in microseconds.
#include "core/Clock.h"
#include "core/QtEventPump.h"
#include "core/Records.h"
#include "views/ReadingPage.h"
#include "views/graph/Graph.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

using namespace calorvue;

namespace {

// Timing covers kReps repetitions, after kWarmUp untimed ones. The target applies to the p99 of
// both the wall time and the CPU time.
constexpr int kReps = 2000;
constexpr int kWarmUp = 100;
constexpr double kTargetUs = 1000.0;

struct Figures
{
    double median;
    double p99;
    double cpuMedian; // this thread's CPU time: the work itself, without the
    double cpuP99;    // waits for a busy machine's other processes
};

// Reads the POSIX per-thread CPU clock in microseconds. For example, 1 s and 250000 ns give
// 1000250 us.
double threadCpuUs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1000.0;
}

// Takes the vector by value, so sorting leaves the caller's copy alone. It needs at least one
// entry. With 2000 samples, the median is v[1000] and the p99 is v[floor(1980)] = v[1980], clamped
// to the last index.
std::pair<double, double> medianAndP99(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, std::size_t(double(v.size()) * 0.99))]};
}

// The body receives the repetition index, so the warm-up calls (0..99) repeat the first timed
// inputs. The CPU clock is read just outside the wall timer.
template <typename F> Figures measure(F &&body)
{
    for (int i = 0; i < kWarmUp; ++i)
        body(i);
    std::vector<double> us;
    std::vector<double> cpu;
    us.reserve(kReps);
    cpu.reserve(kReps);
    QElapsedTimer t;
    for (int i = 0; i < kReps; ++i) {
        const double c0 = threadCpuUs();
        t.start();
        body(i);
        us.push_back(double(t.nsecsElapsed()) / 1000.0);
        cpu.push_back(threadCpuUs() - c0);
    }
    const auto wall = medianAndP99(us);
    const auto own = medianAndP99(cpu);
    return {wall.first, wall.second, own.first, own.second};
}

void report(const char *name, const Figures &f)
{
    std::printf("%s (%d repetitions, target < %.0f us)\n", name, kReps, kTargetUs);
    std::printf("  wall time  median %8.1f us   p99 %8.1f us  %s\n", f.median, f.p99,
                f.p99 < kTargetUs ? "ok" : "OVER");
    std::printf("  CPU time   median %8.1f us   p99 %8.1f us  %s\n", f.cpuMedian, f.cpuP99,
                f.cpuP99 < kTargetUs ? "ok" : "OVER");
}

QString readingText(double v)
{
    const QString digits = QString::number(std::abs(v), 'f', 1).rightJustified(6, QLatin1Char('0'));
    return (v < 0 ? QStringLiteral("-") : QStringLiteral("+")) + digits;
}

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless the caller already chose one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A fixed seed makes the colours, points and readings the same on every run.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> temperature(-200.0, 1300.0);

    // 1. PaintGraph with 16 lines over 12 divisions.
    Graph gr;
    gr.resize(553, 273);
    gr.setBackColor(4210752);
    gr.setGridColor(8421504);
    gr.setDivX(12);
    gr.setDivY(8);
    gr.setScaleYMax(1372);
    gr.setScaleYMin(-270);
    for (int line = 1; line <= 16; ++line) {
        gr.LineEnabled(line, true);
        // Masks off the top byte, leaving a 24-bit colour.
        gr.LineColor(line, quint32(rng()) & 0xFFFFFFu);
        for (int p = 0; p <= 12; ++p)
            gr.setPoint(line, p, temperature(rng));
    }
    report("PaintGraph, 16 lines x 12 divisions", measure([&](int) { gr.PaintGraph(); }));

    // 2. One cycle's display work with the chart on show.
    AppState state;
    state.Settings.Cfg = CfgInfo::nessuna();
    state.Settings.SamplingIndex = 1;
    state.Session.SamplingPeriodMs = 500;
    SystemClock clock;
    QtEventPump pump(clock);
    ReadingPage page(state, pump);
    page.GUI_PrepareTables(true, false);
    page.GUI_PrepareTables(false, true);
    page.GUI_PrepareSingleView();
    page.GUI_PrepareGraph();
    page.sessionStarted(state.Session.SamplingPeriodMs);
    page.show();
    page.tabLeggiTC()->setCurrentIndex(TabGrafico);
    // Handles the show and the tab switch before any timing starts.
    QCoreApplication::processEvents();

    std::vector<ChannelOutcome> outcomes;
    // The readings are formatted here, outside the timed body. Value is parsed back from Text, so
    // it matches the one-decimal figure shown.
    for (int i = 0; i < 256; ++i) {
        ChannelOutcome o;
        o.Text = readingText(temperature(rng));
        o.Value = o.Text.toDouble();
        o.Kind = ChannelOutcome::State::Good;
        outcomes.push_back(o);
    }
    PassRecord pass;
    const Figures cycle = measure([&](int rep) {
        for (int ch = 1; ch <= kChannelCount; ++ch) {
            // The stride of 16 walks through the 256 outcomes: rep 0 uses 1..16, and rep 15 with
            // channel 16 gives 256 % 256 = 0. The pattern therefore repeats every 16 repetitions.
            ChannelOutcome o = outcomes[std::size_t(rep * 16 + ch) % outcomes.size()];
            o.Channel = ch;
            page.channelRead(o);
        }
        // Closes the cycle after the last channel, reusing the same record every repetition.
        page.passEnded(pass);
    });
    report("Per-cycle update, 16 channels, chart", cycle);
    return 0;
}
