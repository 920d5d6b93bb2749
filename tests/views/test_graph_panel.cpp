/*
 * Qt Test cases for the GRAFICO panel, run under an Italian default locale. Most cases build a
 * ViewsFixture and drive the page's graph methods or the panel's widgets. They then compare the
 * Graph's scale and the panel's axis captions with literal strings. The time-axis cases pick a
 * sampling index and count calls to GUI_ScaleX_ShiftLeft. The scale cases type into the two
 * ScaleBox fields and press the refresh button. The last cases test ScaleBox alone, reading and
 * printing numbers with a comma decimal separator.
 */
#include "ViewsFixture.h"
#include "core/TextHelpers.h"
#include "views/GraphPanel.h"
#include "views/ScaleBox.h"
#include "views/graph/Graph.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace calorvue;
using calorvue::test::cfgWith;
using calorvue::test::ViewsFixture;

namespace {
// Collects the text of the first n labels in order; the caller must pass at least n valid label
// pointers.
QStringList captions(QLabel *const *labels, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << labels[i]->text();
    return out;
}
// Reads the seven time-axis captions, index 0 being the leftmost, as axisLabelsStayInsidePanel
// checks.
QStringList timeLabels(GraphPanel *p)
{
    QLabel *l[7];
    for (int i = 0; i < 7; ++i)
        l[i] = p->lblScaleX(i);
    return captions(l, 7);
}
// Reads the five temperature captions, index 0 at the minimum and index 4 at the maximum of the
// scale.
QStringList temperatureLabels(GraphPanel *p)
{
    QLabel *l[5];
    for (int i = 0; i < 5; ++i)
        l[i] = p->lblScaleY(i);
    return captions(l, 5);
}
} // namespace

class GraphPanelTest : public QObject
{
    Q_OBJECT
private slots:
    // Every expected string assumes this locale: a comma as the decimal point and a dot for
    // thousands, so 1372 is shown as "1.372,0 °".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void prepareSetsChartAndBoxes();
    void checkBoxesFollowConfiguration();
    void timeAxisAtStart_data();
    void timeAxisAtStart();
    void timeAxisMovesOnePeriodPerPass_data();
    void timeAxisMovesOnePeriodPerPass();
    void timeAxisUnknownUnitLeftAlone();
    void axisLabelsStayInsidePanel();
    void aggiornaAppliesScaleInForce_data();
    void aggiornaAppliesScaleInForce();
    void nextSessionAfterHighMinimum();
    void scaleBoxWithLettersKeepsFocus();
    void scaleBoxReadsRegionalNumbers();
    void scaleBoxShowsPlainNumbers_data();
    void scaleBoxShowsPlainNumbers();
};

// Checks what a fresh fixture sets up. The Y scale spans -270 to 1372, and the five captions split
// it into four steps of (1372 + 270) / 4 = 410.5, giving -270,0, 140,5, 551,0, 961,5 and 1.372,0.
// The colours are compared as raw values.
void GraphPanelTest::prepareSetsChartAndBoxes()
{
    ViewsFixture f;
    Graph *gr = f.page->Gr();
    QCOMPARE(gr->BackColor(), 4210752u);
    QCOMPARE(gr->GridColor(), 8421504u);
    QCOMPARE(gr->DivX(), 12);
    QCOMPARE(gr->DivY(), 8);
    QCOMPARE(gr->ScaleYMax(), 1372.0);
    QCOMPARE(gr->ScaleYMin(), -270.0);
    QCOMPARE(gr->DivWidth(), 691);
    GraphPanel *p = f.page->Picture1();
    QCOMPARE(p->txtGrScaleYMax()->text(), QStringLiteral("1372"));
    QCOMPARE(p->txtGrScaleYMin()->text(), QStringLiteral("-270"));
    QCOMPARE(temperatureLabels(p), (QStringList{"-270,0 °", "140,5 °", "551,0 °", "961,5 °", "1.372,0 °"}));
}

void GraphPanelTest::checkBoxesFollowConfiguration()
{
    ViewsFixture f(cfgWith(5));
    GraphPanel *p = f.page->Picture1();
    // The page must be shown before the checks, because isVisible stays false for every widget of
    // a window that was never shown.
    f.page->show();
    f.page->tabLeggiTC()->setCurrentIndex(3);
    // With five channels configured, only boxes 1 to 5 are visible and checked, and so are their
    // colour swatches; 6 to 16 stay hidden and unchecked. Each caption is the channel number
    // padded to two digits.
    for (int ch = 1; ch <= 16; ++ch) {
        QCOMPARE(p->chkGrLine(ch)->isVisible(), ch <= 5);
        QCOMPARE(p->shpGrLineColor(ch)->isVisible(), ch <= 5);
        QCOMPARE(p->chkGrLine(ch)->isChecked(), ch <= 5);
        QCOMPARE(p->chkGrLine(ch)->text(), ZeroPad(ch, 2));
    }
    QCOMPARE(p->swatchColor(1), 65535u);
    QCOMPARE(p->swatchColor(16), 12180500u);
}

// In every row the label step is twice the period named by the row: 0.5 s gives 1 s steps, 2 s
// gives 4 s, 1 min gives 2 m and 10 min gives 20 m. The unit changes from s to m for the minute
// periods.
void GraphPanelTest::timeAxisAtStart_data()
{
    QTest::addColumn<int>("samplingIndex");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("0.5 s") << 1 << QStringList{"0,00 s", "1,00 s", "2,00 s", "3,00 s",
                                               "4,00 s", "5,00 s", "6,00 s"};
    QTest::newRow("2 s") << 3 << QStringList{"0,00 s",  "4,00 s",  "8,00 s", "12,00 s",
                                             "16,00 s", "20,00 s", "24,00 s"};
    QTest::newRow("1 min") << 7 << QStringList{"0,00 m", "2,00 m",  "4,00 m", "6,00 m",
                                               "8,00 m", "10,00 m", "12,00 m"};
    QTest::newRow("10 min") << 9 << QStringList{"0,00 m",  "20,00 m",  "40,00 m", "60,00 m",
                                                "80,00 m", "100,00 m", "120,00 m"};
}

void GraphPanelTest::timeAxisAtStart()
{
    QFETCH(int, samplingIndex);
    QFETCH(QStringList, labels);
    // The second fixture argument is the sampling index; no shift has happened yet, so the first
    // label reads zero.
    ViewsFixture f(CfgInfo::nessuna(), qint16(samplingIndex));
    QCOMPARE(timeLabels(f.page->Picture1()), labels);
}

void GraphPanelTest::timeAxisMovesOnePeriodPerPass_data()
{
    QTest::addColumn<int>("samplingIndex");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QStringList>("labels");
    // Each pass adds one sampling period to every label. For example, three 2 s passes add 6 s, so
    // the starting 0,00 s … 24,00 s becomes 6,00 s … 30,00 s.
    QTest::newRow("2 s, three passes")
        << 3 << 3 << QStringList{"6,00 s", "10,00 s", "14,00 s", "18,00 s", "22,00 s", "26,00 s", "30,00 s"};
    QTest::newRow("0.5 s, one pass") << 1 << 1 << QStringList{"0,50 s", "1,50 s", "2,50 s", "3,50 s",
                                                              "4,50 s", "5,50 s", "6,50 s"};
    QTest::newRow("1 min, two passes")
        << 7 << 2 << QStringList{"2,00 m", "4,00 m", "6,00 m", "8,00 m", "10,00 m", "12,00 m", "14,00 m"};
}

void GraphPanelTest::timeAxisMovesOnePeriodPerPass()
{
    QFETCH(int, samplingIndex);
    QFETCH(int, passes);
    QFETCH(QStringList, labels);
    ViewsFixture f(CfgInfo::nessuna(), qint16(samplingIndex));
    for (int i = 0; i < passes; ++i)
        f.page->GUI_ScaleX_ShiftLeft();
    QCOMPARE(timeLabels(f.page->Picture1()), labels);
    // Pending events run once after each label.
    QCOMPARE(f.pump.yields, 7 * passes);
}

void GraphPanelTest::timeAxisUnknownUnitLeftAlone()
{
    ViewsFixture f(CfgInfo::nessuna(), 3);
    const QStringList before = timeLabels(f.page->Picture1());
    // The labels are built at index 3, then the settings switch to index 0; neither a shift nor a
    // fresh init may change any caption.
    f.state.Settings.SamplingIndex = 0;
    f.page->GUI_ScaleX_ShiftLeft();
    f.page->GUI_ScaleX_Init();
    QCOMPARE(timeLabels(f.page->Picture1()), before);
}

void GraphPanelTest::axisLabelsStayInsidePanel()
{
    // Long captions grow to the left and stay within the panel.
    ViewsFixture f(CfgInfo::nessuna(), 9);
    GraphPanel *p = f.page->Picture1();
    // A hundred shifts at 10 min move the last label from 120 m by 100 × 10 m to 1.120 m, a long
    // enough caption to test the layout.
    for (int i = 0; i < 100; ++i)
        f.page->GUI_ScaleX_ShiftLeft();
    QCOMPARE(p->lblScaleX(6)->text(), QStringLiteral("1.120,00 m"));
    // Each time label must lie inside the panel and end strictly before the next one begins, so no
    // two captions overlap.
    for (int i = 0; i < 7; ++i) {
        QVERIFY(p->rect().contains(p->lblScaleX(i)->geometry()));
        if (i > 0)
            QVERIFY(p->lblScaleX(i - 1)->geometry().right() < p->lblScaleX(i)->geometry().left());
    }
    for (int i = 0; i < 5; ++i) {
        QVERIFY(p->rect().contains(p->lblScaleY(i)->geometry()));
        // The temperature labels must also end left of the chart itself.
        QVERIFY(p->lblScaleY(i)->geometry().right() < p->Gr()->geometry().left());
    }
}

void GraphPanelTest::aggiornaAppliesScaleInForce_data()
{
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("min");
    QTest::addColumn<QString>("topLabel");
    QTest::addColumn<QString>("bottomLabel");
    // Both values are taken when the max exceeds the min. A max below the current min (-300 <
    // -270) changes neither value. A min above the new max (600 > 500) keeps max 500 but the old
    // min. After max is raised to 3000, a min of 1500 is accepted even though it is above the old
    // max of 1372, so the max is applied before the min is checked.
    QTest::newRow("both taken") << "1000"
                                << "0" << 1000.0 << 0.0 << "1.000,0 °"
                                << "0,0 °";
    QTest::newRow("decimal comma") << "250,5"
                                   << "-20,5" << 250.5 << -20.5 << "250,5 °"
                                   << "-20,5 °";
    QTest::newRow("max below min refused") << "-300"
                                           << "-270" << 1372.0 << -270.0 << "1.372,0 °"
                                           << "-270,0 °";
    QTest::newRow("min above new max refused") << "500"
                                               << "600" << 500.0 << -270.0 << "500,0 °"
                                               << "-270,0 °";
    QTest::newRow("max raised, min above old max") << "3000"
                                                   << "1500" << 3000.0 << 1500.0 << "3.000,0 °"
                                                   << "1.500,0 °";
}

void GraphPanelTest::aggiornaAppliesScaleInForce()
{
    QFETCH(QString, maxText);
    QFETCH(QString, minText);
    QFETCH(double, max);
    QFETCH(double, min);
    QFETCH(QString, topLabel);
    QFETCH(QString, bottomLabel);
    ViewsFixture f;
    GraphPanel *p = f.page->Picture1();
    p->txtGrScaleYMax()->setText(maxText);
    p->txtGrScaleYMin()->setText(minText);
    // The scale changes only through the button click; setting the box text alone applies nothing.
    p->cmdGrRefresh()->click();
    QCOMPARE(f.page->Gr()->ScaleYMax(), max);
    QCOMPARE(f.page->Gr()->ScaleYMin(), min);
    QCOMPARE(p->lblScaleY(4)->text(), topLabel);
    QCOMPARE(p->lblScaleY(0)->text(), bottomLabel);
    // The boxes are not rewritten: a refused value stays visible.
    QCOMPARE(p->txtGrScaleYMax()->text(), maxText);
    QCOMPARE(p->txtGrScaleYMin()->text(), minText);
}

void GraphPanelTest::nextSessionAfterHighMinimum()
{
    ViewsFixture f;
    GraphPanel *p = f.page->Picture1();
    // Sets the max to 2000 and the min to 1500, then prepares the graph again. The raised max of
    // 2000 stays, but the min returns to -270, and both boxes show the values now in force.
    p->txtGrScaleYMax()->setText("2000");
    p->txtGrScaleYMin()->setText("1500");
    p->cmdGrRefresh()->click();
    QCOMPARE(f.page->Gr()->ScaleYMin(), 1500.0);
    f.page->GUI_PrepareGraph();
    QCOMPARE(f.page->Gr()->ScaleYMax(), 2000.0);
    QCOMPARE(f.page->Gr()->ScaleYMin(), -270.0);
    QCOMPARE(p->txtGrScaleYMax()->text(), QStringLiteral("2000"));
    QCOMPARE(p->txtGrScaleYMin()->text(), QStringLiteral("-270"));
}

void GraphPanelTest::scaleBoxWithLettersKeepsFocus()
{
    ViewsFixture f;
    f.page->tabLeggiTC()->setCurrentIndex(3);
    f.page->show();
    f.page->activateWindow();
    // Focus and click handling need a shown, active window, so the test waits for activation and
    // then polls hasFocus.
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    GraphPanel *p = f.page->Picture1();
    ScaleBox *box = p->txtGrScaleYMax();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->clear();
    QTest::keyClicks(box, "abc");
    p->txtGrScaleYMin()->setText("-100");

    // A click on AGGIORNA: dropped, the text selected, the focus kept.
    QSignalSpy clicks(p->cmdGrRefresh(), &QPushButton::clicked);
    QTest::mouseClick(p->cmdGrRefresh(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Zero recorded clicks means the mouse press never reached the button.
    QCOMPARE(clicks.count(), 0);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), QStringLiteral("abc"));
    QCOMPARE(f.page->Gr()->ScaleYMax(), 1372.0);
    QCOMPARE(f.page->Gr()->ScaleYMin(), -270.0);

    // Nor can the Tab key or a click on the other box take the focus away.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(box->hasFocus());
    QTest::mouseClick(p->txtGrScaleYMin(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(box->hasFocus());
    // An accessibility press on AGGIORNA applies nothing either.
    p->cmdGrRefresh()->click();
    QCOMPARE(f.page->Gr()->ScaleYMin(), -270.0);

    // Once it holds a number the focus moves and AGGIORNA runs.
    box->setText("900,0");
    clicks.clear();
    QTest::mouseClick(p->cmdGrRefresh(), Qt::LeftButton);
    // With 900,0 in the max box and -100 set earlier in the min box, the refresh now applies both
    // values.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(f.page->Gr()->ScaleYMax(), 900.0);
    QCOMPARE(f.page->Gr()->ScaleYMin(), -100.0);
}

void GraphPanelTest::scaleBoxReadsRegionalNumbers()
{
    // Parsing follows the Italian locale. A comma is the decimal point and a dot groups thousands.
    // Empty text, letters, inf and nan are not numbers, and number() then returns 0.
    ScaleBox box;
    const struct
    {
        const char *text;
        bool number;
        double value;
    } cases[] = {{"2000,0", true, 2000}, {"1.372,5", true, 1372.5}, {"-500", true, -500}, {"abc", false, 0},
                 {"", false, 0},         {"inf", false, 0},         {"nan", false, 0}};
    for (const auto &c : cases) {
        box.setText(QString::fromUtf8(c.text));
        QCOMPARE(box.holdsNumber(), c.number);
        QCOMPARE(box.number(), c.value);
    }
}

void GraphPanelTest::scaleBoxShowsPlainNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The expected text never uses exponent notation or grouping dots, even for 1e20 or 1e-7, and
    // negative zero prints as 0.
    QTest::newRow("hundred thousand") << 100000.0 << "100000";
    QTest::newRow("a million") << 1e6 << "1000000";
    QTest::newRow("ten to the twentieth") << 1e20 << "100000000000000000000";
    QTest::newRow("thermocouple top") << 1372.0 << "1372";
    QTest::newRow("thermocouple bottom") << -270.0 << "-270";
    QTest::newRow("half") << 1372.5 << "1372,5";
    QTest::newRow("small") << 0.0001 << "0,0001";
    QTest::newRow("tiny") << 1e-7 << "0,0000001";
    QTest::newRow("negative hundred thousand") << -100000.0 << "-100000";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("one tenth") << 0.1 << "0,1";
}

void GraphPanelTest::scaleBoxShowsPlainNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    ScaleBox box;
    // setNumber writes a comma decimal point under the Italian locale, for example "1372,5".
    box.setNumber(value);
    QCOMPARE(box.text(), text);
    // What it shows reads back as the value it was given.
    QVERIFY(box.holdsNumber());
    QCOMPARE(box.number(), value);
}

// QTEST_MAIN provides main with an application object, which the widget-based tests need.
QTEST_MAIN(GraphPanelTest)
#include "test_graph_panel.moc"
