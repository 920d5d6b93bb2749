// GRAFICO's time labels in a replay: they follow the replayed rows' own
// times, a label step of the recording's period apart, blank before the
// recording's start; the live labels (from 0, one settings' period more at
// each pass) come back unchanged when the replay ends.
#include "../replay/ReplayFixture.h"
#include "FakeClock.h"
#include "ViewsFixture.h"
#include "replay/RecordingSource.h"
#include "replay/ReplayController.h"
#include "views/GraphPanel.h"
#include "views/graph/Graph.h"

#include <QBuffer>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

using namespace calorvue;
using calorvue::test::ViewsFixture;

namespace {
QStringList timeLabels(const ReadingPage &page)
{
    QStringList out;
    for (int i = 0; i < 7; ++i)
        out << page.Picture1()->lblScaleX(i)->text();
    return out;
}

// A row as the replay hands it over: its channels, then the end of the pass.
void feedRow(ViewsFixture &f, qint64 dueOffsetMs)
{
    PassRecord pass;
    pass.DueOffsetMs = dueOffsetMs;
    pass.Complete = true;
    for (int ch = 1; ch <= kChannelCount; ++ch)
        f.feed(ch, QStringLiteral("+0025.0"));
    f.page->passEnded(pass);
}

// What the window does when a replay starts.
void startReplay(ViewsFixture &f, qint32 periodMs)
{
    f.page->setGraphTimesFromRows(true);
    f.page->GUI_PrepareGraph();
    f.page->sessionStarted(periodMs);
}

// What a live session's start does.
void startLive(ViewsFixture &f)
{
    f.page->GUI_PrepareGraph();
    f.page->sessionStarted(f.state.Session.SamplingPeriodMs);
}
} // namespace

class GraphRowTimesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void labelsFollowTheRows_data();
    void labelsFollowTheRows();
    void blankUntilTheFirstRow();
    void switchedOnAfterTheRowsShowsTheLastOne();
    void liveUnchangedAfterTheReplay();
    void followsTheReplayController();
};

void GraphRowTimesTest::labelsFollowTheRows_data()
{
    QTest::addColumn<int>("settingsIndex"); // the live settings' period, which a replay ignores
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<QList<qint64>>("rows"); // DueOffsetMs of the rows fed, in order
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("labels");

    // The rows from..to, step apart, as the replay hands them over.
    const auto run = [](qint64 from, qint64 to, qint64 step) {
        QList<qint64> rows;
        for (qint64 t = from; t <= to; t += step)
            rows << t;
        return rows;
    };
    const QList<qint64> at15min = run(888000, 900000, 1000);
    QTest::newRow("1 s at 0:15:00, settings at 2 s")
        << 3 << 1000 << at15min << int(TabGrafico)
        << QStringList{"888,00 s", "890,00 s", "892,00 s", "894,00 s", "896,00 s", "898,00 s", "900,00 s"};
    QTest::newRow("same rows, another view on show")
        << 3 << 1000 << at15min << int(TabTabella)
        << QStringList{"888,00 s", "890,00 s", "892,00 s", "894,00 s", "896,00 s", "898,00 s", "900,00 s"};
    QTest::newRow("start of the recording: earlier labels blank")
        << 2 << 1000 << QList<qint64>{0, 1000, 2000} << int(TabGrafico)
        << QStringList{"", "", "", "", "", "0,00 s", "2,00 s"};
    QTest::newRow("first row only") << 2 << 1000 << QList<qint64>{0} << int(TabGrafico)
                                    << QStringList{"", "", "", "", "", "", "0,00 s"};
    QTest::newRow("0,5 s") << 2 << 500 << run(4500, 10500, 500) << int(TabGrafico)
                           << QStringList{"4,50 s", "5,50 s", "6,50 s", "7,50 s",
                                          "8,50 s", "9,50 s", "10,50 s"};
    QTest::newRow("5 s, eight rows") << 2 << 5000 << run(0, 35000, 5000) << int(TabGrafico)
                                     << QStringList{"", "", "", "5,00 s", "15,00 s", "25,00 s", "35,00 s"};
    QTest::newRow("1 min: minutes") << 2 << 60000 << run(2880000, 3600000, 60000) << int(TabGrafico)
                                    << QStringList{"48,00 m", "50,00 m", "52,00 m", "54,00 m",
                                                   "56,00 m", "58,00 m", "60,00 m"};
    QTest::newRow("10 min, settings at 0,5 s")
        << 1 << 600000 << run(0, 7200000, 600000) << int(TabGrafico)
        << QStringList{"0,00 m", "20,00 m", "40,00 m", "60,00 m", "80,00 m", "100,00 m", "120,00 m"};
    // A seek back: the replay hands over the rows before the new position again.
    QTest::newRow("back in time") << 2 << 1000 << (QList<qint64>{20000, 21000, 22000} + run(0, 7000, 1000))
                                  << int(TabGrafico)
                                  << QStringList{"", "", "", "1,00 s", "3,00 s", "5,00 s", "7,00 s"};
    QTest::newRow("rows at odd milliseconds")
        << 2 << 1000 << run(49250, 61250, 1000) << int(TabGrafico)
        << QStringList{"49,25 s", "51,25 s", "53,25 s", "55,25 s", "57,25 s", "59,25 s", "61,25 s"};
    // Lines skipped in a damaged recording (or passes that ran late): each
    // label names the row really at its point.
    QTest::newRow("a gap in the rows")
        << 2 << 1000 << (run(0, 4000, 1000) + run(9000, 16000, 1000)) << int(TabGrafico)
        << QStringList{"0,00 s", "2,00 s", "4,00 s", "10,00 s", "12,00 s", "14,00 s", "16,00 s"};
}

void GraphRowTimesTest::labelsFollowTheRows()
{
    QFETCH(int, settingsIndex);
    QFETCH(int, periodMs);
    QFETCH(QList<qint64>, rows);
    QFETCH(int, tab);
    QFETCH(QStringList, labels);
    ViewsFixture f(CfgInfo::nessuna(), qint16(settingsIndex));
    startReplay(f, periodMs);
    f.setTab(tab);
    for (qint64 t : rows)
        feedRow(f, t);
    QVERIFY(f.page->graphTimesFromRows());
    QCOMPARE(timeLabels(*f.page), labels);
    // A view chosen again (GRAFICO prepared anew) keeps the rows' times.
    f.page->GUI_ScaleX_Init();
    QCOMPARE(timeLabels(*f.page), labels);
}

void GraphRowTimesTest::blankUntilTheFirstRow()
{
    ViewsFixture f;
    startReplay(f, 1000);
    QCOMPARE(timeLabels(*f.page), QStringList(7, QString()));
    // A second recording opened after the first: its own rows, not the first one's.
    feedRow(f, 50000);
    f.page->sessionStarted(2000);
    QCOMPARE(timeLabels(*f.page), QStringList(7, QString()));
    feedRow(f, 0);
    feedRow(f, 2000);
    feedRow(f, 4000);
    QCOMPARE(timeLabels(*f.page), (QStringList{"", "", "", "", "", "0,00 s", "4,00 s"}));
}

void GraphRowTimesTest::switchedOnAfterTheRowsShowsTheLastOne()
{
    // Whatever the order the window calls things in, the labels end on the row shown.
    ViewsFixture f;
    f.page->sessionStarted(1000);
    f.setTab(TabGrafico);
    for (qint64 t = 20000; t <= 32000; t += 1000)
        feedRow(f, t);
    f.page->setGraphTimesFromRows(true);
    QCOMPARE(timeLabels(*f.page),
             (QStringList{"20,00 s", "22,00 s", "24,00 s", "26,00 s", "28,00 s", "30,00 s", "32,00 s"}));
}

void GraphRowTimesTest::liveUnchangedAfterTheReplay()
{
    // The same live session on a page that never replayed and on one that did.
    ViewsFixture never(CfgInfo::nessuna(), 3);
    ViewsFixture replayed(CfgInfo::nessuna(), 3);
    startReplay(replayed, 1000);
    replayed.setTab(TabGrafico);
    for (qint64 t : {100000, 101000})
        feedRow(replayed, t);
    replayed.page->setGraphTimesFromRows(false);
    QVERIFY(!replayed.page->graphTimesFromRows());
    // Back to live, the labels start from 0 at once.
    const QStringList atStart{"0,00 s", "4,00 s", "8,00 s", "12,00 s", "16,00 s", "20,00 s", "24,00 s"};
    QCOMPARE(timeLabels(*replayed.page), atStart);

    for (ViewsFixture *f : {&never, &replayed}) {
        startLive(*f);
        QCOMPARE(timeLabels(*f->page), atStart);
        f->setTab(TabGrafico);
        f->pump.yields = 0;
        // Live rows at any time: the labels move on by the settings' 2 s per pass.
        for (qint64 t : {0, 2000, 4000})
            feedRow(*f, t);
        QCOMPARE(timeLabels(*f->page),
                 (QStringList{"6,00 s", "10,00 s", "14,00 s", "18,00 s", "22,00 s", "26,00 s", "30,00 s"}));
        QCOMPARE(f->pump.yields, 7 * 3);
        // Not on GRAFICO: the labels stay.
        f->setTab(TabTabella);
        feedRow(*f, 6000);
        QCOMPARE(timeLabels(*f->page).last(), QStringLiteral("30,00 s"));
    }
}

void GraphRowTimesTest::followsTheReplayController()
{
    // A 2 s recording replayed to the page as the window registers it: the
    // last DivX + 1 rows after every jump.
    QByteArray bytes = calorvue::test::plainRecording(40, 2000);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RecordingSource source;
    QString why;
    QVERIFY2(source.read(&buffer, &why), qPrintable(why));
    QCOMPARE(source.header().periodMs, std::optional<qint64>(2000));
    calorvue::test::FakeClock clock;
    ReplayController controller(source, clock);
    ViewsFixture f;
    startReplay(f, 2000);
    f.page->tabLeggiTC()->setCurrentIndex(TabGrafico);
    controller.addSink(f.page.get(), f.page->Gr()->DivX() + 1);

    controller.seek(30); // rows 0..30 shown: row 30 at 60 s
    QCOMPARE(timeLabels(*f.page),
             (QStringList{"36,00 s", "40,00 s", "44,00 s", "48,00 s", "52,00 s", "56,00 s", "60,00 s"}));
    // The chart's last point is that row's: channel 1 reads (200 + 10 + 30) tenths.
    QCOMPARE(f.page->Gr()->points().point(1, f.page->Gr()->DivX()), 24.0);
    controller.seek(3); // back in time
    QCOMPARE(timeLabels(*f.page), (QStringList{"", "", "", "", "", "2,00 s", "6,00 s"}));
}

QTEST_MAIN(GraphRowTimesTest)
#include "test_graph_row_times.moc"
