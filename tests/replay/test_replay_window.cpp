// A recording opened from the main window: APRI REGISTRAZIONE, every view of
// the reading page fed the replayed row, the recording commands off and no
// file written, FINE LETTURA back to the main panel; a damaged recording and
// a file that is not one; CONFRONTA; ANDAMENTO fed by a live session too.
#include "../app/AppTestSupport.h"
#include "RecordingReporter.h"
#include "ReplayFixture.h"
#include "TempProgramFolder.h"
#include "analysis/RecipeFile.h"
#include "app/MainWindowReplay.h"
#include "app/MainWindowSession.h"
#include "app/ReadingTabs.h"
#include "app/ReplayReport.h"
#include "app/StatusInfoBar.h"
#include "app/frmMain.h"
#include "files/UseLanguage.h"
#include "recipe/RecipeBox.h"
#include "recipe/RecipeEditor.h"
#include "replay/view/ComparePanel.h"
#include "replay/view/ReplayBar.h"
#include "replay/view/ReplaySession.h"
#include "report/ReportRun.h"
#include "trend/view/TrendChart.h"
#include "trend/view/TrendPanel.h"
#include "trend/view/TrendReadout.h"
#include "ui/Frame3D.h"
#include "uniformity/UniformityTab.h"
#include "views/GraphPanel.h"
#include "views/MapPanel.h"
#include "views/ReadingDisplayText.h"
#include "views/ReadingPage.h"
#include "views/SinglePanel.h"
#include "views/TablePanel.h"
#include "views/TrendTab.h"
#include "views/graph/Graph.h"

#include <QDialog>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {
// Channel c of row i of plainRows, as recorded.
QString cellText(int channel, int row)
{
    return QString::fromLatin1(readingCell(200 + 10 * channel + row));
}

struct Window
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    std::unique_ptr<frmMain> w;
    MainWindowSession *session = nullptr;
    QStringList asked; // the folders the chooser was opened in
    QStringList answers;

    Window()
    {
        QDir().mkpath(tmp.path(QStringLiteral("dati/logfiles")));
        tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA());
        w = std::make_unique<frmMain>(tmp.folder, &reporter);
        session = new MainWindowSession(*w);
        session->replay()->setFileChooser([this](const QString &folder, const QString &) {
            asked << folder;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        w->show();
    }
    MainWindowReplay *replay() const { return session->replay(); }
    ReadingPage *page() const { return session->readingPage(); }
    QString logfile(const QString &name) const { return tmp.path(QStringLiteral("dati/logfiles/") + name); }
    QStringList logfiles() const
    {
        return QDir(logfile(QString())).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }
    void open(const QString &name)
    {
        answers << logfile(name);
        QTest::mouseClick(w->cmdApriRegistrazione(), Qt::LeftButton);
    }
    void selectTab(int index) { page()->tabLeggiTC()->setCurrentIndex(index); }
};

// The views show channel ch of row `row` of plainRows.
void checkViewsShowRow(Window &x, int row)
{
    ReadingPage *page = x.page();
    x.selectTab(TabTabella);
    for (int ch : {1, 8, 9, 15}) {
        const int grid = ch <= 8 ? 0 : 1;
        const int k = ch <= 8 ? ch : ch - 8;
        QCOMPARE(page->picPanelTabella()->flexTabellaLeggiTC(grid)->item(k, 1)->text(),
                 cellText(ch, row) + QLatin1Char(' '));
    }
    QCOMPARE(page->picPanelTabella()->flexTabellaLeggiTC(1)->item(8, 1)->text(), QStringLiteral("OFF "));

    x.selectTab(TabSingolo);
    const SingleViewTexts single = singleViewTexts(cellText(1, row));
    QCOMPARE(page->picPanelSingolo()->fra3DTCSingolaTemp(0)->caption(), single.digits);
    QCOMPARE(page->picPanelSingolo()->fra3DTCSingolaTemp(1)->caption(), single.sign);

    x.selectTab(TabMappa);
    // FORNO_A places channel 1 at 1 and channel 12 at 40.
    QCOMPARE(page->picPanelMappa()->lblTCMappa(0)->text(), mapCaption(1, cellText(1, row)));
    QCOMPARE(page->picPanelMappa()->lblTCMappa(39)->text(), mapCaption(12, cellText(12, row)));

    x.selectTab(TabGrafico);
    const Graph *gr = page->Gr();
    const int last = gr->DivX();
    QCOMPARE(gr->points().point(1, last), readingNumber(cellText(1, row)));
    // The point before the last holds the last good value (the row's own here),
    // the one before it the row before.
    QCOMPARE(gr->points().point(1, last - 1), readingNumber(cellText(1, row)));
    if (row >= 1)
        QCOMPARE(gr->points().point(1, last - 2), readingNumber(cellText(1, row - 1)));

    // UNIFORMITÀ judges every row up to the one shown, however the replay got
    // there (forward, a jump, back in time), not only the rows the page shows.
    QCOMPARE(page->tabLeggiTC()->tabText(TabUniformita), QStringLiteral("UNIFORMIT\u00C0"));
    x.selectTab(TabUniformita);
    QCOMPARE(x.session->tabs()->uniformity()->monitor().analysis().rows(), qint64(row + 1));
    // Channels 1..15 read (200 + 10 c + row) tenths: their mean is 28.0 + row / 10 °C.
    QVERIFY(qAbs(x.session->tabs()->uniformity()->lastFigures().mean - (280 + row) / 10.0) < 1e-9);

    x.selectTab(page->tabLeggiTC()->count() - 1);
    const TrendSeries &series = x.replay()->trendTab()->panel()->series();
    QCOMPARE(series.size(), row + 1);
}
} // namespace

class ReplayWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // The program runs with the Italian locale as default (decimal comma).
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void replayThroughEveryView();
    void damagedRecording();
    void notARecording_data();
    void notARecording();
    void compareWithReference();
    void reportFromTheWindow();
    void reportKeepsTheOperatorsFiles();
    void englishSuggestsEnglishFileNames();
    void trendFollowsLiveSession();
};

void ReplayWindowTest::replayThroughEveryView()
{
    Window x;
    const QByteArray bytes = plainRecording(30);
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/prova.csv"), bytes));
    const QStringList before = x.logfiles();
    const QString livePeriod = x.w->stbInfo()->panelText(4);
    QCOMPARE(livePeriod, QStringLiteral("1 [sec]"));

    x.open(QStringLiteral("prova.csv"));
    QCOMPARE(x.asked, QStringList{x.tmp.folder.logfiles()});
    QVERIFY(x.reporter.texts.isEmpty());
    QVERIFY(x.replay()->active());
    QCOMPARE(x.w->currentPage(), frmMain::Page::LeggiTC);
    QCOMPARE(x.w->currentCommandPanel(), int(frmMain::PanelReading));
    QVERIFY(!x.w->cmdStartRec()->isEnabled());
    QVERIFY(!x.w->cmdStopRec()->isEnabled());
    QVERIFY(x.w->cmdFineLettura()->isEnabled());
    QVERIFY(x.replay()->bar()->isVisible());
    QCOMPARE(x.page()->tabLeggiTC()->tabText(x.page()->tabLeggiTC()->count() - 1),
             QStringLiteral("ANDAMENTO"));
    QVERIFY(x.page()->mapTabAvailable()); // the recording's configuration is in the folder
    // The status bar says what the recording was made with.
    QCOMPARE(x.w->stbInfo()->panelText(2), QStringLiteral("FORNO_A"));
    QCOMPARE(x.w->stbInfo()->panelText(4), QStringLiteral("0,5 [sec]"));
    checkViewsShowRow(x, 0);

    // ANDAMENTO's readout fits inside its tab, none of its labels squeezed below
    // what its widest value needs (the B − A column is the rightmost).
    x.selectTab(x.page()->tabLeggiTC()->count() - 1);
    QWidget *readout = x.replay()->trendTab()->panel()->readout();
    QWidget *tabPage = x.page()->tabLeggiTC()->currentWidget();
    QVERIFY2(readout->mapTo(tabPage, QPoint(readout->width(), 0)).x() <= tabPage->width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(readout->mapTo(tabPage, QPoint(readout->width(), 0)).x())
                            .arg(tabPage->width())));
    for (const QLabel *label : readout->findChildren<QLabel *>())
        QVERIFY2(label->width() >= label->minimumWidth(), qPrintable(label->text()));

    // Seeking with the bar's slider, then each view chosen while paused.
    x.replay()->bar()->slider()->setValue(17);
    checkViewsShowRow(x, 17);
    // GRAFICO (the last view checked) labels its axis with the rows' times:
    // row 17 at 0,5 s is 8,5 s, twelve rows back 2,5 s.
    QCOMPARE(x.page()->Picture1()->lblScaleX(6)->text(), QStringLiteral("8,50 s"));
    QCOMPARE(x.page()->Picture1()->lblScaleX(0)->text(), QStringLiteral("2,50 s"));
    x.replay()->bar()->slider()->setValue(4); // back in time
    checkViewsShowRow(x, 4);

    // Played as fast as possible to the end, on the view on show.
    x.selectTab(TabTabella);
    x.replay()->replay()->controller()->setSpeed(ReplaySpeed::Fastest);
    QTest::mouseClick(x.replay()->bar()->playButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(x.replay()->replay()->controller()->atEnd(), 5000);
    checkViewsShowRow(x, 29);

    // Nothing written beside the recording, the recording unchanged.
    QCOMPARE(x.logfiles(), before);
    QCOMPARE(x.tmp.read(QStringLiteral("dati/logfiles/prova.csv")), bytes);

    QTest::mouseClick(x.w->cmdFineLettura(), Qt::LeftButton);
    QVERIFY(!x.replay()->active());
    QCOMPARE(x.w->currentPage(), frmMain::Page::None);
    QCOMPARE(x.w->currentCommandPanel(), int(frmMain::PanelMain));
    QVERIFY(!x.replay()->bar()->isVisible());
    QCOMPARE(x.w->state().Settings.Cfg.Name, kNoCfgName); // the configuration in force is back
    QCOMPARE(x.w->stbInfo()->panelText(2), kNoCfgName);
    QCOMPARE(x.w->stbInfo()->panelText(4), livePeriod);
    QCOMPARE(x.replay()->trendTab()->panel()->series().size(), 0);
    QVERIFY(x.reporter.texts.isEmpty());
}

void ReplayWindowTest::damagedRecording()
{
    Window x;
    // Header lines 1..8, rows 0..5 on lines 9..14, a damaged line 15, rows 6.. after it.
    QList<QByteArray> rows = plainRows(10);
    rows.insert(6, QByteArray("12,abc,def\r\n"));
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/rotta.csv"), joined(headerLines() + rows)));

    x.open(QStringLiteral("rotta.csv"));
    QCOMPARE(x.reporter.texts.size(), 1);
    QVERIFY2(x.reporter.texts[0].startsWith(QStringLiteral("Riga 15: ")), qPrintable(x.reporter.texts[0]));
    QVERIFY(x.replay()->active());
    // The rows before the damaged line are replayed.
    x.replay()->bar()->slider()->setValue(5);
    checkViewsShowRow(x, 5);
    QCOMPARE(x.replay()->replay()->controller()->rowCount(), 10);
}

void ReplayWindowTest::notARecording_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("file vuoto");
    QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QStringLiteral("DATA");
}

void ReplayWindowTest::notARecording()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Window x;
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/altro.csv"), bytes));
    x.open(QStringLiteral("altro.csv"));
    QCOMPARE(x.reporter.texts.size(), 1);
    QVERIFY2(
        x.reporter.texts[0].startsWith(QStringLiteral("Il file altro.csv non \u00E8 una registrazione: ")),
        qPrintable(x.reporter.texts[0]));
    QVERIFY2(x.reporter.texts[0].contains(reason), qPrintable(x.reporter.texts[0]));
    QVERIFY(!x.replay()->active());
    QCOMPARE(x.w->currentPage(), frmMain::Page::None);
    QCOMPARE(x.w->currentCommandPanel(), int(frmMain::PanelMain));

    // Cancelling the dialog does nothing at all.
    QTest::mouseClick(x.w->cmdApriRegistrazione(), Qt::LeftButton);
    QCOMPARE(x.reporter.texts.size(), 1);
    QVERIFY(!x.replay()->active());
}

void ReplayWindowTest::compareWithReference()
{
    Window x;
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/prova.csv"), plainRecording(8)));
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/rif.csv"), plainRecording(6, 1000)));
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/vuoto.csv"), QByteArray()));
    x.open(QStringLiteral("prova.csv"));

    x.answers << x.logfile(QStringLiteral("vuoto.csv"));
    QTest::mouseClick(x.w->cmdConfronta(), Qt::LeftButton);
    QCOMPARE(x.reporter.texts.size(), 1);
    QVERIFY(!x.replay()->compareWindow()->isVisible());

    x.answers << x.logfile(QStringLiteral("rif.csv"));
    QTest::mouseClick(x.w->cmdConfronta(), Qt::LeftButton);
    QCOMPARE(x.asked.size(), 3);
    QCOMPARE(x.asked.last(), x.tmp.folder.logfiles());
    QVERIFY(x.replay()->replay()->hasReference());
    QVERIFY(x.replay()->trendTab()->panel()->hasReference());
    QCOMPARE(x.replay()->trendTab()->panel()->reference().size(), 6);
    QCOMPARE(x.page()->tabLeggiTC()->currentWidget(), x.replay()->trendTab());
    QVERIFY(x.replay()->compareWindow()->isVisible());
    QVERIFY(x.replay()->trendTab()->referenceLabel()->text().contains(QStringLiteral("rif.csv")));

    // The readout, with the reference's two columns, still fits inside its
    // tab, none of its labels squeezed below what its widest value needs.
    TrendReadout *readout = x.replay()->trendTab()->panel()->readout();
    QWidget *tabPage = x.page()->tabLeggiTC()->currentWidget();
    QCoreApplication::processEvents(); // the layouts take in the two columns
    QVERIFY(readout->valueLabel(1, TrendReadout::Reference)->isVisible());
    const int right = readout->mapTo(tabPage, QPoint(readout->width(), 0)).x();
    QVERIFY2(right <= tabPage->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(right).arg(tabPage->width())));
    for (const QLabel *label : readout->findChildren<QLabel *>())
        QVERIFY2(label->width() >= label->minimumWidth(), qPrintable(label->text()));
    // At 2 s of the recording (its row 4) the reference (aligned on the
    // starts) reads its row 2: channel 1 at 21,4 against 21,2 °C.
    x.replay()->bar()->slider()->setValue(7);
    TrendChart *chart = x.replay()->trendTab()->panel()->chart();
    const QPointF at(chart->viewport().xOf(2.0), chart->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &move);
    QCOMPARE(readout->timeLabel(TrendReadout::Cursor)->text(), QStringLiteral("0:00:02"));
    QCOMPARE(readout->valueLabel(1, TrendReadout::Cursor)->text(), QStringLiteral("21,4"));
    QCOMPARE(readout->valueLabel(1, TrendReadout::Reference)->text(), QStringLiteral("21,2"));
    QCOMPARE(readout->valueLabel(1, TrendReadout::CursorMinusReference)->text(), QStringLiteral("+0,2"));

    // FINE LETTURA takes the comparison away with the replay.
    QTest::mouseClick(x.w->cmdFineLettura(), Qt::LeftButton);
    QVERIFY(!x.replay()->compareWindow()->isVisible());
    QVERIFY(!x.replay()->trendTab()->panel()->hasReference());
    QVERIFY(!x.replay()->trendTab()->panel()->readout()->isReferenceShown());
}

// RAPPORTO makes the PDF and, beside it, the JSON that calorvue-report prints
// for the same recording, recipe and reference: the same bytes, so the same
// numbers.
void ReplayWindowTest::reportFromTheWindow()
{
    Window x;
    const QByteArray recording = plainRecording(40);
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/prova.csv"), recording));
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/rif.csv"), plainRecording(30, 1000)));
    analysis::RecipeSettings recipe;
    recipe.setpoint = 300;
    recipe.band = 100;
    recipe.hold = 5;
    recipe.maxRange = 500;
    recipe.max3Sigma = 1; // the rows spread over 150 °C: fails
    QString error;
    QVERIFY2(analysis::saveRecipe(x.tmp.folder, recipe, &error), qPrintable(error));
    x.session->tabs()->uniformity()->loadRecipe(); // as read at start-up
    x.open(QStringLiteral("prova.csv"));
    QVERIFY(x.w->cmdConfronta()->isVisible());
    QVERIFY(x.w->cmdRapporto()->isVisible());
    x.answers << x.logfile(QStringLiteral("rif.csv"));
    QTest::mouseClick(x.w->cmdConfronta(), Qt::LeftButton);
    QVERIFY(x.replay()->replay()->hasReference());

    QStringList suggested;
    x.replay()->setSaveChooser([&](const QString &s, const QString &) {
        suggested << s;
        return x.tmp.path(QStringLiteral("rapporto")); // no suffix: .pdf is added
    });
    QTest::mouseClick(x.w->cmdRapporto(), Qt::LeftButton);
    QCOMPARE(suggested, QStringList{x.logfile(QStringLiteral("prova-rapporto.pdf"))});
    QVERIFY2(x.reporter.texts.isEmpty(), qPrintable(x.reporter.texts.join(QLatin1Char('\n'))));

    QFile pdf(x.tmp.path(QStringLiteral("rapporto.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QFile json(x.tmp.path(QStringLiteral("rapporto.json")));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QByteArray windowJson = json.readAll();

    QByteArray cliJson;
    QString cliErr;
    const int status = report::runReport(
        {QStringLiteral("--setpoint"), QStringLiteral("300"), QStringLiteral("--band"), QStringLiteral("100"),
         QStringLiteral("--hold"), QStringLiteral("5"), QStringLiteral("--max-range"), QStringLiteral("500"),
         QStringLiteral("--max-3sigma"), QStringLiteral("1"), QStringLiteral("--reference"),
         x.logfile(QStringLiteral("rif.csv")), x.logfile(QStringLiteral("prova.csv"))},
        [&](const QByteArray &b) { cliJson += b; }, [&](const QString &e) { cliErr += e; });
    QCOMPARE(status, int(report::ExitVerdictFail));
    QVERIFY(!windowJson.isEmpty());
    QCOMPARE(windowJson, cliJson);

    const QString bar = x.w->messageBar()->caption();
    QVERIFY2(bar.contains(QStringLiteral("rapporto.pdf")) && bar.contains(QStringLiteral("rapporto.json")) &&
                 bar.contains(QStringLiteral("NON CONFORME")),
             qPrintable(bar));
    // Opening and reporting never touch the recording.
    QFile original(x.logfile(QStringLiteral("prova.csv")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), recording);

    // A recipe saved on UNIFORMITÀ during the replay: the next report judges by it.
    RecipeEditor *editor = x.session->tabs()->uniformity()->recipeEditor();
    editor->box(analysis::RecipeField::Max3Sigma)->setText(QStringLiteral("200"));
    QVERIFY(editor->save());
    x.replay()->setConfirmer([](const QString &) { return true; });
    QTest::mouseClick(x.w->cmdRapporto(), Qt::LeftButton);
    QVERIFY2(x.reporter.texts.isEmpty(), qPrintable(x.reporter.texts.join(QLatin1Char('\n'))));
    cliJson.clear();
    QCOMPARE(report::runReport(
                 {QStringLiteral("--setpoint"), QStringLiteral("300"), QStringLiteral("--band"),
                  QStringLiteral("100"), QStringLiteral("--hold"), QStringLiteral("5"),
                  QStringLiteral("--max-range"), QStringLiteral("500"), QStringLiteral("--max-3sigma"),
                  QStringLiteral("200"), QStringLiteral("--reference"), x.logfile(QStringLiteral("rif.csv")),
                  x.logfile(QStringLiteral("prova.csv"))},
                 [&](const QByteArray &b) { cliJson += b; }, [](const QString &) {}),
             int(report::ExitVerdictFail)); // still out of band for the hold
    QVERIFY(cliJson != windowJson);
    QCOMPARE(x.tmp.read(QStringLiteral("rapporto.json")), cliJson);

    // FINE LETTURA takes the replay's commands away.
    QTest::mouseClick(x.w->cmdFineLettura(), Qt::LeftButton);
    QVERIFY(!x.w->cmdConfronta()->isVisible());
    QVERIFY(!x.w->cmdRapporto()->isVisible());
}

// A report replaces existing files only when the operator says so, and a
// place it cannot write to is said in the error box.
void ReplayWindowTest::reportKeepsTheOperatorsFiles()
{
    Window x;
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/prova.csv"), plainRecording(10)));
    QVERIFY(x.tmp.write(QStringLiteral("vecchio.json"), "{\"mio\": 1}"));
    x.open(QStringLiteral("prova.csv"));
    QString answer = x.tmp.path(QStringLiteral("vecchio.pdf"));
    x.replay()->setSaveChooser([&](const QString &, const QString &) { return answer; });
    QStringList questions;
    bool yes = false;
    x.replay()->setConfirmer([&](const QString &q) {
        questions << q;
        return yes;
    });

    QTest::mouseClick(x.w->cmdRapporto(), Qt::LeftButton);
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0], QStringLiteral("Il file vecchio.json esiste gi\u00E0.\nSostituirlo?"));
    QVERIFY(!QFile::exists(answer));
    QFile kept(x.tmp.path(QStringLiteral("vecchio.json")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("{\"mio\": 1}"));
    kept.close();

    yes = true;
    QTest::mouseClick(x.w->cmdRapporto(), Qt::LeftButton);
    QCOMPARE(questions.size(), 2);
    QVERIFY(QFile::exists(answer));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(kept.readAll()).object().value(QStringLiteral("file")).toString(),
             QStringLiteral("prova.csv"));
    QVERIFY(x.reporter.texts.isEmpty());
    // Both there now: both named.
    QTest::mouseClick(x.w->cmdRapporto(), Qt::LeftButton);
    QCOMPARE(questions.size(), 3);
    QCOMPARE(questions[2],
             QStringLiteral("I file vecchio.pdf e vecchio.json esistono gi\u00E0.\nSostituirli?"));

    // A folder that is not there: the error box names the files.
    answer = x.tmp.path(QStringLiteral("manca/r.pdf"));
    QTest::mouseClick(x.w->cmdRapporto(), Qt::LeftButton);
    QCOMPARE(x.reporter.texts.size(), 1);
    QVERIFY2(x.reporter.texts[0].startsWith(QStringLiteral("Rapporto: r.pdf: ")) &&
                 x.reporter.texts[0].contains(QStringLiteral("r.json: ")),
             qPrintable(x.reporter.texts[0]));

    // A report that would land on the file being read is refused before any
    // question: here a recording named .json, its PDF chosen beside it.
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/misura.json"), plainRecording(6)));
    x.answers << x.logfile(QStringLiteral("misura.json"));
    x.replay()->openRecording(); // another recording opened in place of the one in replay
    QVERIFY(x.replay()->active());
    answer = x.logfile(QStringLiteral("misura.pdf"));
    QTest::mouseClick(x.w->cmdRapporto(), Qt::LeftButton);
    QCOMPARE(questions.size(), 3);
    QCOMPARE(x.reporter.texts.size(), 2);
    QCOMPARE(x.reporter.texts[1],
             QStringLiteral("Rapporto: misura.json: \u00E8 un file da leggere, non viene sovrascritto"));
    QCOMPARE(x.tmp.read(QStringLiteral("dati/logfiles/misura.json")), plainRecording(6));
    QVERIFY(!QFile::exists(answer));
    // Any other suffix gets ".pdf", so the JSON has a name of its own.
    answer = x.tmp.path(QStringLiteral("r2.json"));
    QTest::mouseClick(x.w->cmdRapporto(), Qt::LeftButton);
    QVERIFY(QFile::exists(x.tmp.path(QStringLiteral("r2.json.pdf"))));
    QVERIFY(QFile::exists(x.tmp.path(QStringLiteral("r2.json.json"))));
    QVERIFY(!QFile::exists(answer));

    // The JSON takes the PDF's name with its own suffix.
    QCOMPARE(reportJsonPath(QStringLiteral("a/b.c.PDF")), QStringLiteral("a/b.c.json"));
    QCOMPARE(reportJsonPath(QStringLiteral("a/b")), QStringLiteral("a/b.json"));
}

// The names the window suggests for what it saves follow the language; the
// recording's own name is kept.
void ReplayWindowTest::englishSuggestsEnglishFileNames()
{
    QVERIFY(installLanguage(*QCoreApplication::instance(), Language::English));
    const auto italianAgain = qScopeGuard([] {
        installLanguage(*QCoreApplication::instance(), Language::Italian);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    });
    Window x;
    QVERIFY(x.tmp.write(QStringLiteral("dati/logfiles/prova.csv"), plainRecording(20)));
    x.open(QStringLiteral("prova.csv"));
    QStringList suggested;
    x.replay()->setSaveChooser([&](const QString &s, const QString &) {
        suggested << s;
        return QString(); // cancelled: nothing is written
    });
    QTest::mouseClick(x.w->cmdRapporto(), Qt::LeftButton);
    QCOMPARE(suggested, QStringList{x.logfile(QStringLiteral("prova-report.pdf"))});
    QVERIFY(!QFileInfo::exists(x.logfile(QStringLiteral("prova-report.pdf"))));
}

void ReplayWindowTest::trendFollowsLiveSession()
{
    Window x;
    x.w->state().Settings.Cfg.Name = QStringLiteral("FORNO_A");
    x.w->state().Settings.Cfg.InUse.fill(false);
    x.w->state().Settings.Cfg.InUse[3] = true;
    ReadingSink &live = *x.session->tabs()->trend(); // as the live cycle hands it the passes
    live.sessionStarted(500);
    TrendPanel *panel = x.replay()->trendTab()->panel();
    QVERIFY(panel->isChannelShown(3));
    QVERIFY(!panel->isChannelShown(4));
    PassRecord pass;
    for (int i = 0; i < 3; ++i) {
        pass.DueOffsetMs = 500 * i;
        pass.Complete = true;
        live.passEnded(pass);
    }
    QCOMPARE(panel->series().size(), 3);
    live.sessionStarted(500); // a new session starts the chart again
    QCOMPARE(panel->series().size(), 0);
}

QTEST_MAIN(ReplayWindowTest)
#include "test_replay_window.moc"
