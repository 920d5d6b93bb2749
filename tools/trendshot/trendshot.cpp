// Draws the ANDAMENTO panel over a plausible heating run (16 channels from
// 25 °C to 150 °C with their own lag and spread, a pass every 0,5 s, one
// channel losing its reading for a while), zooms onto the ramp, places cursor
// A where channel 1 passes 30 °C and cursor B where it passes 90 °C, and
// saves the window.
#include "core/Clock.h"
#include "core/QtEventPump.h"
#include "core/Records.h"
#include "trend/view/TrendChart.h"
#include "trend/view/TrendPanel.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <cmath>
#include <cstdio>

using namespace calorvue;

namespace {
double channelValue(int ch, double t)
{
    const double lag = 12.0 * ((ch * 5) % 16);        // s before the heat reaches it
    const double tau = 420.0 + 9.0 * ((ch * 7) % 16); // s
    const double top = 150.0 + 0.35 * ((ch * 3) % 16 - 7.5) / 7.5;
    const double x = std::max(0.0, t - 60.0 - lag);
    // A plate's approach with a small overshoot, and a little noise.
    const double rise = 1 - std::exp(-x / tau) * (1 + 0.35 * std::sin(x / (2.2 * tau)));
    return 25.0 + (top - 25.0) * rise + 0.08 * std::sin(t * 1.7 + ch) + 0.05 * std::sin(t * 0.31 + 3 * ch);
}

PassRecord pass(int i)
{
    PassRecord p;
    p.DueOffsetMs = qint64(i) * 500;
    const double t = double(i) / 2.0;
    for (int ch = 1; ch <= 16; ++ch) {
        auto &o = p.Outcomes[ch];
        o.Channel = ch;
        if (ch == 11 && t > 1500 && t < 1620) { // a thermocouple's loose contact
            o.Kind = ChannelOutcome::State::Error;
            o.Text = QStringLiteral("COMMERR1");
            continue;
        }
        o.Value = std::round(channelValue(ch, t) * 10) / 10; // readings come in tenths
        o.Kind = ChannelOutcome::State::Good;
    }
    return p;
}

// First pass at which channel 1 reaches the value.
double crossing(const TrendSeries &s, double value)
{
    for (int i = 0; i < s.size(); ++i)
        if (s.value(1, i) && *s.value(1, i) >= value)
            return double(s.timeMs(i));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("trend-zoom-cursors.png");

    // The line colours are the chart panel's.
    TrendPanel panel;
    panel.setWindowTitle(QStringLiteral("ANDAMENTO"));
    panel.resize(1240, 720);
    // ANDAMENTO's own palette, as the program draws it.
    panel.setRecipeBand(150.0, 1.0);
    for (int i = 0; i <= 2 * 3600 * 2; ++i) // two hours
        panel.appendPass(pass(i));
    panel.show();
    QCoreApplication::processEvents();

    TrendChart *chart = panel.chart();
    chart->setView(60, 720, 20, 110); // zoomed onto the rise from 30 to 90 °C
    chart->setCursorA(crossing(panel.series(), 30));
    chart->setCursorB(crossing(panel.series(), 90));
    const QPointF mouse = chart->viewport().map(400, 60);
    QMouseEvent move(QEvent::MouseMove, mouse, chart->mapToGlobal(mouse), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &move);
    QCoreApplication::processEvents();

    if (!panel.grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
