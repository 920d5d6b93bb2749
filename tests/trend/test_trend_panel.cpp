// The ANDAMENTO panel driven as the operator drives it: passes fed in, the
// channels' boxes, wheel, box drag, pan, ADATTA, the cursors and their
// readout, the keys, and the export of what is shown.
#include "TrendFixture.h"
#include "trend/TrendFigure.h"
#include "trend/TrendPalette.h"
#include "trend/TrendRenderer.h"
#include "trend/view/TrendChart.h"
#include "trend/view/TrendLineSample.h"
#include "trend/view/TrendPanel.h"
#include "trend/view/TrendReadout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cmath>

using namespace calorvue;

namespace {
// Channel c (1..16) reads 20 + c + t/10 °C at t seconds; channel 16 has no
// value after 100 s.
PassRecord pass(qint64 ms)
{
    PassRecord p;
    p.DueOffsetMs = ms;
    for (int ch = 1; ch <= 16; ++ch) {
        p.Outcomes[ch].Channel = ch;
        if (ch == 16 && ms > 100000)
            continue;
        p.Outcomes[ch].Value = 20.0 + ch + double(ms) / 10000.0;
        p.Outcomes[ch].Kind = ChannelOutcome::State::Good;
    }
    return p;
}

void sendWheel(QWidget *w, QPointF at, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                  false);
    QCoreApplication::sendEvent(w, &e);
}

void sendMouse(QWidget *w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A drag from a to b with the button held, in a few moves.
void drag(QWidget *w, QPointF a, QPointF b, Qt::MouseButton button)
{
    sendMouse(w, QEvent::MouseButtonPress, a, button, button);
    for (int i = 1; i <= 4; ++i)
        sendMouse(w, QEvent::MouseMove, a + (b - a) * i / 4.0, Qt::NoButton, button);
    sendMouse(w, QEvent::MouseButtonRelease, b, button, Qt::NoButton);
}

bool near(double a, double b, double tolerance)
{
    return qAbs(a - b) <= tolerance;
}

struct Fixture
{
    TrendPanel panel;
    Fixture()
    {
        panel.resize(1100, 600);
        for (qint64 ms = 0; ms <= 600000; ms += 500) // 10 minutes at 0,5 s
            panel.appendPass(pass(ms));
        panel.show();
        panel.chart()->setFocus();
    }
    TrendChart *chart() const { return panel.chart(); }
    // Pixel x of a time (seconds) in the chart as drawn now.
    double xOf(double t) const { return chart()->viewport().xOf(t); }
    QPointF at(double t, double v) const { return chart()->viewport().map(t, v); }
};
} // namespace

class TrendPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void followsTheDataUntilZoomed();
    void channelBoxesShowAndHideAndRefit();
    void wheelZoomsAroundThePointer_data();
    void wheelZoomsAroundThePointer();
    void boxDragZoomsOntoTheBox();
    void rightDragPans();
    void fitButtonGoesBackToAutomatic();
    void cursorReadsAtTheMouse();
    void twoClicksPlaceABAndShowDifferences();
    void keysPanZoomFitAndClear();
    void exportWritesWhatIsShownWithoutTheMouseCursor();
    void clearEmptiesEverything();
    void readoutAgainstTheReference_data();
    void readoutAgainstTheReference();
    void readoutColumnsFollowWhatIsShown();
    void paletteStaysApartForColourBlindReaders();
};

void TrendPanelTest::followsTheDataUntilZoomed()
{
    Fixture f;
    const TrendViewport v = f.chart()->viewport();
    QVERIFY(f.chart()->isAutoFit());
    QCOMPARE(v.t0, 0.0);
    QCOMPARE(v.t1, 600.0);
    // 21 (channel 1 at the start) ..95 °C (channel 15 at the end), 5 % margin.
    QVERIFY(near(v.v0, 21 - 3.7, 1e-9));
    QVERIFY(near(v.v1, 95 + 3.7, 1e-9));
    QVERIFY(f.panel.appendPass(pass(700000)));
    QCOMPARE(f.chart()->viewport().t1, 700.0);
    QVERIFY(!f.panel.appendPass(pass(699000))); // back in time: refused
    sendWheel(f.chart(), f.at(300, 50), 120);
    QVERIFY(!f.chart()->isAutoFit());
    const TrendViewport zoomed = f.chart()->viewport();
    f.panel.appendPass(pass(800000));
    QCOMPARE(f.chart()->viewport().t1, zoomed.t1); // a zoomed view stays put
}

void TrendPanelTest::channelBoxesShowAndHideAndRefit()
{
    Fixture f;
    QCheckBox *box = f.panel.channelBox(16);
    QCOMPARE(box->text(), QStringLiteral("16"));
    QVERIFY(box->isChecked());
    QVERIFY(!box->accessibleName().isEmpty());
    for (int ch = 2; ch <= 16; ++ch)
        f.panel.channelBox(ch)->click();
    QVERIFY(!f.panel.isChannelShown(16));
    QVERIFY(f.panel.isChannelShown(1));
    // Only channel 1 shown: 21..81 °C, 5 % margin.
    QVERIFY(near(f.chart()->viewport().v0, 18, 1e-9));
    QVERIFY(near(f.chart()->viewport().v1, 84, 1e-9));
    f.panel.setChannelInUse(1, false);
    QVERIFY(!f.panel.isChannelShown(1));
    QVERIFY(!f.panel.channelBox(1)->isChecked());
    QVERIFY(!f.panel.channelBox(1)->isVisibleTo(&f.panel));
    QCOMPARE(f.chart()->viewport().v0, 0.0); // nothing shown
}

void TrendPanelTest::wheelZoomsAroundThePointer_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("timeZooms");
    QTest::addColumn<bool>("valueZooms");
    QTest::newRow("both") << int(Qt::NoModifier) << true << true;
    QTest::newRow("shift: time only") << int(Qt::ShiftModifier) << true << false;
    QTest::newRow("ctrl: temperature only") << int(Qt::ControlModifier) << false << true;
}

void TrendPanelTest::wheelZoomsAroundThePointer()
{
    QFETCH(int, modifiers);
    QFETCH(bool, timeZooms);
    QFETCH(bool, valueZooms);
    Fixture f;
    const TrendViewport before = f.chart()->viewport();
    const QPointF at = f.at(150, 40);
    sendWheel(f.chart(), at, 240, Qt::KeyboardModifiers(modifiers)); // two notches in
    const TrendViewport after = f.chart()->viewport();
    QCOMPARE(near(after.t1 - after.t0, (before.t1 - before.t0) * 0.64, 1e-6), timeZooms);
    QCOMPARE(near(after.v1 - after.v0, (before.v1 - before.v0) * 0.64, 1e-6), valueZooms);
    QVERIFY(near(after.timeAt(at.x()), 150, 1e-6));
    QVERIFY(near(after.valueAt(at.y()), 40, 1e-6));
    sendWheel(f.chart(), at, -240, Qt::KeyboardModifiers(modifiers)); // and out again
    QVERIFY(near(f.chart()->viewport().t1 - f.chart()->viewport().t0, before.t1 - before.t0, 1e-6));
}

void TrendPanelTest::boxDragZoomsOntoTheBox()
{
    Fixture f;
    drag(f.chart(), f.at(200, 60), f.at(100, 40), Qt::LeftButton);
    const TrendViewport v = f.chart()->viewport();
    QVERIFY2(near(v.t0, 100, 1.5) && near(v.t1, 200, 1.5),
             qPrintable(QStringLiteral("%1..%2").arg(v.t0).arg(v.t1)));
    QVERIFY(near(v.v0, 40, 0.3) && near(v.v1, 60, 0.3));
    QVERIFY(!f.chart()->cursorAMs()); // a drag places no cursor
}

void TrendPanelTest::rightDragPans()
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Fixture f;
        const QPointF from = f.at(300, 50);
        const QPointF to = from + QPointF(120, -40);
        drag(f.chart(), from, to, button);
        const TrendViewport v = f.chart()->viewport();
        // What was under the mouse went with it.
        QVERIFY(near(v.timeAt(to.x()), 300, 1e-6));
        QVERIFY(near(v.valueAt(to.y()), 50, 1e-6));
        QVERIFY(!f.chart()->isAutoFit());
    }
}

void TrendPanelTest::fitButtonGoesBackToAutomatic()
{
    Fixture f;
    const TrendViewport fitted = f.chart()->viewport();
    drag(f.chart(), f.at(200, 60), f.at(100, 40), Qt::LeftButton);
    QVERIFY(f.chart()->viewport().t0 > 50);
    QCOMPARE(f.panel.fitButton()->text(), QStringLiteral("ADATTA"));
    f.panel.fitButton()->click();
    QVERIFY(f.chart()->isAutoFit());
    QCOMPARE(f.chart()->viewport().t0, fitted.t0);
    QCOMPARE(f.chart()->viewport().t1, fitted.t1);
    QCOMPARE(f.chart()->viewport().v0, fitted.v0);
    QCOMPARE(f.chart()->viewport().v1, fitted.v1);
}

void TrendPanelTest::cursorReadsAtTheMouse()
{
    Fixture f;
    TrendReadout *r = f.panel.readout();
    sendMouse(f.chart(), QEvent::MouseMove, QPointF(f.xOf(120.2), 100), Qt::NoButton, Qt::NoButton);
    // The nearest pass to the pointer: at most half a pixel's time away.
    const TrendViewport v = f.chart()->viewport();
    const double pixelS = (v.t1 - v.t0) / (v.plot.width() - 1);
    QVERIFY(f.chart()->cursorMs());
    const qint64 ms = *f.chart()->cursorMs();
    QCOMPARE(ms % 500, 0);
    QVERIFY(qAbs(double(ms) / 1000.0 - 120.2) <= pixelS / 2 + 0.25);
    const double ch3 = 23.0 + double(ms) / 10000.0;
    QCOMPARE(r->valueLabel(3, TrendReadout::Cursor)->text(), QLocale().toString(ch3, 'f', 1));
    QVERIFY(
        r->valueLabel(3, TrendReadout::Cursor)->accessibleName().contains(QLocale().toString(ch3, 'f', 1)));
    QVERIFY(r->timeLabel(TrendReadout::Cursor)->text().startsWith(QStringLiteral("0:02:0")));
    QCOMPARE(r->valueLabel(16, TrendReadout::Cursor)->text(), QStringLiteral("—")); // no value after 100 s
    QVERIFY(
        r->valueLabel(16, TrendReadout::Cursor)->accessibleName().contains(QStringLiteral("nessun valore")));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.chart(), &leave);
    QVERIFY(!f.chart()->cursorMs());
    QCOMPARE(r->valueLabel(3, TrendReadout::Cursor)->text(), QStringLiteral("—"));
}

void TrendPanelTest::twoClicksPlaceABAndShowDifferences()
{
    Fixture f;
    TrendReadout *r = f.panel.readout();
    // Exactly on passes: zoom so that each pass has pixels of its own.
    f.chart()->setView(60, 100, 20, 40);
    QTest::mouseClick(f.chart(), Qt::LeftButton, Qt::NoModifier, f.at(70, 30).toPoint());
    QTest::mouseClick(f.chart(), Qt::LeftButton, Qt::NoModifier, f.at(95, 30).toPoint());
    QCOMPARE(f.chart()->cursorAMs(), std::optional<qint64>(70000));
    QCOMPARE(f.chart()->cursorBMs(), std::optional<qint64>(95000));
    QCOMPARE(r->timeLabel(TrendReadout::A)->text(), QStringLiteral("0:01:10"));
    QCOMPARE(r->timeLabel(TrendReadout::B)->text(), QStringLiteral("0:01:35"));
    QCOMPARE(r->timeLabel(TrendReadout::Difference)->text(), QStringLiteral("0:00:25"));
    // Channel 1: 28,0 at A, 30,5 at B: a rise of 2,5 °C (25 s at 0,1 °C/s).
    QCOMPARE(r->valueLabel(1, TrendReadout::A)->text(), QStringLiteral("28,0"));
    QCOMPARE(r->valueLabel(1, TrendReadout::B)->text(), QStringLiteral("30,5"));
    QCOMPARE(r->valueLabel(1, TrendReadout::Difference)->text(), QStringLiteral("+2,5"));
    QVERIFY(
        r->valueLabel(1, TrendReadout::Difference)->accessibleName().contains(QStringLiteral("differenza")));
    QCOMPARE(r->valueLabel(16, TrendReadout::Difference)->text(), QStringLiteral("+2,5"));
    // A third click starts again from A; B goes.
    QTest::mouseClick(f.chart(), Qt::LeftButton, Qt::NoModifier, f.at(80, 30).toPoint());
    QCOMPARE(f.chart()->cursorAMs(), std::optional<qint64>(80000));
    QVERIFY(!f.chart()->cursorBMs());
    QCOMPARE(r->timeLabel(TrendReadout::Difference)->text(), QStringLiteral("—"));
    // B before A reads as a negative difference.
    f.chart()->setCursorB(50000);
    QCOMPARE(r->timeLabel(TrendReadout::Difference)->text(), QStringLiteral("-0:00:30"));
    QCOMPARE(r->valueLabel(2, TrendReadout::Difference)->text(), QStringLiteral("-3,0"));
    f.panel.clearCursorsButton()->click();
    QVERIFY(!f.chart()->cursorAMs() && !f.chart()->cursorBMs());
}

void TrendPanelTest::keysPanZoomFitAndClear()
{
    Fixture f;
    const TrendViewport fitted = f.chart()->viewport();
    QTest::keyClick(f.chart(), Qt::Key_Plus);
    TrendViewport v = f.chart()->viewport();
    QVERIFY(near(v.t1 - v.t0, (fitted.t1 - fitted.t0) * 0.8, 1e-6));
    const double t0 = v.t0;
    QTest::keyClick(f.chart(), Qt::Key_Right);
    v = f.chart()->viewport();
    QVERIFY(near(v.t0 - t0, (v.t1 - v.t0) * 0.1, 1e-6));
    QTest::keyClick(f.chart(), Qt::Key_Home);
    QVERIFY(f.chart()->isAutoFit());
    QCOMPARE(f.chart()->viewport().t0, fitted.t0);
    f.chart()->setCursorA(1000);
    f.chart()->setCursorB(2000);
    QTest::keyClick(f.chart(), Qt::Key_Escape);
    QVERIFY(!f.chart()->cursorAMs() && !f.chart()->cursorBMs());
    QVERIFY(f.chart()->accessibleDescription().contains(QStringLiteral("0:10:00")));
}

void TrendPanelTest::exportWritesWhatIsShownWithoutTheMouseCursor()
{
    Fixture f;
    f.panel.setRecipeBand(80.0, 2.0);
    f.panel.setExportTitle(QStringLiteral("Andamento \u2014 SY_240305_143207.csv"));
    f.chart()->setView(100, 400, 20, 80);
    sendMouse(f.chart(), QEvent::MouseMove, f.at(300, 50), Qt::NoButton, Qt::NoButton);
    QVERIFY(f.chart()->cursorMs());
    QTemporaryDir dir;
    QString error;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    QVERIFY2(f.panel.exportPng(png, &error), qPrintable(error));
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    // A report's size, whatever the chart's on screen.
    QCOMPARE(image.size(), kTrendFigureSize);
    // The figure of what is shown: the same span, without the mouse's cursor.
    const TrendScene scene = f.panel.exportScene();
    QVERIFY(!scene.cursorMs);
    QCOMPARE(scene.view.t0, 100.0);
    QCOMPARE(scene.view.t1, 400.0);
    QCOMPARE(image, trendFigureImage(scene, kTrendFigureSize, f.panel.exportTitle()));
    // Its title above the chart and its legend below: text and each
    // channel's line in the strips the chart leaves.
    const QRect chart = trendFigureChartRect(scene, kTrendFigureSize);
    auto count = [&image](QRect r, auto match) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += match(QColor(image.pixel(x, y)));
        return n;
    };
    QVERIFY(chart.top() > 20 && chart.bottom() < image.height() - 20);
    const auto white = [](const QColor &c) { return c.lightness() > 200; };
    QVERIFY(count(QRect(0, 0, image.width(), chart.top()), white) > 100);
    const QRect legend(0, chart.bottom() + 1, image.width(), image.height() - chart.bottom() - 1);
    for (int ch : {1, 8, 9, 15}) {
        const QColor line = f.chart()->color(ch);
        QVERIFY2(count(legend, [&line](const QColor &c) { return c == line; }) > 4,
                 qPrintable(QString::number(ch)));
    }
    const QString svg = dir.filePath(QStringLiteral("a.svg"));
    QVERIFY2(f.panel.exportSvg(svg, &error, QSize(1200, 700)), qPrintable(error));
    QVERIFY(QFileInfo(svg).size() > 1000);
}

void TrendPanelTest::clearEmptiesEverything()
{
    Fixture f;
    f.chart()->setCursorA(1000);
    f.chart()->setView(0, 10, 0, 10);
    f.panel.clear();
    QVERIFY(f.panel.series().isEmpty());
    QVERIFY(!f.chart()->cursorAMs());
    QVERIFY(f.chart()->isAutoFit());
    QCOMPARE(f.panel.readout()->timeLabel(TrendReadout::A)->text(), QStringLiteral("—"));
    QVERIFY(f.panel.appendPass(pass(0))); // a new session may start at 0 again
}

namespace {
// The reference: a pass every 2 s from 0 to 200 s, channel c at 30 + 2 c + t/20 °C,
// channel 5 never with a value; drawn 45,5 s later than its own times, so that
// a recording pass at a whole second falls between two reference passes.
constexpr qint64 kReferenceOffsetMs = 45500;
TrendSeries referenceRun()
{
    TrendSeries s;
    for (qint64 ms = 0; ms <= 200000; ms += 2000) {
        TrendSeries::PassValues v;
        for (int ch = 1; ch <= 16; ++ch)
            v[std::size_t(ch - 1)] = ch == 5 ? test::kNoValue : 30.0 + 2 * ch + double(ms) / 20000.0;
        s.append(ms, v);
    }
    return s;
}

// The figures of one channel in the reading cursor's three columns.
QStringList cursorFigures(TrendReadout *r, int ch)
{
    return {r->valueLabel(ch, TrendReadout::Cursor)->text(),
            r->valueLabel(ch, TrendReadout::Reference)->text(),
            r->valueLabel(ch, TrendReadout::CursorMinusReference)->text()};
}
} // namespace

void TrendPanelTest::readoutAgainstTheReference_data()
{
    QTest::addColumn<double>("cursorS"); // on the recording's time axis
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("channel1"); // recording, reference, recording − reference
    QTest::addColumn<QStringList>("channel5");
    QTest::addColumn<QStringList>("channel16");

    // Recording at 101 s: channel 1 reads 21 + 10,1. That is 55,5 s in the
    // reference, whose nearest pass is 56 s: 32 + 2,8. Channel 16 has no
    // value after 100 s, channel 5 none in the reference: no difference either.
    QTest::newRow("reference pass just after")
        << 101.0 << "0:01:41" << QStringList{"31,1", "34,8", "-3,7"} << QStringList{"35,1", "—", "—"}
        << QStringList{"—", "64,8", "—"};
    // 102 s is 56,5 s: the same reference pass, now just before.
    QTest::newRow("reference pass just before")
        << 102.0 << "0:01:42" << QStringList{"31,2", "34,8", "-3,6"} << QStringList{"35,2", "—", "—"}
        << QStringList{"—", "64,8", "—"};
    // At 225 s (179,5 s, pass 180 s) the recording is the warmer.
    QTest::newRow("recording above") << 225.0 << "0:03:45" << QStringList{"43,5", "41,0", "+2,5"}
                                     << QStringList{"47,5", "—", "—"} << QStringList{"—", "71,0", "—"};
    // The reference's passes lie from 45,5 s to 245,5 s on this axis.
    QTest::newRow("before the reference") << 40.0 << "0:00:40" << QStringList{"25,0", "—", "—"}
                                          << QStringList{"29,0", "—", "—"} << QStringList{"40,0", "—", "—"};
    QTest::newRow("within half a reference period of its end")
        << 246.0 << "0:04:06" << QStringList{"45,6", "42,0", "+3,6"} << QStringList{"49,6", "—", "—"}
        << QStringList{"—", "72,0", "—"};
    QTest::newRow("after the reference") << 250.0 << "0:04:10" << QStringList{"46,0", "—", "—"}
                                         << QStringList{"50,0", "—", "—"} << QStringList{"—", "—", "—"};
}

void TrendPanelTest::readoutAgainstTheReference()
{
    QFETCH(double, cursorS);
    QFETCH(QString, time);
    QFETCH(QStringList, channel1);
    QFETCH(QStringList, channel5);
    QFETCH(QStringList, channel16);
    Fixture f;
    TrendReadout *r = f.panel.readout();
    f.panel.setReference(referenceRun(), kReferenceOffsetMs);
    // Each recording pass has pixels of its own.
    f.chart()->setView(cursorS - 10, cursorS + 10, 0, 100);
    sendMouse(f.chart(), QEvent::MouseMove, QPointF(f.xOf(cursorS), 100), Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.chart()->cursorMs(), std::optional<qint64>(qint64(cursorS * 1000)));

    QCOMPARE(r->timeLabel(TrendReadout::Cursor)->text(), time);
    QCOMPARE(cursorFigures(r, 1), channel1);
    QCOMPARE(cursorFigures(r, 5), channel5);
    QCOMPARE(cursorFigures(r, 16), channel16);
    // What a screen reader says is what is shown.
    for (TrendReadout::Column c : {TrendReadout::Reference, TrendReadout::CursorMinusReference}) {
        QLabel *l = r->valueLabel(1, c);
        QVERIFY(l->isVisibleTo(&f.panel));
        const QString said = l->accessibleName();
        QVERIFY2(said.startsWith(QStringLiteral("Canale 1, ")), qPrintable(said));
        QVERIFY2(said.contains(c == TrendReadout::Reference
                                   ? QStringLiteral("riferimento al cursore")
                                   : QStringLiteral("differenza cursore − riferimento")),
                 qPrintable(said));
        QVERIFY2(l->text() == QStringLiteral("—") ? said.endsWith(QStringLiteral("nessun valore"))
                                                  : said.endsWith(l->text() + QStringLiteral(" °C")),
                 qPrintable(said));
    }
    QCOMPARE(r->columnTitle(TrendReadout::Reference)->text(), QStringLiteral("RIF."));
    QCOMPARE(r->columnTitle(TrendReadout::CursorMinusReference)->text(), QStringLiteral("C − RIF."));
    // A and B are the recording's, as without a reference.
    f.chart()->setCursorA(cursorS * 1000);
    QCOMPARE(r->valueLabel(1, TrendReadout::A)->text(), channel1[0]);

    // The mouse leaves the chart: nothing at the cursor, the reference's either.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.chart(), &leave);
    QCOMPARE(cursorFigures(r, 1), (QStringList{"—", "—", "—"}));
}

// The readout's columns do not come and go with the cursors: placing cursor
// A leaves the chart its size, so the click meant for B lands at the time
// aimed at. The reference's two columns are there while a reference is drawn.
void TrendPanelTest::readoutColumnsFollowWhatIsShown()
{
    Fixture f;
    f.panel.resize(800, 480); // the reading page's tab
    QCoreApplication::processEvents();
    TrendReadout *r = f.panel.readout();
    const auto shownTitles = [r, &f] {
        QStringList out;
        for (int c = 0; c < TrendReadout::ColumnCount; ++c)
            if (r->columnTitle(TrendReadout::Column(c))->isVisibleTo(&f.panel))
                out << r->columnTitle(TrendReadout::Column(c))->text();
        return out;
    };
    const QStringList cursors{"CURSORE", "A", "B", "B − A"};
    for (bool withReference : {false, true}) {
        if (withReference)
            f.panel.setReference(referenceRun(), kReferenceOffsetMs);
        QCoreApplication::processEvents();
        QCOMPARE(shownTitles(),
                 withReference ? (QStringList{"CURSORE", "RIF.", "C − RIF.", "A", "B", "B − A"}) : cursors);
        QCOMPARE(r->timeLabel(TrendReadout::A)->text(), QStringLiteral("—"));
        f.chart()->setView(60, 100, 20, 40);
        const QSize chartSize = f.chart()->size();
        QVERIFY2(chartSize.width() >= 240, qPrintable(QString::number(chartSize.width())));
        const QPoint a = f.at(70, 30).toPoint();
        const QPoint b = f.at(95, 30).toPoint(); // aimed before the first click
        QTest::mouseClick(f.chart(), Qt::LeftButton, Qt::NoModifier, a);
        QCoreApplication::processEvents();
        QCOMPARE(f.chart()->size(), chartSize);
        QTest::mouseClick(f.chart(), Qt::LeftButton, Qt::NoModifier, b);
        QCoreApplication::processEvents();
        QCOMPARE(f.chart()->size(), chartSize);
        QCOMPARE(f.chart()->cursorAMs(), std::optional<qint64>(70000));
        QCOMPARE(f.chart()->cursorBMs(), std::optional<qint64>(95000));
        f.chart()->clearCursors();
        QCoreApplication::processEvents();
        QCOMPARE(f.chart()->size(), chartSize);
    }
    // A channel not in use keeps its whole row hidden, the reference's figures too.
    f.panel.setChannelInUse(4, false);
    QVERIFY(!r->valueLabel(4, TrendReadout::Reference)->isVisibleTo(&f.panel));
    QVERIFY(r->valueLabel(3, TrendReadout::Reference)->isVisibleTo(&f.panel));
    f.panel.clearReference();
    QCOMPARE(shownTitles(), cursors);
}

// ANDAMENTO's lines stay apart for colour-blind readers: under simulated
// deuteranopia and protanopia (Machado, Oliveira, Fernandes 2009, severity 1)
// any two of its eight colours differ by at least 12 in CIELAB, and each
// stands out on the dark plot; channels 9..16 repeat 1..8 dash-dot.
void TrendPanelTest::paletteStaysApartForColourBlindReaders()
{
    using M = std::array<std::array<double, 3>, 3>;
    const M none{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const M deut{
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    const M prot{
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    const auto lab = [](const QColor &c, const M &m) {
        const auto lin = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        const double in[3] = {lin(c.redF()), lin(c.greenF()), lin(c.blueF())};
        double rgb[3];
        for (int i = 0; i < 3; ++i)
            rgb[i] = std::max(0.0, m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]);
        const double X = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
        const double Y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
        const double Z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
        return std::array<double, 3>{116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
    };
    const auto dist = [](const std::array<double, 3> &a, const std::array<double, 3> &b) {
        return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    };
    for (const M *m : {&none, &deut, &prot}) {
        const auto plot = lab(trendcolors::plot(), *m);
        for (int a = 1; a <= 8; ++a) {
            QVERIFY2(lab(trendLineLook(a).color, *m)[0] - plot[0] >= 25, qPrintable(QString::number(a)));
            for (int b = a + 1; b <= 8; ++b)
                QVERIFY2(dist(lab(trendLineLook(a).color, *m), lab(trendLineLook(b).color, *m)) >= 12,
                         qPrintable(QStringLiteral("%1/%2").arg(a).arg(b)));
        }
    }
    Fixture f;
    for (int ch = 1; ch <= 8; ++ch) {
        QCOMPARE(f.chart()->color(ch), trendLineLook(ch).color);
        QCOMPARE(f.chart()->color(ch + 8), f.chart()->color(ch));
        QVERIFY(!f.chart()->isDashDot(ch) && f.chart()->isDashDot(ch + 8));
        // The sample beside each box is the line as drawn, and says so.
        QCOMPARE(f.panel.readout()->lineSample(ch + 8)->color(), f.chart()->color(ch + 8));
        QVERIFY(f.panel.readout()->lineSample(ch + 8)->isDashDot());
        QVERIFY(f.panel.readout()->lineSample(ch + 8)->accessibleDescription().contains(
            trendLineLook(ch).colourName + QStringLiteral(", tratto-punto")));
    }
}

QTEST_MAIN(TrendPanelTest)
#include "test_trend_panel.moc"
