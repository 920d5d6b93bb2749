// Outer size and place of a window whose frame the window system tells late.
// The offscreen platform has no frame at all, so a stand-in frame source plays
// the window manager: no frame at first, the real one some time after the show.
#include "ui/FramedPlacement.h"
#include "ui/WindowHelpers.h"

#include <QScreen>
#include <QtTest>

using namespace calorvue;

namespace {
const QMargins kFrame(1, 21, 1, 1); // a thin border and a caption

QPoint expectedPlace(QSize outer)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.topLeft() + placementOnScreen(screen.size(), outer, 50, 50);
}
} // namespace

class FramedPlacementTest : public QObject
{
    Q_OBJECT
private slots:
    void lateFrameCorrectsSizeAndPlace_data();
    void lateFrameCorrectsSizeAndPlace();
    void movingByHandIsNotUndone();
    void aFrameAfterTheWatchIsLeftAlone();
};

void FramedPlacementTest::lateFrameCorrectsSizeAndPlace_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("frameAfterMs");
    // The main window keeps its outer size; the About dialog its client size.
    QTest::newRow("outer size kept, frame at the show") << QSize(800, 600) << QSize() << 0;
    QTest::newRow("outer size kept, frame later") << QSize(800, 600) << QSize() << 150;
    QTest::newRow("client size kept, frame later") << QSize() << QSize(324, 333) << 150;
}

void FramedPlacementTest::lateFrameCorrectsSizeAndPlace()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, client);
    QFETCH(int, frameAfterMs);
    QWidget w;
    if (client.isValid())
        w.setFixedSize(client);
    QMargins frame;
    auto *placement = new FramedPlacement(&w, outer, 50, 50);
    placement->setFrameSource([&frame] { return frame; });
    placement->apply();
    // Before the frame is known the whole size goes to the client.
    const QSize unframed = outer.isValid() ? outer : client;
    QCOMPARE(w.size(), unframed);
    QCOMPARE(w.pos(), expectedPlace(unframed));

    w.show();
    QVERIFY(placement->watching());
    if (frameAfterMs > 0) {
        QTest::qWait(frameAfterMs);
        QCOMPARE(w.size(), unframed);
    }
    frame = kFrame;
    const QSize framedClient = outer.isValid() ? outer - QSize(2, 22) : client;
    const QSize framedOuter = framedClient + QSize(2, 22);
    QTRY_COMPARE_WITH_TIMEOUT(placement->appliedFrame(), kFrame, 1000);
    QCOMPARE(w.size(), framedClient);
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.pos(), expectedPlace(framedOuter));
}

void FramedPlacementTest::movingByHandIsNotUndone()
{
    QWidget w;
    QMargins frame = kFrame;
    auto *placement = new FramedPlacement(&w, QSize(800, 600), 50, 50);
    placement->setFrameSource([&frame] { return frame; });
    placement->apply();
    w.show();
    QCOMPARE(w.pos(), expectedPlace(QSize(800, 600)));
    w.move(10, 20);
    QTest::qWait(200);
    QCOMPARE(w.pos(), QPoint(10, 20));
    QCOMPARE(w.size(), QSize(798, 578));
}

void FramedPlacementTest::aFrameAfterTheWatchIsLeftAlone()
{
    QWidget w;
    QMargins frame;
    auto *placement = new FramedPlacement(&w, QSize(800, 600), 50, 50);
    placement->setWatchMs(100);
    placement->setFrameSource([&frame] { return frame; });
    placement->apply();
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(!placement->watching(), 1000);
    frame = kFrame;
    QTest::qWait(150);
    QCOMPARE(w.size(), QSize(800, 600));
    // A new show watches again.
    w.hide();
    w.show();
    QTRY_COMPARE_WITH_TIMEOUT(w.size(), QSize(798, 578), 1000);
}

QTEST_MAIN(FramedPlacementTest)
#include "test_framed_placement.moc"
