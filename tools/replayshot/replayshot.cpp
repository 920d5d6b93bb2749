// Writes two recordings of a heating run to 150 °C (a pass every 0,5 s for
// 40 minutes, in the program's own format), the second a slower, slightly
// cooler run used as the reference, and saves:
//  - replay-andamento.png: the first replayed up to 0:15:00 in the ANDAMENTO
//    tab, with the replay's bar under it (10x chosen);
//  - confronta.png: the comparison: the trend chart zoomed onto the ramp with
//    the reference dashed, aligned where the mean crosses 149 °C, and the
//    difference table and map.
#include "HeatingRun.h"
#include "core/Clock.h"
#include "core/QtEventPump.h"
#include "core/Records.h"
#include "replay/RecordingSource.h"
#include "replay/ReferenceCompare.h"
#include "replay/ReplayController.h"
#include "replay/view/ComparePanel.h"
#include "replay/view/RecordingTrend.h"
#include "replay/view/ReplayBar.h"
#include "replay/view/TrendTab.h"
#include "trend/view/TrendChart.h"
#include "ui/Twips.h"
#include "views/GraphPanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

using namespace calorvue;
using namespace calorvue::shots;

namespace {
bool save(QWidget &w, const QString &path)
{
    QCoreApplication::processEvents();
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTemporaryDir dir;
    const QString recPath = dir.filePath(QStringLiteral("SY_261212_101500.csv"));
    const QString refPath = dir.filePath(QStringLiteral("SY_261205_093000.csv"));
    if (!writeRecording(recPath, "10.15.00", "10.55.00", 1.0, 0.0, "PIASTRA_16") ||
        !writeRecording(refPath, "09.30.00", "10.10.00", 1.15, 0.4, "PIASTRA_16"))
        return 1;

    AppState state;
    SystemClock clock;
    QtEventPump pump(clock);
    GraphPanel graph(state, pump); // the line colours are the chart panel's

    RecordingSource recording, reference;
    QString why;
    if (!recording.open(recPath, &why) || !reference.open(refPath, &why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }

    // The comparison's window holds the page at the end; built first, so
    // that the page, a child of it by then, goes before it.
    QWidget both;
    // The ANDAMENTO tab in replay, with the bar under it.
    QWidget page;
    page.setWindowTitle(QStringLiteral("ANDAMENTO"));
    auto *tab = new TrendTab(&page);
    auto *bar = new ReplayBar(&page);
    auto *layout = new QVBoxLayout(&page);
    layout->addWidget(tab, 1);
    layout->addWidget(bar);
    const CfgInfo cfg = configuration();
    tab->setConfiguration(cfg);
    for (int ch = 1; ch <= 16; ++ch)
        tab->setChannelColor(ch, storedColor(graph.swatchColor(ch)));
    tab->setRecipeBand(kSetpoint, kBand);
    ReplayController replay(recording, clock);
    replay.addSink(tab, ReplayController::kEveryRow, [tab] { tab->startSession(); });
    bar->setController(&replay);
    replay.seek(15 * 60 * 2);
    replay.setSpeed(ReplaySpeed::Ten);
    page.resize(1240, 760);
    page.show();
    if (!save(page, out.filePath(QStringLiteral("replay-andamento.png"))))
        return 1;

    // The comparison: the whole recording against the reference.
    replay.seek(recording.rowCount() - 1);
    analysis::AnalysisOptions options;
    options.recipe = analysis::Recipe{kSetpoint, kBand, 60};
    const RecordingComparison cmp = compareRecordings(recording, reference, options);
    tab->setReference(trendSeriesOf(reference), cmp.alignment.offsetMs(),
                      QStringLiteral("Riferimento tratteggiato: %1. %2")
                          .arg(QFileInfo(refPath).fileName(), alignmentText(cmp.alignment, true)));
    // Four channels, so that each one's dashed reference can be told from its line.
    for (int ch = 1; ch <= 16; ++ch)
        tab->panel()->setChannelShown(ch, ch == 1 || ch == 7 || ch == 12 || ch == 16);
    tab->panel()->chart()->setView(0, 1500, 20, 160);
    both.setWindowTitle(QStringLiteral("CONFRONTA"));
    auto *compare = new ComparePanel(&both);
    compare->setConfiguration(cfg);
    compare->showComparison(cmp, QFileInfo(recPath).fileName(), QFileInfo(refPath).fileName());
    auto *bothLayout = new QVBoxLayout(&both);
    page.setParent(&both);
    bothLayout->addWidget(&page, 3);
    bothLayout->addWidget(compare, 2);
    both.resize(1240, 1000);
    both.show();
    return save(both, out.filePath(QStringLiteral("confronta.png"))) ? 0 : 1;
}
