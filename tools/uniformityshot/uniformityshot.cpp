// Drives the UNIFORMITÀ tab with made-up passes of a 16-thermocouple wafer on
// a hot plate heating to 150 °C, inside a tab control the size of the reading
// page's, and saves three PNGs in the given folder: the start of the run
// (RISCALDAMENTO), a stable wafer (STABILE with the window's summary) and a
// recipe whose escursione limit the wafer fails (FAIL, recipe page open).
#include "analysis/RecipeFile.h"
#include "core/Records.h"
#include "recipe/RecipeEditor.h"
#include "uniformity/UniformityTab.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

using namespace calorvue;

namespace {

// The centre, an inner ring of five and an outer ring of ten.
const int kPlaces[16] = {21, 8, 14, 15, 27, 28, 1, 4, 6, 13, 16, 26, 29, 36, 38, 40};

CfgInfo waferConfiguration()
{
    CfgInfo c;
    c.Name = QStringLiteral("PIASTRA_16TC");
    c.TcType = QStringLiteral("K");
    c.TcCount = 16;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        c.InUse[ch] = true;
        c.MapPos[ch] = qint16(kPlaces[ch - 1]);
    }
    return c;
}

// Channel ch at t seconds: the plate heats the wafer from 24 °C towards 150 °C,
// the outer ring lagging and settling a little cooler; coldSpot adds a cold
// corner (channels 12 and 13 near a door, say). Read to one decimal.
double temperature(int ch, double t, double coldSpot)
{
    const bool outer = ch > 6;
    const double settle =
        150.0 + (outer ? -0.5 : 0.3) + 0.2 * std::sin(ch * 2.3) - (ch == 12 || ch == 13 ? coldSpot : 0.0);
    const double tau = outer ? 26.0 : 20.0;
    const double overshoot = 1.2 * std::exp(-std::pow((t - 95.0) / 25.0, 2));
    const double v =
        settle - (settle - 24.0) * std::exp(-t / tau) + overshoot + 0.15 * std::sin(t * 0.7 + ch);
    return std::round(v * 10.0) / 10.0;
}

PassRecord pass(qint64 index, qint64 periodMs, double coldSpot, int failing = 0)
{
    PassRecord p;
    p.DueOffsetMs = index * periodMs;
    const double t = double(p.DueOffsetMs) / 1000.0;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        ChannelOutcome &o = p.Outcomes[ch];
        o.Channel = ch;
        if (ch == failing) {
            o.Kind = ChannelOutcome::State::Error;
            o.Text = QStringLiteral("COMMERR1");
            continue;
        }
        const double v = temperature(ch, t, coldSpot);
        o.Kind = ChannelOutcome::State::Good;
        o.Value = v;
        o.Text = QString::asprintf("%c%06.1f", v < 0 ? '-' : '+', std::abs(v));
    }
    return p;
}

struct Shot
{
    const char *file;
    analysis::RecipeSettings recipe;
    qint64 passes;
    double coldSpot;
    int detailPage; // 0 CANALI, 1 RICETTA
};

bool takeShot(const Shot &shot, const QString &outDir)
{
    QTemporaryDir folder;
    QString error;
    if (!folder.isValid() || !analysis::saveRecipe(ProgramFolder(folder.path()), shot.recipe, &error)) {
        std::fprintf(stderr, "cannot write the recipe: %s\n", qPrintable(error));
        return false;
    }

    // The reading page's tab control: 9735 x 6345 twips, Tahoma 8.25 bold.
    QTabWidget tabs;
    QFont tabFont(QStringLiteral("Liberation Sans"));
    tabFont.setPixelSize(11);
    tabFont.setBold(true);
    tabs.setFont(tabFont);
    tabs.setFixedSize(649, 423);
    for (const char *caption : {"TABELLA", "MAPPA", "SINGOLO", "GRAFICO"})
        tabs.addTab(new QWidget, QString::fromLatin1(caption));
    auto *tab = new UniformityTab(ProgramFolder(folder.path()));
    tabs.addTab(tab, QStringLiteral("UNIFORMITÀ"));
    tabs.setCurrentWidget(tab);
    tab->setConfiguration(waferConfiguration());
    const qint64 periodMs = 1000;
    tab->startSession(periodMs);
    tab->detailTabs()->setCurrentIndex(shot.detailPage);
    tabs.show();
    for (qint64 i = 0; i < shot.passes; ++i) {
        // Channel 9 fails once in a while at the start: it drops out of the
        // map and the figures for that pass.
        const int failing = shot.passes < 60 && i == shot.passes - 1 ? 9 : 0;
        tab->passEnded(pass(i, periodMs, shot.coldSpot, failing));
    }
    QCoreApplication::processEvents();
    const QString file = QDir(outDir).filePath(QLatin1String(shot.file));
    if (!tabs.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The program is made for Italian regional settings.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QFont window(QStringLiteral("Liberation Sans"));
    window.setPixelSize(11);
    QApplication::setFont(window);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);

    const auto none = std::nullopt;
    const Shot shots[] = {
        {"uniformita-start.png", {150, 1.5, 60, none, none}, 40, 0.0, 0},
        {"uniformita-stabile.png", {150, 1.5, 60, none, none}, 260, 0.0, 0},
        {"uniformita-fail.png", {150, 5, 60, 2.5, none}, 260, 2.2, 1},
    };
    for (const Shot &shot : shots)
        if (!takeShot(shot, outDir))
            return 1;
    return 0;
}
