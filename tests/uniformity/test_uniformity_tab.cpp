// The UNIFORMITÀ tab fed passes as a sink: the recipe status through a heating
// run, the figures and channel table as shown, channels dropping out and
// coming back, the colour scale's boxes, a damaged recipe file, the numbers
// against the analysis run in one go, and the layout inside the reading page.
#include "PassText.h"
#include "ResultCompare.h"
#include "SyntheticSession.h"
#include "TempProgramFolder.h"
#include "heatmap/HeatMapRenderer.h"
#include "heatmap/HeatMapText.h"
#include "heatmap/view/HeatMapView.h"
#include "recipe/RecipeBox.h"
#include "recipe/RecipeEditor.h"
#include "ui/ReadableFont.h"
#include "ui/Twips.h"
#include "uniformity/ChannelStatsTable.h"
#include "uniformity/MapScaleBox.h"
#include "uniformity/MapScaleControls.h"
#include "uniformity/MapWindow.h"
#include "uniformity/PassFiguresPanel.h"
#include "uniformity/UniformityTab.h"
#include "uniformity/UniformityText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

using namespace calorvue;
using namespace calorvue::analysis;
using namespace calorvue::test;

Q_DECLARE_METATYPE(calorvue::analysis::RecipeSettings)

namespace {

const QString kRecipeFile = QString::fromLatin1(kRecipeFileName);
const QString kDash = QString::fromUtf16(kNoFigure);
using Figure = PassFiguresPanel::Figure;

// A tab in a program folder, optionally with a recipe file, inside a tab
// control the size of the reading page's (9735 x 6345 twips).
struct Fixture
{
    explicit Fixture(const QByteArray &recipe = {}, const CfgInfo &cfg = sixteenOnTheWafer())
        : written(recipe.isEmpty() || tmp.write(kRecipeFile, recipe))
    {
        // The page's tab control: Tahoma 8.25 bold, drawn in Liberation Sans.
        tabs.setFixedSize(twipsRect(60, 630, 9735, 6345).size());
        QFont tahoma(QStringLiteral("Liberation Sans"));
        tahoma.setPixelSize(11);
        tahoma.setBold(true);
        tabs.setFont(tahoma);
        tabs.addTab(new QWidget, QStringLiteral("TABELLA"));
        tab = new UniformityTab(tmp.folder);
        tabs.addTab(tab, QStringLiteral("UNIFORMITÀ"));
        tabs.setCurrentWidget(tab);
        tab->setConfiguration(cfg);
        tab->startSession(1000);
    }

    bool showActive()
    {
        tabs.show();
        tabs.activateWindow();
        return QTest::qWaitForWindowActive(&tabs);
    }
    void feed(const QStringList &rows)
    {
        for (const QString &r : rows)
            tab->passEnded(passText(r));
    }
    QString value(Figure f) const { return tab->figures()->valueLabel(f)->text(); }
    // The status line with plain spaces (figures keep their unit with a
    // no-break one).
    QString status() const
    {
        StatusBanner *b = tab->recipeEditor()->statusBanner();
        return b->isHidden() ? QString() : QString(b->text()).replace(QChar(0xA0), QLatin1Char(' '));
    }
    QString summary() const
    {
        QLabel *l = tab->recipeEditor()->summaryLabel();
        return l->isHidden() ? QString() : l->text();
    }
    // Types the recipe into its boxes and presses SALVA RICETTA.
    void typeRecipe(const QStringList &texts)
    {
        tab->detailTabs()->setCurrentWidget(tab->recipeEditor());
        for (RecipeField field : kRecipeFields) {
            RecipeBox *box = tab->recipeEditor()->box(field);
            box->setText(texts.value(int(field)));
        }
        QTest::mouseClick(tab->recipeEditor()->saveButton(), Qt::LeftButton);
    }

    TempProgramFolder tmp;
    bool written;
    QTabWidget tabs;
    UniformityTab *tab = nullptr;
};

QList<int> markerChannels(const HeatMapScene &scene)
{
    QList<int> out;
    for (const HeatMapMarker &m : scene.markers)
        out << m.channel;
    return out;
}

// Two views show the same map: same markers, scale and description.
bool sameMap(const HeatMapView &a, const HeatMapView &b)
{
    return markerChannels(a.scene()) == markerChannels(b.scene()) && a.scene().low == b.scene().low &&
           a.scene().high == b.scene().high && a.scene().reason == b.scene().reason &&
           a.accessibleDescription() == b.accessibleDescription();
}

} // namespace

class TestUniformityTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // A heating run with the recipe read from its file: RISCALDAMENTO, IN
    // BANDA with the hold's progress, STABILE since when and for how long, a
    // channel out named; limits typed and saved mid-session judge the session
    // so far (CONFORME), and a tighter limit fails with the window's figure.
    void statusFollowsAHeatingRun()
    {
        Fixture f("SETPOINT=150\r\nBANDA=1\r\nMANTENIMENTO=10\r\nESCURSIONE_MAX=\r\nTRE_SIGMA_MAX=\r\n");
        QVERIFY(f.written);
        QVERIFY(f.tab->recipeNote().isEmpty());
        QVERIFY(f.showActive());
        const QStringList rows = {"0: 20 21 22",           "5: 140 141 142",      "10: 149.5 150.2 150.8",
                                  "15: 150 150.5 149.2",   "20: 150.1 150 149.9", "25: 150 150.6 149.6",
                                  "26: 150.3 150.4 149.8", "30: 152 150 150"};
        const QStringList statuses = {"RISCALDAMENTO",
                                      "RISCALDAMENTO",
                                      "IN BANDA 0:00 / 0:10",
                                      "IN BANDA 0:05 / 0:10",
                                      "STABILE da 0:00:10 (0:10)",
                                      "STABILE da 0:00:10 (0:15)",
                                      "STABILE da 0:00:10 (0:16)",
                                      "FUORI BANDA: TC 01 ↑"};
        for (int i = 0; i < rows.size(); ++i) {
            f.feed({rows[i]});
            QCOMPARE(f.status(), statuses[i]);
            // The window's summary shows exactly while the wafer is stable.
            QCOMPARE(!f.summary().isEmpty(), statuses[i].startsWith(QLatin1String("STABILE")));
        }
        f.feed({"35: 150 150.2 150.1", "45: 150.2 150.4 150.1"});
        QCOMPARE(f.status(), QStringLiteral("STABILE da 0:00:35 (0:10)"));
        QVERIFY2(f.summary().startsWith(QStringLiteral("Finestra stabile 00:35–00:45 (letture: 2)")),
                 qPrintable(f.summary()));

        f.typeRecipe({"150", "1", "10", "2", ""});
        QCOMPARE(f.tab->monitor().settings(), (RecipeSettings{150, 1, 10, 2, std::nullopt}));
        QCOMPARE(f.status(), QStringLiteral("CONFORME"));
        // SALVA RICETTA says it saved.
        QVERIFY(f.tab->recipeEditor()->savedLabel()->isVisible());
        QVERIFY2(f.tab->recipeEditor()->savedLabel()->text().startsWith(QStringLiteral("Ricetta salvata")),
                 qPrintable(f.tab->recipeEditor()->savedLabel()->text()));
        QCOMPARE(f.tmp.read(kRecipeFile),
                 QByteArray(
                     "SETPOINT=150\r\nBANDA=1\r\nMANTENIMENTO=10\r\nESCURSIONE_MAX=2\r\nTRE_SIGMA_MAX=\r\n"));

        f.typeRecipe({"150", "1", "10", "2", "0,4"});
        QCOMPARE(f.status(), QStringLiteral("NON CONFORME: 3σ finestra 0,5 °C > 0,4 °C"));
        QVERIFY(!f.summary().isEmpty());
        QCOMPARE(f.tab->recipeEditor()->statusBanner()->palette().color(QPalette::Window),
                 statusColours(RecipeState::Fail).background);
    }

    // Each figure with the decimals it is shown with, in Italian form.
    void figuresAsShown_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("values"); // media, min, max, escursione, σ, 3σ, ±%
        QTest::addColumn<QString>("minTc");
        QTest::addColumn<QString>("maxTc");
        QTest::addColumn<QString>("passPart");
        QTest::newRow("four channels")
            << "65: 150.2 149.8 151.0 150.0"
            << QStringList{"150,25", "149,8", "151,0", "1,2", "0,53", "1,58", "0,40"} << "TC 02"
            << "TC 03"
            << "Ultimo passaggio 01:05 · 4 TC validi · ogni 1 s";
        QTest::newRow("one channel") << "0: OFF 25"
                                     << QStringList{"25,00", "25,0", "25,0", "0,0", "0,00", "0,00", "0,00"}
                                     << "TC 02"
                                     << "TC 02"
                                     << "1 TC valido";
        QTest::newRow("mean 0 has no ±%")
            << "1: 0.3 -0.1 -0.2" << QStringList{"0,00", "-0,2", "0,3", "0,5", "0,26", "0,79", kDash}
            << "TC 03"
            << "TC 01"
            << "3 TC validi";
        QTest::newRow("ties go to the lowest channel")
            << "2: 20 20 19 19 E" << QStringList{"19,50", "19,0", "20,0", "1,0", "0,58", "1,73", "2,56"}
            << "TC 03"
            << "TC 01"
            << "4 TC validi";
        QTest::newRow("below zero") << "3: -5.0 -5.2"
                                    << QStringList{"-5,10", "-5,2", "-5,0", "0,2", "0,14", "0,42", "1,96"}
                                    << "TC 02"
                                    << "TC 01"
                                    << "2 TC validi";
        QTest::newRow("no valid value")
            << "4: E E OFF" << QStringList{kDash, kDash, kDash, kDash, kDash, kDash, kDash} << ""
            << ""
            << "0 TC validi";
    }
    void figuresAsShown()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, values);
        QFETCH(QString, minTc);
        QFETCH(QString, maxTc);
        QFETCH(QString, passPart);
        Fixture f;
        // The session's first pass at 0 s: the times count from it.
        f.feed({QStringLiteral("0: OFF"), row});
        for (int i = 0; i < PassFiguresPanel::FigureCount; ++i)
            QCOMPARE(f.value(Figure(i)), values[i]);
        QCOMPARE(f.tab->figures()->channelLabel(PassFiguresPanel::Min)->text(), minTc);
        QCOMPARE(f.tab->figures()->channelLabel(PassFiguresPanel::Max)->text(), maxTc);
        QVERIFY2(f.tab->figures()->passLabel()->text().contains(passPart),
                 qPrintable(f.tab->figures()->passLabel()->text()));
    }

    // Per channel since the session started; a new session starts them again.
    void channelTableSinceSessionStart()
    {
        Fixture f({}, firstChannels(3));
        ChannelStatsTable *t = f.tab->channelStats();
        QCOMPARE(t->cellText(1, ChannelStatsTable::Mean), kDash);
        QCOMPARE(t->cellText(4, ChannelStatsTable::Mean), QStringLiteral("OFF"));
        f.feed({"0: 20 E OFF", "1: 22.5 E OFF"});
        QCOMPARE(t->cellText(1, ChannelStatsTable::Min), QStringLiteral("20,0"));
        QCOMPARE(t->cellText(1, ChannelStatsTable::Max), QStringLiteral("22,5"));
        QCOMPARE(t->cellText(1, ChannelStatsTable::Mean), QStringLiteral("21,25"));
        QCOMPARE(t->cellText(2, ChannelStatsTable::Min), kDash); // failed, no value yet
        QCOMPARE(t->cellText(3, ChannelStatsTable::Max), QStringLiteral("OFF"));
        QCOMPARE(t->cellText(16, ChannelStatsTable::Mean), QStringLiteral("OFF"));
        f.feed({"2: 21 30 OFF", "3: E -1.5 OFF"});
        QCOMPARE(t->cellText(1, ChannelStatsTable::Mean), QStringLiteral("21,17"));
        QCOMPARE(t->cellText(2, ChannelStatsTable::Min), QStringLiteral("-1,5"));
        QCOMPARE(t->cellText(2, ChannelStatsTable::Max), QStringLiteral("30,0"));
        QCOMPARE(t->cellText(2, ChannelStatsTable::Mean), QStringLiteral("14,25"));
        QCOMPARE(t->cellText(9, ChannelStatsTable::Tc), QStringLiteral("09"));

        f.tab->startSession(500);
        QCOMPARE(t->cellText(1, ChannelStatsTable::Min), kDash);
        QCOMPARE(t->cellText(4, ChannelStatsTable::Min), QStringLiteral("OFF"));
        QCOMPARE(f.value(PassFiguresPanel::Mean), kDash);
        QCOMPARE(f.tab->heatMap()->scene().reason, noPassReason());
        f.feed({"0: 40 41 OFF"});
        QCOMPARE(t->cellText(1, ChannelStatsTable::Min), QStringLiteral("40,0"));
        QVERIFY(f.tab->figures()->passLabel()->text().endsWith(QStringLiteral("ogni 0,5 s")));
    }

    // A channel in error leaves the map and the figures for that pass only.
    void channelInErrorDropsOutAndComesBack()
    {
        Fixture f;
        const QString all = "0: 150 151 152 153 154 155 156 157 158 159 160 161 162 163 164 165";
        const QString sixteenOut = "1: 150 151 152 153 154 155 156 157 158 159 160 161 162 163 164 E";
        f.feed({all});
        QCOMPARE(f.tab->heatMap()->scene().markers.size(), std::size_t(16));
        QCOMPARE(f.tab->lastFigures().n, 16);
        QCOMPARE(f.tab->figures()->channelLabel(PassFiguresPanel::Max)->text(), QStringLiteral("TC 16"));

        f.feed({sixteenOut});
        const HeatMapScene &out = f.tab->heatMap()->scene();
        QVERIFY(out.drawable);
        QVERIFY(!markerChannels(out).contains(16));
        QCOMPARE(out.markers.size(), std::size_t(15));
        QCOMPARE(out.hottest, 15);
        QCOMPARE(f.tab->lastFigures().n, 15);
        QCOMPARE(f.value(PassFiguresPanel::Max), QStringLiteral("164,0"));
        QCOMPARE(f.tab->figures()->channelLabel(PassFiguresPanel::Max)->text(), QStringLiteral("TC 15"));
        QVERIFY(f.tab->heatMap()->accessibleDescription().contains(QStringLiteral("164,0")));

        f.feed({"2: 150 151 152 153 154 155 156 157 158 159 160 161 162 163 164 166"});
        QCOMPARE(f.tab->heatMap()->scene().markers.size(), std::size_t(16));
        QCOMPARE(f.tab->heatMap()->scene().hottest, 16);
        QCOMPARE(f.value(PassFiguresPanel::Max), QStringLiteral("166,0"));
        // The channel's own figures since the start kept its valid values only.
        QCOMPARE(f.tab->channelStats()->cellText(16, ChannelStatsTable::Mean), QStringLiteral("165,50"));

        // Down to two valid thermocouples the map says why it draws nothing.
        f.feed({"3: 150 151 E E E E E E E E E E E E E E"});
        QVERIFY(!f.tab->heatMap()->scene().drawable);
        QCOMPARE(f.tab->heatMap()->scene().reason, tooFewChannelsReason(2));
        QCOMPARE(f.value(PassFiguresPanel::Mean), QStringLiteral("150,50"));
    }

    // Without a configuration ("(nessuna)") the map says why it draws
    // nothing; the figures and the channel table go on.
    void withoutConfigurationTheMapSaysWhy()
    {
        Fixture f({}, CfgInfo::nessuna());
        f.feed({"0: 150 151 152 153"});
        QVERIFY(!f.tab->heatMap()->scene().drawable);
        QCOMPARE(f.tab->heatMap()->scene().reason, noConfigurationReason());
        QCOMPARE(f.tab->heatMap()->accessibleDescription(), noConfigurationReason());
        QCOMPARE(f.value(PassFiguresPanel::Mean), QStringLiteral("151,50"));
        QCOMPARE(f.tab->channelStats()->cellText(4, ChannelStatsTable::Max), QStringLiteral("153,0"));
        QCOMPARE(f.tab->channelStats()->cellText(5, ChannelStatsTable::Max), QStringLiteral("OFF"));
    }

    // The colour scale's boxes refuse what is not a scale: the focus stays in
    // the box with its text selected and the scale in force stays.
    void scaleBoxesRefuse_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("typedInMax"); // the box typed last, which keeps the focus
        QTest::addColumn<bool>("refusedInMax");
        QTest::addColumn<QString>("problemPart");
        QTest::newRow("letters") << "abc"
                                 << "160" << false << false << "non è un numero";
        QTest::newRow("thousands mark") << "140"
                                        << "1.500" << true << true << "non è un numero";
        QTest::newRow("beyond the instrument") << "140"
                                               << "1400" << true << true << "da -270 a 1372";
        QTest::newRow("below the instrument") << "-300"
                                              << "160" << false << false << "da -270 a 1372";
        QTest::newRow("min not below max") << "160"
                                           << "160" << true << true << "superare il minimo";
        QTest::newRow("max blank") << "140"
                                   << "" << false << true << "massimo";
    }
    void scaleBoxesRefuse()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, typedInMax);
        QFETCH(bool, refusedInMax);
        QFETCH(QString, problemPart);
        Fixture f;
        f.feed({"0: 150 151 152 153 154 155 156 157 158 159 160 161 162 163 164 165"});
        QVERIFY(f.showActive());
        MapScaleControls *c = f.tab->scaleControls();
        // A fixed scale first, then the refused one on top of it.
        c->automaticBox()->setChecked(false);
        QVERIFY(c->minBox()->isEnabled());
        QCOMPARE(c->minBox()->text(), QStringLiteral("150"));
        QCOMPARE(c->maxBox()->text(), QStringLiteral("165"));
        QCOMPARE(f.tab->heatMap()->scene().automaticScale, false);
        const HeatMapScale before = c->scale();
        QCOMPARE(before, (HeatMapScale{false, 150, 165}));

        MapScaleBox *typed = typedInMax ? c->maxBox() : c->minBox();
        (typedInMax ? c->minBox() : c->maxBox())->setText(typedInMax ? min : max);
        typed->setFocus();
        QTRY_VERIFY(typed->hasFocus());
        typed->selectAll();
        QTest::keyClicks(typed, typedInMax ? max : min);
        QSignalSpy changed(c, &MapScaleControls::scaleChanged);
        QTest::mouseClick(c->applyButton(), Qt::LeftButton);
        QCoreApplication::processEvents();

        MapScaleBox *refused = refusedInMax ? c->maxBox() : c->minBox();
        QTRY_VERIFY(refused->hasFocus());
        QCOMPARE(refused->selectedText(), refused->text());
        QVERIFY2(c->problemLabel()->text().contains(problemPart), qPrintable(c->problemLabel()->text()));
        QVERIFY(c->problemLabel()->isVisible());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(c->scale(), before);
        QCOMPARE(f.tab->heatMap()->scene().low, 150.0);
        QCOMPARE(f.tab->heatMap()->scene().high, 165.0);

        // Put right, the scale is applied; back to automatic, the pass's own.
        c->minBox()->setText(QStringLiteral("145,5"));
        c->maxBox()->setText(QStringLiteral("170"));
        QTest::mouseClick(c->applyButton(), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.tab->heatMap()->scene().low, 145.5);
        QCOMPARE(f.tab->heatMap()->scene().high, 170.0);
        QVERIFY(c->problemLabel()->isHidden());
        QTest::mouseClick(c->automaticBox(), Qt::LeftButton);
        QVERIFY(f.tab->heatMap()->scene().automaticScale);
        QCOMPARE(f.tab->heatMap()->scene().low, 150.0);
        QCOMPARE(f.tab->heatMap()->scene().high, 165.0);
    }

    // A refused box cannot be left by Tab nor by a click on the automatic box.
    void refusedScaleBoxKeepsTheFocus()
    {
        Fixture f;
        QVERIFY(f.showActive());
        MapScaleControls *c = f.tab->scaleControls();
        c->automaticBox()->setChecked(false);
        QTRY_VERIFY(c->minBox()->hasFocus());
        QTest::keyClicks(c->minBox(), QStringLiteral("1e"));
        QTest::keyClick(c->minBox(), Qt::Key_Tab);
        QVERIFY(c->minBox()->hasFocus());
        QTest::mouseClick(c->automaticBox(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(c->minBox()->hasFocus());
        QVERIFY(!c->automaticBox()->isChecked());
        QCOMPARE(c->minBox()->selectedText(), QStringLiteral("1e"));
        c->minBox()->setText(QStringLiteral("-20"));
        QTest::keyClick(c->minBox(), Qt::Key_Tab);
        QVERIFY(!c->minBox()->hasFocus());
    }

    // A damaged recipe file: the empty recipe, a note naming the file, and a
    // session that runs on without a status.
    void damagedRecipeFileGivesDefaultsAndANote_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("letters") << QByteArray("SETPOINT=abc\r\n");
        QTest::newRow("band without setpoint") << QByteArray("BANDA=1\r\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\x01=\x80\r\n\r\n", 8);
        QTest::newRow("unknown key") << QByteArray("SETPOINT=150\r\nBANDA=1\r\nCOLORE=rosso\r\n");
    }
    void damagedRecipeFileGivesDefaultsAndANote()
    {
        QFETCH(QByteArray, bytes);
        Fixture f(bytes);
        QVERIFY(f.written);
        QVERIFY2(f.tab->recipeNote().contains(kRecipeFile), qPrintable(f.tab->recipeNote()));
        QCOMPARE(f.tab->monitor().settings(), RecipeSettings{});
        for (RecipeField field : kRecipeFields)
            QCOMPARE(f.tab->recipeEditor()->box(field)->text(), QString());
        f.feed({"0: 150 151", "1: 150 151"});
        QCOMPARE(f.status(), QString());
        QCOMPARE(f.value(PassFiguresPanel::Mean), QStringLiteral("150,50"));
        // Read again (the page does so when it connects the message bar).
        QSignalSpy notes(f.tab, &UniformityTab::recipeNoteChanged);
        QCOMPARE(f.tab->loadRecipe(), f.tab->recipeNote());
        QCOMPARE(notes.count(), 1);
        QCOMPARE(f.tmp.read(kRecipeFile), bytes); // never rewritten behind the operator
    }

    // Pass by pass, the tab's figures are those of the recording analysed in one go.
    void numbersEqualTheAnalysisInOneGo_data()
    {
        QTest::addColumn<RecipeSettings>("settings");
        QTest::newRow("no recipe") << RecipeSettings{};
        QTest::newRow("recipe and limits") << RecipeSettings{150, 1.5, 30, 2.0, 1.2};
        QTest::newRow("limits alone")
            << RecipeSettings{std::nullopt, std::nullopt, std::nullopt, 1.0, std::nullopt};
    }
    void numbersEqualTheAnalysisInOneGo()
    {
        QFETCH(RecipeSettings, settings);
        Fixture f(formatRecipe(settings));
        QVERIFY(f.written);
        const std::vector<PassRecord> passes = analysis::test::syntheticSession(900, 500, 11);
        std::vector<AnalysisRow> rows;
        for (const PassRecord &p : passes) {
            f.tab->passEnded(p);
            rows.push_back(rowFromPass(p));
        }
        const AnalysisResult oneGo = analyseRows(rows, settings.options());
        const QString diff = analysis::test::differences(f.tab->monitor().analysis().result(), oneGo);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        for (int ch = 1; ch <= kChannelCount; ++ch) {
            const ChannelSummary &s = oneGo.channels[ch];
            ChannelStatsTable *t = f.tab->channelStats();
            QCOMPARE(t->cellText(ch, ChannelStatsTable::Min),
                     s.samples ? italianNumber(s.min, 1) : QStringLiteral("OFF"));
            QCOMPARE(t->cellText(ch, ChannelStatsTable::Mean),
                     s.samples ? italianNumber(s.mean, 2) : QStringLiteral("OFF"));
        }
        const RowFigures last = rowFigures(rows.back());
        QCOMPARE(f.value(PassFiguresPanel::Mean), last.hasFigures() ? italianNumber(last.mean, 2) : kDash);
        QCOMPARE(f.value(PassFiguresPanel::ThreeSigma),
                 last.hasFigures() ? italianNumber(last.threeSigma, 2) : kDash);

        // The status as the recording's rows give it.
        RecipeMonitor fromRows(settings);
        for (const AnalysisRow &row : rows)
            fromRows.add(row);
        const RecipeStatus expected = fromRows.status();
        QCOMPARE(f.status(), QString(expected.text).replace(QChar(0xA0), QLatin1Char(' ')));
        QCOMPARE(f.summary(), expected.summary);
        if (settings.hasRecipe())
            QVERIFY(!expected.text.isEmpty());
    }

    // In the reading page's tab area every text can be read whole: nothing
    // outside the tab, no label cut short, the channel table's rows and
    // columns all in view, with the most crowded state (FAIL with a summary,
    // a scale problem) on show.
    void layoutFitsTheReadingPage_data()
    {
        QTest::addColumn<int>("detailPage");
        QTest::newRow("CANALI") << 0;
        QTest::newRow("RICETTA") << 1;
        QTest::newRow("FINESTRA") << 2;
    }
    void layoutFitsTheReadingPage()
    {
        QFETCH(int, detailPage);
        Fixture f(formatRecipe(RecipeSettings{150, 2, 0, 0.5, std::nullopt}));
        QVERIFY(f.showActive());
        f.feed({"0: 149.2 150.3 151.0 148.9 -150.5 150.1 149.9 150.6 151.3 150.2 149.7 150.8 151.1 150.0 "
                "149.5 150.4"});
        f.feed({"1: 149.2 150.3 151.0 148.9 150.5 150.1 149.9 150.6 151.3 150.2 149.7 150.8 151.1 150.0 "
                "149.5 150.4"});
        QVERIFY(f.status().startsWith(QStringLiteral("NON CONFORME")));
        QVERIFY(!f.summary().isEmpty());
        MapScaleControls *c = f.tab->scaleControls();
        c->automaticBox()->setChecked(false);
        c->maxBox()->setText(QStringLiteral("100"));
        c->apply();
        QVERIFY(c->problemLabel()->isVisible());
        f.tab->detailTabs()->setCurrentIndex(detailPage);
        QCoreApplication::processEvents();

        const QRect area = f.tab->rect();
        for (QWidget *w : f.tab->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            const QRect r(w->mapTo(f.tab, QPoint(0, 0)), w->size());
            QVERIFY2(
                area.contains(r),
                qPrintable(
                    w->metaObject()->className() + QStringLiteral(" ") + w->objectName() +
                    QStringLiteral(" %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            if (auto *l = qobject_cast<QLabel *>(w)) {
                const QString what = QStringLiteral("label «%1»").arg(l->text());
                if (l->wordWrap())
                    QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(what));
                else
                    QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(what));
            }
        }
        QVERIFY(f.tab->heatMap()->width() >= 250 && f.tab->heatMap()->height() >= 250);

        ChannelStatsTable *t = f.tab->channelStats();
        if (detailPage == 0) {
            QVERIFY2(t->viewport()->height() >= t->rowViewportPosition(7) + t->rowHeight(7),
                     qPrintable(QStringLiteral("rows need %1, the table shows %2")
                                    .arg(t->rowViewportPosition(7) + t->rowHeight(7))
                                    .arg(t->viewport()->height())));
            for (int col = 0; col < t->columnCount(); ++col)
                for (int row = 0; row < t->rowCount(); ++row) {
                    // The style's margin on either side of a cell's text.
                    const int margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
                    const int needed =
                        t->fontMetrics().horizontalAdvance(t->item(row, col)->text()) + 2 * margin;
                    QVERIFY2(t->columnWidth(col) >= needed, qPrintable(QStringLiteral("column %1: %2 < %3")
                                                                           .arg(col)
                                                                           .arg(t->columnWidth(col))
                                                                           .arg(needed)));
                }
            QVERIFY(t->viewport()->width() >= t->columnViewportPosition(7) + t->columnWidth(7));
        }
    }

    // What assistive technology reads: every text with a number on the tab
    // (figures, pass line, status, window summary, problems) is read with
    // its number, not only its caption; the map's picture is described.
    void screenReaderReadsEveryNumber()
    {
        Fixture f(formatRecipe(RecipeSettings{150, 2, 0, 0.5, std::nullopt}));
        QVERIFY(f.showActive());
        f.feed({"0: 149.2 150.3 151.0 148.9", "1: 149.2 150.3 151.0 148.9"});
        f.tab->detailTabs()->setCurrentIndex(2); // FINESTRA: the window's figures
        MapScaleControls *c = f.tab->scaleControls();
        c->automaticBox()->setChecked(false);
        c->maxBox()->setText(QStringLiteral("100"));
        c->apply();
        QCoreApplication::processEvents();

        int numbers = 0;
        const QRegularExpression digit(QStringLiteral("\\d"));
        for (QLabel *l : f.tab->findChildren<QLabel *>()) {
            if (!l->isVisible() || !l->text().contains(digit))
                continue;
            ++numbers;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(l);
            QVERIFY(a);
            const QString read =
                a->text(QAccessible::Name) + QLatin1Char(' ') + a->text(QAccessible::Description);
            QVERIFY2(read.contains(l->text()),
                     qPrintable(QStringLiteral("«%1» read as «%2»").arg(l->text(), read)));
        }
        // The seven figures, both channels, the pass line, the banner's
        // detail and the window's summary at least.
        QVERIFY2(numbers >= 12, qPrintable(QString::number(numbers)));

        QLabel *mean = f.tab->figures()->valueLabel(PassFiguresPanel::Mean);
        QCOMPARE(QAccessible::queryAccessibleInterface(mean)->text(QAccessible::Name),
                 QStringLiteral("Media del passaggio: 149,85 gradi Celsius"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.tab->figures()->valueLabel(PassFiguresPanel::Max))
                     ->text(QAccessible::Name),
                 QStringLiteral("Massimo del passaggio: 151,0 gradi Celsius, TC 03"));
        for (int i = 0; i < PassFiguresPanel::FigureCount; ++i)
            QCOMPARE(f.tab->figures()->captionLabel(Figure(i))->buddy(),
                     f.tab->figures()->valueLabel(Figure(i)));

        // The banner is read whole, the window's figure with it.
        StatusBanner *banner = f.tab->recipeEditor()->statusBanner();
        QAccessibleInterface *b = QAccessible::queryAccessibleInterface(banner);
        QCOMPARE(b->text(QAccessible::Name), QStringLiteral("Stato della ricetta"));
        QCOMPARE(b->text(QAccessible::Description), banner->text());
        QVERIFY(banner->text().contains(QStringLiteral("finestra")));

        QVERIFY(!f.tab->channelStats()->accessibleName().isEmpty());
        QVERIFY(!c->minBox()->accessibleName().isEmpty());
        QVERIFY(!c->maxBox()->accessibleName().isEmpty());
        QVERIFY(f.tab->heatMap()->accessibleDescription().contains(QStringLiteral("151,0")));
    }

    // Read from a metre away: the key figures' digits and the banner's
    // capitals 28 px high at least, in the reading page's 800 × 600 layout.
    void keyFiguresAndLabelsAreLarge()
    {
        Fixture f(formatRecipe(RecipeSettings{150, 2, 60, std::nullopt, std::nullopt}));
        QVERIFY(f.showActive());
        f.feed({"0: 20 20 20"});
        // Heights of the glyphs as drawn, not the fonts' nominal sizes.
        for (Figure key : {PassFiguresPanel::Mean, PassFiguresPanel::Min, PassFiguresPanel::Max,
                           PassFiguresPanel::Range}) {
            QLabel *value = f.tab->figures()->valueLabel(key);
            const int digits = glyphHeight(value->font(), QStringLiteral("0123456789"));
            QVERIFY2(digits >= 28, qPrintable(QString::number(digits)));
            QVERIFY(value->width() >= value->fontMetrics().horizontalAdvance(QStringLiteral("-999,99")));
        }
        for (int i = 0; i < PassFiguresPanel::FigureCount; ++i)
            QVERIFY(glyphHeight(f.tab->figures()->captionLabel(Figure(i))->font(), QStringLiteral("EFHIT")) >=
                    9);
        StatusBanner *banner = f.tab->recipeEditor()->statusBanner();
        QVERIFY(banner->isVisible());
        QVERIFY(glyphHeight(banner->headlineLabel()->font(), QStringLiteral("EFHIT")) >= 28);
        // The headline is never cut: the longest word the banner can show fits.
        banner->setStatus(
            {RecipeState::Cooling, QStringLiteral("RAFFREDDAMENTO"), {}, QStringLiteral("RAFFREDDAMENTO")});
        QVERIFY2(banner->headlineLabel()->width() >= banner->headlineLabel()->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(banner->headlineLabel()->width())
                                .arg(banner->headlineLabel()->sizeHint().width())));
    }

    // Nothing a person is about to click moves: not the recipe's boxes nor
    // SALVA RICETTA as the status, the window's summary, a problem or the
    // saved note come and go, nor the map as its scale's problem does.
    void layoutDoesNotMove()
    {
        Fixture f;
        QVERIFY(f.showActive());
        f.tab->detailTabs()->setCurrentWidget(f.tab->recipeEditor());
        RecipeEditor *editor = f.tab->recipeEditor();
        const auto places = [&] {
            QList<QRect> r;
            for (RecipeField field : kRecipeFields)
                r << QRect(editor->box(field)->mapTo(f.tab, QPoint()), editor->box(field)->size());
            r << QRect(editor->saveButton()->mapTo(f.tab, QPoint()), editor->saveButton()->size());
            r << QRect(f.tab->heatMap()->mapTo(f.tab, QPoint()), f.tab->heatMap()->size());
            r << QRect(f.tab->openMapButton()->mapTo(f.tab, QPoint()), f.tab->openMapButton()->size());
            return r;
        };
        QCoreApplication::processEvents();
        const QList<QRect> before = places();

        // A refused figure: its problem shows under the boxes.
        RecipeBox *band = editor->box(RecipeField::Band);
        band->setFocus();
        QTRY_VERIFY(band->hasFocus());
        QTest::keyClicks(band, QStringLiteral("abc"));
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(editor->problemLabel()->isVisible());
        QCOMPARE(places(), before);
        band->setText(QStringLiteral("1"));
        editor->box(RecipeField::Setpoint)->setText(QStringLiteral("150"));
        editor->box(RecipeField::MaxRange)->setText(QStringLiteral("0,5"));
        QVERIFY(editor->save());
        QVERIFY(editor->savedLabel()->isVisible());
        QVERIFY(editor->problemLabel()->isHidden());
        QCOMPARE(places(), before);

        // The status, then a verdict with the window's summary.
        f.feed({"0: 20 20"});
        QCoreApplication::processEvents();
        QCOMPARE(places(), before);
        f.feed({"1: 149.5 150.6", "2: 149 151"});
        QCoreApplication::processEvents();
        QVERIFY(f.status().startsWith(QStringLiteral("NON CONFORME")));
        QVERIFY(!f.summary().isEmpty());
        QCOMPARE(places(), before);

        // Editing a box takes the saved note away, in place.
        QTest::keyClicks(editor->box(RecipeField::Hold), QStringLiteral("5"));
        QVERIFY(editor->savedLabel()->isHidden());
        QCOMPARE(places(), before);

        // The map's scale refused: the problem shows, the map keeps its size.
        MapScaleControls *c = f.tab->scaleControls();
        c->automaticBox()->setChecked(false);
        c->maxBox()->setText(QStringLiteral("100"));
        c->minBox()->setText(QStringLiteral("140"));
        QVERIFY(!c->apply());
        QVERIFY(c->problemLabel()->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(places(), before);
    }

    // The map in a window of its own: it shows what the tab's map shows, pass
    // by pass and with the tab's scale, resizes and goes full screen.
    void mapOpensInAWindowOfItsOwn()
    {
        Fixture f;
        QVERIFY(f.showActive());
        f.feed({"0: 150 151 152 153 154 155 156 157 158 159 160 161 162 163 164 165"});
        QTest::mouseClick(f.tab->openMapButton(), Qt::LeftButton);
        MapWindow *w = f.tab->mapWindow();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->isWindow());
        QVERIFY(sameMap(*w->map(), *f.tab->heatMap()));

        f.feed({"1: 150 151 152 153 154 155 156 157 158 159 160 161 162 163 164 E"});
        QVERIFY(sameMap(*w->map(), *f.tab->heatMap()));
        QCOMPARE(w->map()->scene().markers.size(), std::size_t(15));
        MapScaleControls *c = f.tab->scaleControls();
        c->automaticBox()->setChecked(false);
        c->minBox()->setText(QStringLiteral("140"));
        c->maxBox()->setText(QStringLiteral("170"));
        QVERIFY(c->apply());
        QCOMPARE(w->map()->scene().low, 140.0);
        QVERIFY(sameMap(*w->map(), *f.tab->heatMap()));
        f.tab->startSession(1000);
        QVERIFY(sameMap(*w->map(), *f.tab->heatMap()));

        // Resizable, and its labels grow with it.
        const int smallFont = heatMapLayout(f.tab->heatMap()->size()).font.pixelSize();
        w->resize(1100, 1000);
        QTRY_COMPARE(w->size(), QSize(1100, 1000));
        QTRY_VERIFY(w->map()->width() > f.tab->heatMap()->width() * 2);
        QVERIFY(heatMapLayout(w->map()->size()).font.pixelSize() > smallFont);

        QCOMPARE(w->fullScreenButton()->text(), QStringLiteral("SCHERMO INTERO"));
        w->fullScreenButton()->click();
        QTRY_VERIFY(w->isFullScreen());
        QTRY_COMPARE(w->fullScreenButton()->text(), QStringLiteral("ESCI DA SCHERMO INTERO"));
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!w->isFullScreen());

        // Asked again, the same window comes forward; closed, a new one.
        f.tab->openMapWindow();
        QCOMPARE(f.tab->mapWindow(), w);
        w->close();
        QTRY_VERIFY(!f.tab->mapWindow());
    }
};

QTEST_MAIN(TestUniformityTab)
#include "test_uniformity_tab.moc"
