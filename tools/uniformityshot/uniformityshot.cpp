// Drives the main window's reading page with made-up passes of a
// 16-thermocouple wafer on a hot plate heating to 150 °C, its UNIFORMITÀ tab
// on show and a recording open, and saves PNGs of the window in the given
// folder: the start of the run (RISCALDAMENTO), a stable wafer (STABILE), two
// thermocouples settling out of a narrow band (FUORI BANDA), a recipe whose
// escursione limit the wafer fails (NON CONFORME, the window's figures on
// show), and the map in a window of its own.
#include "analysis/RecipeFile.h"
#include "app/MainWindowSession.h"
#include "app/ReadingTabs.h"
#include "app/frmMain.h"
#include "core/Records.h"
#include "core/SessionMessages.h"
#include "files/UseLanguage.h"
#include "recipe/RecipeEditor.h"
#include "trend/view/TrendWindow.h"
#include "ui/KeyboardCommands.h"
#include "uniformity/MapWindow.h"
#include "uniformity/UniformityTab.h"
#include "views/ReadingPage.h"
#include "views/TrendTab.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// calorvue.par naming PIASTRA_16TC at 1 s, and that configuration.
bool writeProgramFiles(const QString &folder)
{
    QByteArray cfg = "TC_TYPE=K\r\nTC_COUNT=16\r\n";
    for (int ch = 1; ch <= kChannelCount; ++ch)
        cfg += QByteArray::number(ch).rightJustified(2, '0') + '=' + QByteArray::number(kPlaces[ch - 1]) +
               "\r\n";
    return writeFile(folder + QStringLiteral("/dati/configs/PIASTRA_16TC.cfg"), cfg) &&
           writeFile(folder + QStringLiteral("/calorvue.par"), QByteArray("PIASTRA_16TC\0OPER1\0Piastra 2\0"
                                                                          "2\0"
                                                                          "1\0\r\n",
                                                                          35));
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
    int detailPage;        // 0 CANALI, 1 RICETTA, 2 FINESTRA
    const char *mapWindow; // also the map's own window, into this file
};

bool takeShot(const Shot &shot, const QString &outDir)
{
    QTemporaryDir folder;
    QString error;
    if (!folder.isValid() || !writeProgramFiles(folder.path()) ||
        !analysis::saveRecipe(ProgramFolder(folder.path()), shot.recipe, &error)) {
        std::fprintf(stderr, "cannot write the program folder: %s\n", qPrintable(error));
        return false;
    }

    // The window as a session leaves it while recording, without a port.
    const ProgramFolder programFolder(folder.path());
    frmMain window(programFolder);
    auto *session = new MainWindowSession(window);
    window.show();
    session->prepareViewsForSession(true);
    session->setReadingPageVisible(true);
    session->setMainPanelVisible(false);
    session->setReadingPanelVisible(true);
    session->setRecordingCommands(false, true, false);
    window.GUI_ShowMessage_Recording(recordingInProgressText());

    ReadingPage *page = session->readingPage();
    const qint64 periodMs = 1000;
    UniformityTab *tab = session->tabs()->uniformity();
    page->sessionStarted(qint32(periodMs));
    tab->sessionStarted(qint32(periodMs));
    TrendTab *trend = session->tabs()->trend();
    trend->sessionStarted(qint32(periodMs));
    page->tabLeggiTC()->setCurrentIndex(TabUniformita);
    tab->detailTabs()->setCurrentIndex(shot.detailPage);
    for (qint64 i = 0; i < shot.passes; ++i) {
        // Channel 9 fails once in a while at the start: it drops out of the
        // map and the figures for that pass.
        const int failing = shot.passes < 60 && i == shot.passes - 1 ? 9 : 0;
        const PassRecord p = pass(i, periodMs, shot.coldSpot, failing);
        tab->passEnded(p);
        page->passEnded(p);
        trend->passEnded(p);
    }
    page->showRecording(
        {true, QStringLiteral("SY_261213_101500.csv"), shot.passes, (shot.passes - 1) * periodMs});
    QCoreApplication::processEvents();
    const QString file = QDir(outDir).filePath(QLatin1String(shot.file));
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    if (shot.mapWindow) {
        QWidget *own = tab->openMapWindow();
        own->resize(900, 780);
        QCoreApplication::processEvents();
        const QString mapFile = QDir(outDir).filePath(QLatin1String(shot.mapWindow));
        const bool saved = own->grab().save(mapFile);
        own->close();
        if (!saved) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(mapFile));
            return false;
        }
        std::printf("%s\n", qPrintable(mapFile));

        // ANDAMENTO in its window, as big as a wide screen gives it.
        trend->setDetached(true);
        TrendWindow *trendWindow = trend->detachedWindow();
        trendWindow->resize(1200, 700);
        QCoreApplication::processEvents();
        const QString trendFile = QDir(outDir).filePath(QStringLiteral("andamento-finestra.png"));
        const bool trendSaved = trendWindow->grab().save(trendFile);
        trend->setDetached(false);
        if (!trendSaved) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(trendFile));
            return false;
        }
        std::printf("%s\n", qPrintable(trendFile));
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // In the language --lang names after the other arguments (Italian without), as the program speaks it.
    calorvue::installLanguage(
        app, calorvue::languageInArguments(app.arguments()).value_or(calorvue::Language::Italian));
    calorvue::useKeyboardCommands(app);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);

    const auto none = std::nullopt;
    const Shot shots[] = {
        {"uniformita-start.png", {150, 1.5, 60, none, none}, 40, 0.0, 0, nullptr},
        {"uniformita-stabile.png", {150, 1.5, 60, none, none}, 260, 0.0, 1, "uniformita-finestra.png"},
        {"uniformita-fuori-banda.png", {150, 1.5, 60, none, none}, 260, 2.2, 0, nullptr},
        {"uniformita-fail.png", {150, 5, 60, 2.5, none}, 260, 2.2, 2, nullptr},
    };
    for (const Shot &shot : shots)
        if (!takeShot(shot, outDir))
            return 1;
    return 0;
}
