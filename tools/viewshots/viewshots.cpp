// Fills the channel tables of a 12-channel configuration with plausible
// readings, hands them to the reading page through the display seam cycle by
// cycle, and saves each of the four tabs as a PNG in the given folder.
#include "core/Clock.h"
#include "core/QtEventPump.h"
#include "core/Records.h"
#include "ui/Frame3D.h"
#include "views/GraphPanel.h"
#include "views/ReadingPage.h"
#include "views/ScaleBox.h"
#include "views/SinglePanel.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

using namespace calorvue;

namespace {

CfgInfo twelveChannels()
{
    CfgInfo c;
    c.Name = QStringLiteral("FORNO_12TC");
    c.TcType = QStringLiteral("K");
    c.TcCount = 12;
    const int places[12] = {1, 13, 16, 21, 39, 40, 8, 14, 15, 23, 24, 34};
    for (int ch = 1; ch <= 16; ++ch) {
        c.InUse[ch] = ch <= 12;
        c.MapPos[ch] = qint16(ch <= 12 ? places[ch - 1] : 0);
    }
    return c;
}

// A wafer warming up towards 350 °C, the edge channels lagging behind the
// centre ones.
QString readingOf(int ch, int cycle)
{
    const double target = 350.0 + 12.0 * std::sin(ch * 1.7);
    const double lag = 8.0 + (ch % 4) * 2.0;
    const double value = target - (target - 25.0) * std::exp(-cycle / lag) + 0.8 * std::sin(cycle * 0.9 + ch);
    const QString digits = QString::number(std::fabs(value), 'f', 1).rightJustified(6, QLatin1Char('0'));
    return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) + digits;
}

// One pass of made-up readings handed to the page as the cycle hands them.
void runCycle(AppState &state, ReadingPage &page, int cycle)
{
    PassRecord pass;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        ChannelOutcome &o = pass.Outcomes[ch];
        o.Channel = ch;
        if (state.Settings.Cfg.InUse[ch]) {
            o.Text = readingOf(ch, cycle);
            o.Kind = ChannelOutcome::State::Good;
            o.Value = o.Text.toDouble();
        } else {
            o.Text = QStringLiteral("OFF");
            o.Kind = ChannelOutcome::State::Off;
        }
        page.channelRead(o);
    }
    page.passEnded(pass);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The program is made for Italian regional settings.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);

    AppState state;
    state.Settings.Cfg = twelveChannels();
    state.Settings.SamplingIndex = 2; // 1 s
    state.Session.SamplingPeriodMs = 1000;
    SystemClock clock;
    QtEventPump pump(clock);

    ReadingPage page(state, pump);
    page.setWindowTitle(QStringLiteral("LEGGI TC"));
    page.GUI_PrepareTables(true, false);
    page.GUI_PrepareTables(false, true);
    page.GUI_PrepareSingleView();
    page.GUI_PrepareGraph();
    page.setMapTabAvailable(true);
    page.selectFirstTab();
    page.sessionStarted(state.Session.SamplingPeriodMs);
    page.show();

    // The operator narrows the temperature scale to 0..500 °C.
    page.Picture1()->txtGrScaleYMax()->setText(QStringLiteral("500"));
    page.Picture1()->txtGrScaleYMin()->setText(QStringLiteral("0"));
    page.Picture1()->cmdGrRefresh_Click();

    int cycle = 0;
    page.tabLeggiTC()->setCurrentIndex(TabGrafico);
    for (; cycle < 10; ++cycle)
        runCycle(state, page, cycle);

    const char *names[4] = {"tab-tabella.png", "tab-mappa.png", "tab-singolo.png", "tab-grafico.png"};
    for (int tab : {TabTabella, TabMappa, TabSingolo, TabGrafico}) {
        page.tabLeggiTC()->setCurrentIndex(tab);
        if (tab == TabSingolo)
            page.picPanelSingolo()->fra3DTCSingolaID(4)->press(); // channel 5
        runCycle(state, page, cycle++);
        QCoreApplication::processEvents();
        const QString file = QDir(outDir).filePath(QLatin1String(names[tab]));
        if (!page.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
