// The replay's widgets: the bar driving a replay, the ANDAMENTO tab fed by
// it (and emptied when it goes back), its export, the reference drawn dashed
// where the alignment puts it, and the comparison's table against figures
// worked out by hand.
#include "FakeClock.h"
#include "ReplayFixture.h"
#include "heatmap/HeatMapText.h"
#include "heatmap/view/HeatMapView.h"
#include "replay/ReferenceCompare.h"
#include "replay/ReplayController.h"
#include "replay/view/ComparePanel.h"
#include "replay/view/RecordingTrend.h"
#include "replay/view/ReplayBar.h"
#include "replay/view/ReplaySession.h"
#include "trend/TrendFigure.h"
#include "trend/TrendRenderer.h"
#include "trend/view/TrendChart.h"
#include "trend/view/TrendWindow.h"
#include "views/TrendTab.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {
bool readInto(RecordingSource &source, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString why;
    return source.read(&buffer, &why);
}

// A recording from rows "t: v v v" (tenths written as °C, "OFF", "E").
QByteArray recordingOf(const QStringList &rows, const QByteArray &configuration = "FORNO_A",
                       int periodMs = 500)
{
    QList<QByteArray> lines = headerLines("OPER1", configuration, periodMs);
    for (const QString &r : rows) {
        const QStringList parts = r.split(QLatin1Char(':'));
        QList<QByteArray> cells;
        for (const QString &c : parts.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (c == QLatin1String("OFF"))
                cells << "OFF";
            else if (c == QLatin1String("E"))
                cells << "COMMERR1";
            else
                cells << readingCell(int(std::lround(c.toDouble() * 10)));
        }
        lines << rowLine(parts.value(0).trimmed().toLatin1(), cells);
    }
    return joined(lines + footerLines());
}

// Pixels of the colour on one pixel row between two columns.
int countOnRow(const QImage &img, int y, int x0, int x1, QRgb colour)
{
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += img.pixel(x, y) == colour;
    return n;
}
} // namespace

class ReplayViewsTest : public QObject
{
    Q_OBJECT
private slots:
    void barDrivesReplay();
    void trendTabFollowsReplay();
    void trendTabExports();
    void trendTabOpensInAWindow();
    void referenceDrawnDashedWhereAligned();
    void alignment_data();
    void alignment();
    void differenceTableByHand();
    void comparisonWithRecipeWindows();
    void sessionOpensAndCompares();
};

void ReplayViewsTest::barDrivesReplay()
{
    FakeClock clock;
    RecordingSource source;
    QVERIFY(readInto(source, plainRecording(300)));
    ReplayController replay(source, clock);
    replay.seek(0);
    ReplayBar bar;
    bar.setController(&replay);
    QVERIFY(bar.isEnabled());
    QCOMPARE(bar.slider()->maximum(), 299);
    QCOMPARE(bar.slider()->value(), 0);
    QCOMPARE(bar.playButton()->text(), QStringLiteral("RIPRODUCI"));
    QCOMPARE(bar.timeLabel()->text(), QStringLiteral("0:00:00 \u00B7 ore 14.32.07\nRiga 1 di 300"));

    // The operator moves the slider: the replay goes there.
    bar.slider()->setValue(125);
    QCOMPARE(replay.currentRow(), 125);
    QCOMPARE(bar.timeLabel()->text(), QStringLiteral("0:01:02,5 \u00B7 ore 14.33.09\nRiga 126 di 300"));
    // Read aloud as one line: the same words as shown.
    QCOMPARE(bar.timeLabel()->accessibleName(),
             QStringLiteral("0:01:02,5 \u00B7 ore 14.33.09 \u00B7 Riga 126 di 300"));

    // Speed and play from the bar; the replay's moves show on the slider.
    bar.speedBox()->setCurrentIndex(2);
    emit bar.speedBox()->activated(2);
    QCOMPARE(replay.speed(), ReplaySpeed::Sixty);
    bar.playButton()->click();
    QVERIFY(replay.isPlaying());
    QCOMPARE(bar.playButton()->text(), QStringLiteral("PAUSA"));
    clock.advance(1000); // 60 s of recording
    replay.turn();
    QCOMPARE(replay.currentRow(), 245);
    QCOMPARE(bar.slider()->value(), 245);
    QTest::keyClick(&bar, Qt::Key_Space);
    QVERIFY(!replay.isPlaying());
    QCOMPARE(bar.playButton()->text(), QStringLiteral("RIPRODUCI"));
    replay.setSpeed(ReplaySpeed::Fastest);
    QCOMPARE(bar.speedBox()->currentText(), QStringLiteral("MASSIMA"));
    // The speed list drops down under its box, the same place whatever the
    // current speed, so that the click that opens it never picks a speed.
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    for (int current : {0, 3}) {
        bar.speedBox()->setCurrentIndex(current);
        bar.speedBox()->showPopup();
        QWidget *list = bar.speedBox()->view()->window();
        QTRY_VERIFY(list->isVisible());
        const QPoint boxBottom = bar.speedBox()->mapToGlobal(QPoint(0, bar.speedBox()->height()));
        QVERIFY2(
            list->geometry().top() >= boxBottom.y() - 2,
            qPrintable(
                QStringLiteral("list at %1, box bottom %2").arg(list->geometry().top()).arg(boxBottom.y())));
        bar.speedBox()->hidePopup();
    }

    bar.setController(nullptr);
    QVERIFY(!bar.isEnabled());
}

void ReplayViewsTest::trendTabFollowsReplay()
{
    FakeClock clock;
    RecordingSource source;
    QVERIFY(readInto(source, plainRecording(400)));
    TrendTab tab;
    CfgInfo cfg = CfgInfo::nessuna();
    cfg.InUse[16] = false;
    tab.setConfiguration(cfg);
    ReplayController replay(source, clock);
    replay.addSink(&tab, ReplayController::kEveryRow, [&] { tab.startSession(); });
    replay.seek(0);
    QCOMPARE(tab.panel()->series().size(), 1);
    replay.seek(299);
    const TrendSeries &s = tab.panel()->series();
    QCOMPARE(s.size(), 300);
    QCOMPARE(s.timeMs(299), qint64(149500));
    QCOMPARE(s.value(1, 299), std::optional<double>(50.9)); // (210 + 299) tenths
    QCOMPARE(s.value(16, 299), std::optional<double>());    // OFF: no value
    QVERIFY(!tab.panel()->channelBox(16)->isVisibleTo(&tab));
    QVERIFY(!tab.panel()->isChannelShown(16));
    QVERIFY(tab.panel()->isChannelShown(15));
    // Back: emptied and fed again up to the row.
    replay.seek(49);
    QCOMPARE(s.size(), 50);
    QCOMPARE(s.timeMs(49), qint64(24500));
    // The automatic scale follows the rows fed.
    QCOMPARE(tab.panel()->chart()->viewport().t1, kFitMinTimeSpan);
    replay.seek(399);
    QCOMPARE(tab.panel()->chart()->viewport().t1, 199.5);
}

void ReplayViewsTest::trendTabExports()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TrendTab tab;
    tab.resize(900, 500);
    for (int i = 0; i < 100; ++i) {
        PassRecord p;
        p.DueOffsetMs = i * 1000;
        for (int ch = 1; ch <= 16; ++ch) {
            p.Outcomes[ch].Channel = ch;
            p.Outcomes[ch].Value = 20.0 + ch + i;
            p.Outcomes[ch].Kind = ChannelOutcome::State::Good;
        }
        tab.passEnded(p);
    }
    tab.show();
    tab.setExportPlace(dir.path(), QStringLiteral("SY_240305_143207"));
    QString proposed;
    QString answer = dir.filePath(QStringLiteral("grafico")); // no suffix: the button's is added
    tab.setPathChooser([&](const QString &p, const QString &) {
        proposed = p;
        return answer;
    });
    tab.exportPngButton()->click();
    QCOMPARE(proposed, dir.filePath(QStringLiteral("SY_240305_143207.png")));
    QImage png(dir.filePath(QStringLiteral("grafico.png")));
    QVERIFY(!png.isNull());
    QCOMPARE(png.size(), kTrendFigureSize); // a report's size, not the tab's
    QVERIFY(tab.exportLabel()->text().startsWith(QStringLiteral("Salvato: ")));

    answer = dir.filePath(QStringLiteral("grafico.svg"));
    tab.exportSvgButton()->click();
    QFile svg(answer);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));

    // A place that cannot be written: said on the tab and to the window.
    QSignalSpy failed(&tab, &TrendTab::exportFailed);
    answer = dir.filePath(QStringLiteral("missing/folder/grafico.png"));
    tab.exportPngButton()->click();
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().at(0).toString().startsWith(QStringLiteral("Impossibile scrivere il file")));
    QCOMPARE(tab.exportLabel()->text(), failed.first().at(0).toString());
    // Cancelled: nothing happens.
    answer.clear();
    tab.exportPngButton()->click();
    QCOMPARE(failed.count(), 1);
}

// FINESTRA puts the very chart of the tab in a window of its own, fed as the
// tab is; full screen and back; closed, it is back in the tab.
void ReplayViewsTest::trendTabOpensInAWindow()
{
    TrendTab tab;
    tab.resize(800, 500);
    tab.show();
    auto feed = [&tab](int i) {
        PassRecord p;
        p.DueOffsetMs = i * 1000;
        for (int ch = 1; ch <= 16; ++ch) {
            p.Outcomes[ch].Channel = ch;
            p.Outcomes[ch].Value = 20.0 + ch + i;
            p.Outcomes[ch].Kind = ChannelOutcome::State::Good;
        }
        tab.passEnded(p);
    };
    for (int i = 0; i < 10; ++i)
        feed(i);
    TrendPanel *panel = tab.panel();
    QCOMPARE(tab.detachButton()->text(), QStringLiteral("FINESTRA"));
    tab.detachButton()->click();
    QVERIFY(tab.isDetached());
    TrendWindow *w = tab.detachedWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(panel->window(), static_cast<QWidget *>(w));
    QCOMPARE(tab.detachButton()->text(), QStringLiteral("RIPORTA QUI"));
    QVERIFY(tab.findChild<QLabel *>(QStringLiteral("lblTrendDetached"))->isVisibleTo(&tab));
    // Fed as the tab: the passes arrive in the window's chart.
    feed(10);
    QCOMPARE(panel->series().size(), 11);
    // Resizable and full screen.
    w->resize(1200, 800);
    QTRY_COMPARE(w->size(), QSize(1200, 800));
    QTRY_VERIFY(panel->chart()->width() > 700);
    w->fullScreenButton()->click();
    QTRY_VERIFY(w->isFullScreen());
    QCOMPARE(w->fullScreenButton()->text(), QStringLiteral("FINESTRA"));
    QTest::keyClick(w, Qt::Key_Escape);
    QTRY_VERIFY(!w->isFullScreen());
    // Closed: the chart is back in the tab, with all it held.
    w->close();
    QVERIFY(!tab.isDetached());
    QCOMPARE(panel->window(), static_cast<QWidget *>(&tab));
    QVERIFY(panel->isVisibleTo(&tab));
    QCOMPARE(panel->series().size(), 11);
    QCOMPARE(tab.detachButton()->text(), QStringLiteral("FINESTRA"));
    // And again, back by the tab's own command.
    tab.detachButton()->click();
    QVERIFY(tab.isDetached());
    tab.detachButton()->click();
    QVERIFY(!tab.isDetached());
    QCOMPARE(panel->window(), static_cast<QWidget *>(&tab));
}

void ReplayViewsTest::referenceDrawnDashedWhereAligned()
{
    // Channel 1 at 100 °C for 0..120 s; the reference at 50 °C for 0..60 s,
    // drawn 30 s later.
    TrendSeries series, reference;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int t = 0; t <= 120; ++t) {
        TrendSeries::PassValues v;
        v.fill(nan);
        v[0] = 100;
        series.append(t * 1000, v);
        if (t <= 60) {
            v[0] = 50;
            reference.append(t * 1000, v);
        }
    }
    TrendScene scene;
    scene.series = &series;
    scene.shown.fill(false);
    scene.shown[0] = true;
    scene.colors.fill(Qt::white);
    scene.colors[0] = QColor(255, 255, 0);
    scene.view.t0 = 0;
    scene.view.t1 = 120;
    scene.view.v0 = 0;
    scene.view.v1 = 120;
    const QSize size(800, 400);
    auto draw = [&](const TrendScene &s) {
        QImage img(size, QImage::Format_RGB32);
        QPainter p(&img);
        TrendRenderer().paint(p, s, size);
        return img;
    };
    const QRgb yellow = QColor(255, 255, 0).rgb();
    TrendViewport view = scene.view;
    view.plot = TrendRenderer::plotRect(size, scene.font);
    const int y50 = int(std::lround(view.yOf(50)));
    const int y100 = int(std::lround(view.yOf(100)));
    const int xBefore0 = int(view.xOf(2)), xBefore1 = int(view.xOf(28));
    const int xIn0 = int(view.xOf(32)), xIn1 = int(view.xOf(88));
    const int xAfter0 = int(view.xOf(92)), xAfter1 = int(view.xOf(118));

    const QImage without = draw(scene);
    QCOMPARE(countOnRow(without, y50, view.plot.left(), view.plot.right(), yellow), 0);

    scene.reference = TrendReference{&reference, 30000};
    const QImage with = draw(scene);
    // The recording's line is whole, as before.
    QCOMPARE(countOnRow(with, y100, xIn0, xIn1, yellow), xIn1 - xIn0 + 1);
    // The reference only from 30 s to 90 s, and dashed: lit and dark pixels
    // alternate along it, in runs no longer than a dash.
    QCOMPARE(countOnRow(with, y50, xBefore0, xBefore1, yellow), 0);
    QCOMPARE(countOnRow(with, y50, xAfter0, xAfter1, yellow), 0);
    const int lit = countOnRow(with, y50, xIn0, xIn1, yellow);
    const int span = xIn1 - xIn0 + 1;
    QVERIFY2(lit > span / 3 && lit < span * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(lit).arg(span)));
    int run = 0, longest = 0, gaps = 0;
    for (int x = xIn0; x <= xIn1; ++x) {
        if (with.pixel(x, y50) == yellow) {
            longest = std::max(longest, ++run);
        } else {
            gaps += run > 0;
            run = 0;
        }
    }
    QVERIFY(longest <= 6);
    QVERIFY(gaps >= span / 15);
}

void ReplayViewsTest::alignment_data()
{
    QTest::addColumn<QStringList>("recording");
    QTest::addColumn<QStringList>("reference");
    QTest::addColumn<bool>("recipe"); // setpoint 100, band 5
    QTest::addColumn<bool>("crossing");
    QTest::addColumn<double>("recordingS");
    QTest::addColumn<double>("referenceS");
    QTest::addColumn<qint64>("offsetMs");

    const QStringList heat = {"0: 20 30", "1: 80 90", "2: 94 95.9", "3: 96 97",
                              "4: 100 100"}; // mean 94,95 at 2 s
    const QStringList heatLater = {"0: 20 20", "1: 40 40", "2: 60 60", "3.5: 94.9 95.1",
                                   "5: 99 99"}; // 95,0 at 3,5 s
    const QStringList cool = {"0: 200 200", "10: 150 150", "20: 105 105", "30: 104 106",
                              "40: 100 100"}; // 105 at 20 s
    QTest::newRow("no recipe: the starts") << heat << heatLater << false << false << 0.0 << 0.0 << qint64(0);
    QTest::newRow("heating: mean reaches setpoint - band")
        << heat << heatLater << true << true << 3.0 << 3.5 << qint64(-500);
    QTest::newRow("exactly on the edge counts")
        << heatLater << heat << true << true << 3.5 << 3.0 << qint64(500);
    QTest::newRow("cooling: setpoint + band") << cool << heat << true << true << 20.0 << 3.0 << qint64(17000);
    QTest::newRow("reference never gets there: the starts")
        << heat << QStringList{"5: 20 20", "6: 30 30"} << true << false << 0.0 << 5.0 << qint64(-5000);
    QTest::newRow("errors and OFF do not count in the mean")
        << QStringList{"0: 20 E", "1: 96 E", "2: 99 99"} << QStringList{"0: OFF 20", "2: OFF 95"} << true
        << true << 1.0 << 2.0 << qint64(-1000);
}

void ReplayViewsTest::alignment()
{
    QFETCH(QStringList, recording);
    QFETCH(QStringList, reference);
    QFETCH(bool, recipe);
    QFETCH(bool, crossing);
    QFETCH(double, recordingS);
    QFETCH(double, referenceS);
    QFETCH(qint64, offsetMs);
    RecordingSource rec, ref;
    QVERIFY(readInto(rec, recordingOf(recording)));
    QVERIFY(readInto(ref, recordingOf(reference)));
    std::optional<analysis::Recipe> r;
    if (recipe)
        r = analysis::Recipe{100, 5, 0};
    const ReferenceAlignment a = alignReference(rec.analysisRows(), ref.analysisRows(), r);
    QCOMPARE(a.on == ReferenceAlignment::On::Crossing, crossing);
    QCOMPARE(a.recordingS, recordingS);
    QCOMPARE(a.referenceS, referenceS);
    QCOMPARE(a.offsetMs(), offsetMs);
}

void ReplayViewsTest::differenceTableByHand()
{
    // Whole recordings (no recipe). Channel means, recording − reference:
    // TC1 15,0 − 12,0 = +3,0; TC2 30,0 − 32,0 = −2,0; TC3 only in the
    // recording (the reference's is OFF): none; TC4 20,0 − 23,0 = −3,0, as
    // large as TC1: the lower channel is named; TC5 20,05 − 20,0 = +0,05.
    RecordingSource rec, ref;
    QVERIFY(readInto(rec, recordingOf({"0: 10 30 5 20 20", "0.5: 20 30 6 20 20.1"})));
    QVERIFY(readInto(ref, recordingOf({"0: 12 31.5 OFF 23 20", "1: 12 32.5 OFF 23 20", "2: 12 32 OFF 23 20"},
                                      "FORNO_B", 1000)));
    const RecordingComparison c = compareRecordings(rec, ref, {});
    QCOMPARE(c.diff.diffMeans[1], std::optional<double>(3.0));
    QVERIFY(qAbs(*c.diff.diffMeans[2] - -2.0) < 1e-9);
    QCOMPARE(c.diff.diffMeans[3], std::optional<double>());
    QCOMPARE(c.diff.diffMeans[4], std::optional<double>(-3.0));
    QVERIFY(qAbs(*c.diff.diffMeans[5] - 0.05) < 1e-9);
    QCOMPARE(c.diff.maxAbsDiffTc, std::optional<int>(1));
    QCOMPARE(c.diff.maxAbsDiff, std::optional<double>(3.0));
    QCOMPARE(c.alignment.on, ReferenceAlignment::On::Start);
    QCOMPARE(c.headerDifferences,
             (QStringList{
                 QStringLiteral("Campionamento diverso: 500 ms nella registrazione, 1000 ms nel riferimento"),
                 QStringLiteral("Configurazione diversa: \u00ABFORNO_A\u00BB nella registrazione, "
                                "\u00ABFORNO_B\u00BB nel riferimento")}));

    ComparePanel panel;
    CfgInfo cfg = CfgInfo::nessuna();
    cfg.Name = QStringLiteral("FORNO_A");
    for (int ch = 1; ch <= 16; ++ch)
        cfg.MapPos[ch] = qint16(ch * 2); // spread over the wafer
    panel.setConfiguration(cfg);
    panel.showComparison(c, QStringLiteral("A.csv"), QStringLiteral("B.csv"));
    auto cell = [&](int ch, int col) { return panel.table()->item(ch - 1, col)->text(); };
    QCOMPARE(cell(1, ComparePanel::ColChannel), QStringLiteral("TC01"));
    QCOMPARE(cell(1, ComparePanel::ColRecording), QStringLiteral("15,00"));
    QCOMPARE(cell(1, ComparePanel::ColReference), QStringLiteral("12,00"));
    QCOMPARE(cell(1, ComparePanel::ColDifference), QStringLiteral("+3,00"));
    QCOMPARE(cell(2, ComparePanel::ColDifference), QStringLiteral("-2,00"));
    QCOMPARE(cell(3, ComparePanel::ColRecording), QStringLiteral("5,50"));
    QCOMPARE(cell(3, ComparePanel::ColReference), QStringLiteral("\u2014"));
    QCOMPARE(cell(3, ComparePanel::ColDifference), QStringLiteral("\u2014"));
    QCOMPARE(cell(4, ComparePanel::ColDifference), QStringLiteral("-3,00"));
    QCOMPARE(cell(5, ComparePanel::ColRecording), QStringLiteral("20,05"));
    QCOMPARE(cell(5, ComparePanel::ColReference), QStringLiteral("20,00"));
    QCOMPARE(cell(5, ComparePanel::ColDifference), QStringLiteral("+0,05"));
    QCOMPARE(cell(16, ComparePanel::ColDifference), QStringLiteral("\u2014"));
    QVERIFY(panel.table()->item(0, ComparePanel::ColDifference)->font().bold());
    QVERIFY(!panel.table()->item(3, ComparePanel::ColDifference)->font().bold());
    QCOMPARE(panel.maxLabel()->text(),
             QStringLiteral("Differenza massima: 3,00 \u00B0C su TC01 (+3,00 \u00B0C)"));
    QCOMPARE(panel.maxLabel()->accessibleName(), panel.maxLabel()->text());
    QCOMPARE(panel.headerLabel()->text(), c.headerDifferences.join(QLatin1Char('\n')));
    QCOMPARE(panel.alignmentLabel()->text(), QStringLiteral("Allineate sull'inizio (nessuna ricetta)."));
    // The map shows the differences of the channels that have one.
    panel.resize(900, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const HeatMapScene &scene = panel.map()->scene();
    QCOMPARE(scene.markers.size(), std::size_t(4));
    QCOMPARE(scene.hottest, 1);
    QCOMPARE(scene.hottestValue, 3.0);
    QCOMPARE(scene.coldest, 4);
    QCOMPARE(scene.coldestValue, -3.0);
    // The map writes the differences as the table does: signed, two decimals.
    QCOMPARE(markerCaption(5, *c.diff.diffMeans[5], scene.numbers), QStringLiteral("5: +0,05"));
    QCOMPARE(markerCaption(2, *c.diff.diffMeans[2], scene.numbers), QStringLiteral("2: -2,00"));
    QVERIFY2(panel.map()->accessibleDescription().contains(QStringLiteral("TC 1, +3,00")),
             qPrintable(panel.map()->accessibleDescription()));
    // Both whole recordings: their windows stated, nothing to warn of.
    QCOMPARE(
        panel.windowsLabel()->text(),
        QStringLiteral("Finestra della registrazione: da 0:00:00 a 0:00:00,5, 2 righe (tutta la "
                       "registrazione).\nFinestra del riferimento: da 0:00:00 a 0:00:02, 3 righe (tutta la "
                       "registrazione)."));
    QVERIFY(panel.windowsDifferLabel()->isHidden());
}

void ReplayViewsTest::comparisonWithRecipeWindows()
{
    // Setpoint 100, band 5: each recording's window starts where it is in
    // band for good (stable from), 2 s in the recording, 3 s in the
    // reference; the means are those of the rows from there.
    RecordingSource rec, ref;
    QVERIFY(readInto(rec, recordingOf({"0: 20 20", "1: 96 90", "2: 100 101", "3: 102 103"})));
    QVERIFY(readInto(ref, recordingOf({"0: 20 20", "1: 50 50", "2: 90 94", "3: 99 99", "4: 101 99"})));
    analysis::AnalysisOptions o;
    o.recipe = analysis::Recipe{100, 5, 0};
    const RecordingComparison c = compareRecordings(rec, ref, o);
    QCOMPARE(c.recording.window.fromS, std::optional<double>(2.0));
    QCOMPARE(c.reference.window.fromS, std::optional<double>(3.0));
    QCOMPARE(c.diff.diffMeans[1], std::optional<double>(101.0 - 100.0));
    QCOMPARE(c.diff.diffMeans[2], std::optional<double>(102.0 - 99.0));
    QCOMPARE(c.diff.maxAbsDiffTc, std::optional<int>(2));
    // Aligned where the mean crosses 95: row 1 (93) does not, row 2 does; in
    // the reference row 3.
    QCOMPARE(c.alignment.on, ReferenceAlignment::On::Crossing);
    QCOMPARE(c.alignment.recordingS, 2.0);
    QCOMPARE(c.alignment.referenceS, 3.0);
    QVERIFY(c.headerDifferences.isEmpty());
    ComparePanel panel;
    panel.showComparison(c, QStringLiteral("A.csv"), QStringLiteral("B.csv"));
    QCOMPARE(
        panel.alignmentLabel()->text(),
        QStringLiteral("Allineate dove la media attraversa 95,0 \u00B0C: a 0:00:02 nella registrazione, a "
                       "0:00:03 nel riferimento."));
    QVERIFY(panel.headerLabel()->isHidden());
    QVERIFY(panel.windowsDifferLabel()->isHidden()); // both from the recipe

    // A reference that never became stable is judged on its whole run, ramp
    // included: said plainly beside the differences.
    RecordingSource ramp;
    QVERIFY(readInto(ramp, recordingOf({"0: 20 20", "1: 50 50", "2: 90 94"})));
    const RecordingComparison unlike = compareRecordings(rec, ramp, o);
    panel.showComparison(unlike, QStringLiteral("A.csv"), QStringLiteral("C.csv"));
    QCOMPARE(
        panel.windowsLabel()->text(),
        QStringLiteral("Finestra della registrazione: da 0:00:02 a 0:00:03, 2 righe (da quando la ricetta "
                       "\u00E8 stabile).\nFinestra del riferimento: da 0:00:00 a 0:00:02, 3 righe (tutta la "
                       "registrazione)."));
    QVERIFY(!panel.windowsDifferLabel()->isHidden());
    QVERIFY(panel.windowsDifferLabel()->text().contains(QStringLiteral(
        "La registrazione \u00E8 giudicata su solo il tratto stabile in banda, il riferimento su "
        "tutta la registrazione, rampa compresa")));
    QCOMPARE(panel.windowsDifferLabel()->accessibleName(), panel.windowsDifferLabel()->text());
}

void ReplayViewsTest::sessionOpensAndCompares()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const QList<QByteArray> rows = plainRows(20);
    QVERIFY(write(QStringLiteral("damaged.csv"), joined(headerLines() + rows.mid(0, 12) +
                                                        QList<QByteArray>{"+6.0,,+0020.0,"} + rows.mid(12))));
    QVERIFY(write(QStringLiteral("reference.csv"), plainRecording(10, 1000)));
    QVERIFY(write(QStringLiteral("notes.txt"), "not a recording\r\n"));

    FakeClock clock;
    ReplaySession session(clock);
    TrendTab tab;
    ComparePanel compare;
    ReplayBar bar;
    // ANDAMENTO is wired to each recording opened as the window's tabs are
    // (app/ReadingTabs): every row up to the one shown, the reference dashed.
    QObject::connect(&session, &ReplaySession::opened, &tab, [&] {
        tab.startSession();
        session.controller()->addSink(&tab, ReplayController::kEveryRow, [&] { tab.startSession(); });
    });
    QObject::connect(&session, &ReplaySession::referenceShown, &tab, &TrendTab::setReference);
    QObject::connect(&session, &ReplaySession::referenceCleared, &tab, &TrendTab::clearReference);
    session.setComparePanel(&compare);
    session.setBar(&bar);
    QString why;
    QVERIFY(!session.open(dir.filePath(QStringLiteral("notes.txt")), &why));
    QVERIFY(why.contains(QStringLiteral("DATA alla riga 1")));
    QVERIFY(!session.isOpen());
    QVERIFY(!bar.isEnabled());

    // Damaged midway: opened with every row that could be read, the line named.
    QSignalSpy opened(&session, &ReplaySession::opened);
    QVERIFY(session.open(dir.filePath(QStringLiteral("damaged.csv")), &why));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(session.source().rowCount(), 20);
    QVERIFY(session.source().problemText().startsWith(QStringLiteral("Riga 21: ")));
    QCOMPARE(tab.panel()->series().size(), 1);
    QVERIFY(bar.isEnabled());
    QCOMPARE(bar.slider()->maximum(), 19);
    session.controller()->seek(19);
    QCOMPARE(tab.panel()->series().size(), 20);

    // A reference that is no recording changes nothing.
    QVERIFY(!session.compareWith(dir.filePath(QStringLiteral("notes.txt")), &why));
    QVERIFY(!session.hasReference());
    QVERIFY(!tab.panel()->hasReference());
    QVERIFY(session.compareWith(dir.filePath(QStringLiteral("reference.csv")), &why));
    QVERIFY(tab.panel()->hasReference());
    QCOMPARE(tab.panel()->reference().size(), 10);
    QVERIFY(
        tab.referenceLabel()->text().startsWith(QStringLiteral("Riferimento tratteggiato: reference.csv.")));
    QCOMPARE(compare.titleLabel()->text(),
             QStringLiteral("Confronto di damaged.csv con il riferimento reference.csv"));
    QCOMPARE(session.comparison().headerDifferences.size(), 1); // the period
    // Channel 1: the recording's 20 rows read 21,0..22,9 (mean 21,95), the
    // reference's 10 rows 21,0..21,9 (mean 21,45).
    QCOMPARE(compare.table()->item(0, ComparePanel::ColDifference)->text(), QStringLiteral("+0,50"));

    // Another recording: the reference goes, the trend starts again.
    QVERIFY(session.open(dir.filePath(QStringLiteral("reference.csv")), &why));
    QVERIFY(!tab.panel()->hasReference());
    QVERIFY(tab.referenceLabel()->isHidden());
    QCOMPARE(tab.panel()->series().size(), 1);
    QCOMPARE(bar.slider()->maximum(), 9);
}

QTEST_MAIN(ReplayViewsTest)
#include "test_replay_views.moc"
