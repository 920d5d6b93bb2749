// The main window against termodisco-sim over a pseudo terminal: the whole
// road of a reading, from LEGGI TC to the CSV row and the views.
#include "RecordingReporter.h"
#include "ResultCompare.h"
#include "SimProcess.h"
#include "TempProgramFolder.h"
#include "acquisition/CommError.h"
#include "analysis/RecipeFile.h"
#include "analysis/RecordingReader.h"
#include "analysis/RowFigures.h"
#include "analysis/UniformityAnalysis.h"
#include "app/MainWindowReplay.h"
#include "app/MainWindowSession.h"
#include "app/ReadingTabs.h"
#include "app/frmMain.h"
#include "archive/Archive.h"
#include "archive/ArchiveRuns.h"
#include "archive/RunOffsets.h"
#include "core/SessionMessages.h"
#include "files/OffsetFileWriter.h"
#include "recipe/RecipeEditor.h"
#include "replay/ReplayController.h"
#include "replay/view/ReplaySession.h"
#include "report/ReportRun.h"
#include "session/SessionControl.h"
#include "ui/Frame3D.h"
#include "uniformity/ChannelStatsTable.h"
#include "uniformity/PassFiguresPanel.h"
#include "uniformity/UniformityTab.h"
#include "uniformity/UniformityText.h"
#include "views/MapPanel.h"
#include "views/ReadingPage.h"
#include "views/RecordingLine.h"
#include "views/TablePanel.h"
#include "views/TrendTab.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace calorvue;
using namespace calorvue::test;

namespace {

// FORNO_A: twelve thermocouples placed on the map.
const QByteArray kFornoA =
    "TC_TYPE=K\r\nTC_COUNT=12\r\n01=1\r\n02=2\r\n03=3\r\n04=5\r\n05=7\r\n06=9\r\n"
    "07=12\r\n08=14\r\n09=16\r\n10=21\r\n11=25\r\n12=40\r\n13=0\r\n14=0\r\n15=0\r\n16=38\r\n";

// A program folder with its files, the window and its session wiring.
struct WindowRig
{
    TempProgramFolder folder;
    RecordingReporter reporter;
    std::unique_ptr<frmMain> window;
    MainWindowSession *session = nullptr;

    void writeFiles(int samplingIndex, bool offsets = true)
    {
        folder.write(QStringLiteral("dati/configs/FORNO_A.cfg"), kFornoA);
        if (offsets)
            folder.writeZeroOffsets();
        folder.write(QStringLiteral("calorvue.par"), QByteArray("FORNO_A\0OPER1\0Forno 3\0", 22) +
                                                         QByteArray::number(samplingIndex) +
                                                         QByteArray("\0"
                                                                    "1\0\r\n",
                                                                    5));
    }
    void open()
    {
        window = std::make_unique<frmMain>(folder.folder, &reporter);
        session = new MainWindowSession(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    bool idle() const
    {
        return !session->session().sessionActive() && window->commandPanel(frmMain::PanelMain)->isVisible();
    }
    QString bar() const { return window->messageBar()->caption(); }
    QStringList csvLines() const
    {
        const QStringList files = QDir(folder.path(QStringLiteral("dati/logfiles"))).entryList(QDir::Files);
        if (files.size() != 1)
            return {QStringLiteral("recordings: ") + files.join(QLatin1Char(','))};
        QStringList lines = QString::fromLatin1(folder.read(QStringLiteral("dati/logfiles/") + files.first()))
                                .split(QStringLiteral("\r\n"));
        lines.removeLast(); // after the last CR LF
        return lines;
    }
};

// Runs each step after the pass of its number has ended (outside the sink's
// call, as a click would come).
struct PassSteps final : ReadingSink
{
    QObject *context;
    std::map<int, std::function<void()>> steps;
    int passes = 0;

    explicit PassSteps(QObject *c) : context(c) {}
    void at(int pass, std::function<void()> step) { steps[pass] = std::move(step); }
    void passEnded(const PassRecord &) override
    {
        const auto it = steps.find(++passes);
        if (it != steps.end())
            QTimer::singleShot(0, context, it->second);
    }
};

// Starts the recording when the session's first pass has ended and kills the
// instrument once `rows` passes were recorded (at once when none is wanted).
struct KillAfterRows final : ReadingSink
{
    frmMain &window;
    int rows;
    std::function<void()> kill;
    int passes = 0;
    int recorded = 0;
    bool killed = false;

    KillAfterRows(frmMain &w, int r, std::function<void()> k) : window(w), rows(r), kill(std::move(k)) {}

    void passEnded(const PassRecord &) override
    {
        if (killed)
            return;
        if (++passes == 1)
            window.cmdStartRec()->click();
        else if (window.state().Session.IsRecording)
            ++recorded;
        if (recorded == rows) {
            killed = true;
            // After this pass's row is on disk.
            QTimer::singleShot(0, window.window(), kill);
        }
    }
};

// Watches the UNIFORMITÀ tab as the last sink of the session: it starts the
// recording while the first pass is read (so that the recording holds every
// pass the tab took) and, after each pass recorded, keeps what the tab and
// the recording line show.
struct TabWatcher final : ReadingSink
{
    frmMain &window;
    ReadingPage &page;
    UniformityTab &uniformity;
    bool startAsked = false;
    int passesRecorded = 0;
    analysis::AnalysisResult result;
    QString meanText, statusText, summaryText, lineText;
    bool lineInHeader = true, tabsFit = true;
    QStringList channelTexts, statuses;

    TabWatcher(frmMain &w, ReadingPage &p, UniformityTab &u) : window(w), page(p), uniformity(u) {}

    void channelRead(const ChannelOutcome &) override
    {
        if (startAsked)
            return;
        startAsked = true;
        // As a click while the cycle waits for the second board's answer.
        window.cmdStartRec()->click();
    }
    void passEnded(const PassRecord &) override
    {
        if (!window.state().Session.IsRecording)
            return;
        ++passesRecorded;
        UniformityTab *tab = &uniformity;
        result = tab->monitor().analysis().result();
        meanText = tab->figures()->valueLabel(PassFiguresPanel::Mean)->text();
        statusText = tab->recipeEditor()->statusBanner()->text();
        summaryText = tab->recipeEditor()->summaryLabel()->text();
        const QString word = statusText.section(QLatin1Char(' '), 0, 0);
        if (statuses.isEmpty() || statuses.last() != word)
            statuses << word;
        channelTexts.clear();
        for (int ch = 1; ch <= kChannelCount; ++ch)
            for (auto column : {ChannelStatsTable::Min, ChannelStatsTable::Max, ChannelStatsTable::Mean})
                channelTexts << tab->channelStats()->cellText(ch, column);
        lineText = page.lblRegistrazione()->isVisible() ? page.lblRegistrazione()->text() : QString();
        // The line stands in the page's header, wide enough for its text and
        // clear of the caption; the six tabs keep the whole tab bar.
        const QWidget *line = page.lblRegistrazione();
        const Frame3D *header = window.leggiTCHeader();
        const int captionRight =
            (header->width() + header->fontMetrics().horizontalAdvance(header->caption())) / 2;
        const QRect lineRect(line->mapTo(header, QPoint()), line->size());
        lineInHeader = lineInHeader && line->isVisible() && header->rect().contains(lineRect) &&
                       lineRect.left() > captionRight && line->width() >= line->sizeHint().width();
        const QTabBar *bar = page.tabLeggiTC()->tabBar();
        tabsFit =
            tabsFit && bar->tabRect(bar->count() - 1).right() < bar->width() && bar->tabRect(0).left() >= 0;
    }
};

} // namespace

class TestE2eWindow : public QObject
{
    Q_OBJECT
private slots:
    void wholeSessionWithRecordingShowsEveryViewAndWritesTheCsv()
    {
        WindowRig rig;
        rig.writeFiles(1); // 0,5 s
        // Offsets the archive must keep with the run as the file wrote them.
        ChannelTable<double> offsets;
        for (int c = 1; c <= kChannelCount; ++c)
            offsets[c] = c % 2 ? 0.3 : -0.15;
        QVERIFY(rig.folder.write(QStringLiteral("dati/offset.tcr"), offsetFileText(offsets)));
        SimProcess sim;
        QVERIFY(sim.start(rig.folder.folder.path()));
        rig.open();
        QCOMPARE(rig.window->state().Settings.Cfg.TcCount, qint16(12));

        ReadingPage *page = rig.session->readingPage();
        QStringList barDuringSession;
        QString tableText, mapText;
        bool stopEnabledWhileRecording = false, fineEnabledWhileRecording = true;
        // Everything during the session runs nested in the cycle's waits, driven
        // by the passes read (a loaded machine reads late, never out of order):
        // recording from the third pass, the map looked at after two recorded
        // passes, the recording stopped after four, the reading after five.
        PassSteps steps(rig.window.get());
        steps.at(2, [&] {
            barDuringSession << rig.bar();
            tableText = page->picPanelTabella()->flexTabellaLeggiTC(0)->item(1, 1)->text();
            rig.window->cmdStartRec()->click();
            barDuringSession << rig.bar();
            stopEnabledWhileRecording = rig.window->cmdStopRec()->isEnabled();
            fineEnabledWhileRecording = rig.window->cmdFineLettura()->isEnabled();
            page->tabLeggiTC()->setCurrentIndex(TabMappa);
        });
        steps.at(4, [&] {
            mapText = page->picPanelMappa()->lblTCMappa(0)->text();
            page->tabLeggiTC()->setCurrentIndex(TabGrafico);
        });
        steps.at(6, [&] { rig.window->cmdStopRec()->click(); });
        steps.at(7, [&] { rig.window->cmdFineLettura()->click(); });
        rig.session->session().cycle().addSink(&steps);
        rig.window->cmdLetturaTC()->click();
        QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), 15000);

        QVERIFY2(rig.reporter.texts.isEmpty(), qPrintable(rig.reporter.texts.join(QLatin1Char('|'))));
        QCOMPARE(barDuringSession, (QStringList{QStringLiteral(" Processo di lettura TC in corso..."),
                                                QStringLiteral(" Registrazione dati in corso...")}));
        QVERIFY(stopEnabledWhileRecording);
        QVERIFY(!fineEnabledWhileRecording);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\+\\d{4}\\.\\d $")).match(tableText).hasMatch(),
                 qPrintable(tableText));
        QVERIFY2(QRegularExpression(QStringLiteral("^01:\\+\\d+\\.\\d$")).match(mapText).hasMatch(),
                 qPrintable(mapText));
        QVERIFY(!rig.window->picPanelLeggiTC()->isVisible());
        QVERIFY(rig.window->imgAbout()->isEnabled());
        QCOMPARE(rig.bar().trimmed(), QString());

        const QStringList lines = rig.csvLines();
        QVERIFY2(lines.size() >= 8 + 4 + 2, qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(QRegularExpression(QStringLiteral("^DATA,\\[\\d\\d \\d\\d \\d{4}\\]$"))
                    .match(lines[0])
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^ORA INIZIO,\\[\\d\\d\\.\\d\\d\\.\\d\\d\\]$"))
                    .match(lines[1])
                    .hasMatch());
        QCOMPARE(lines.mid(2, 4), (QStringList{QStringLiteral("OPERATORE,[OPER1]"),
                                               QStringLiteral("APPARECCHIATURA,[Forno 3]"),
                                               QStringLiteral("CONFIGURAZIONE,[FORNO_A]"),
                                               QStringLiteral("CAMPIONAMENTO,[500 msec.]")}));
        QCOMPARE(lines[6], QString());
        QString columns = QStringLiteral("TIME [sec],,");
        for (int ch = 1; ch <= 16; ++ch)
            columns += QStringLiteral("[TC%1 \u00B0C],").arg(ch, 2, 10, QLatin1Char('0'));
        QCOMPARE(lines[7], columns);
        const QRegularExpression row(QStringLiteral("^\\+([0-9.]+),,((\\+\\d{4}\\.\\d,){12})(OFF,){4}$"));
        const int rows = int(lines.size()) - 8 - 2;
        double lastTime = -1;
        for (int i = 0; i < rows; ++i) {
            const auto m = row.match(lines[8 + i]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[8 + i]));
            // The times of the cycles' slots: from 0, in steps of the period (a
            // pass that started late on a loaded machine shows the gap).
            const double t = m.captured(1).toDouble();
            QVERIFY2(i == 0 ? t == 0 : t > lastTime, qPrintable(lines[8 + i]));
            QCOMPARE(std::fmod(t, 0.5), 0.0);
            lastTime = t;
        }
        QCOMPARE(lines[lines.size() - 2], QString());
        QVERIFY(lines.last().startsWith(QStringLiteral("ORA FINE,[")));

        // The closed recording entered the archive with the offsets LEGGI TC read.
        QTRY_COMPARE_WITH_TIMEOUT(rig.session->archiver().pending(), 0, 20000);
        QString why;
        const auto archive = archive::Archive::open(
            *archive::parseArchiveUrl(archive::defaultArchiveUrl(rig.folder.folder), &why), &why);
        QVERIFY2(archive, qPrintable(why));
        const auto runs = archive::listRuns(*archive, {}, &why);
        QVERIFY2(runs && runs->size() == 1, qPrintable(why));
        const archive::RunOffsetsRead read = archive::runOffsets(*archive, runs->front().sha256);
        QVERIFY2(read.offsets, qPrintable(read.why));
        QCOMPARE(*read.offsets, offsets);
    }

    void instrumentNotFoundLeavesTheWindowIdle()
    {
        WindowRig rig;
        rig.writeFiles(2);
        SimProcess sim;
        QVERIFY(sim.start(rig.folder.folder.path(), {QStringLiteral("--late"), QStringLiteral("5000")}));
        rig.open();
        rig.window->cmdLetturaTC()->click();
        QCOMPARE(rig.reporter.texts, QStringList{instrumentNotFoundBoxText()});
        QCOMPARE(rig.bar(), QStringLiteral(" ERROR: Dispositivo Termodisco non trovato!"));
        QTest::qWait(50);
        QVERIFY(rig.idle());
        QVERIFY(rig.window->cmdLetturaTC()->isEnabled() && rig.window->imgAbout()->isEnabled());
        QVERIFY(!rig.window->picPanelLeggiTC()->isVisible());
    }

    void portThatCannotBeOpenedIsReported()
    {
        WindowRig rig;
        rig.writeFiles(2);
        QDir().mkpath(rig.folder.path(QStringLiteral("ports")));
        QVERIFY(QFile::link(rig.folder.path(QStringLiteral("no-such-device")),
                            rig.folder.path(QStringLiteral("ports/COM1"))));
        rig.open();
        rig.window->cmdLetturaTC()->click();
        QCOMPARE(rig.reporter.texts.size(), 1);
        QVERIFY2(rig.reporter.texts.first().startsWith(
                     QStringLiteral("Impossibile aprire la porta di comunicazione COM1\r\n\r\n")),
                 qPrintable(rig.reporter.texts.first()));
        QCOMPARE(rig.bar(), QStringLiteral(" ERROR: Impossibile aprire la porta di comunicazione COM1"));
        QVERIFY(rig.idle());
    }

    void missingOffsetFileStopsBeforeThePort()
    {
        WindowRig rig;
        rig.writeFiles(2, false);
        rig.open();
        rig.window->cmdLetturaTC()->click();
        QCOMPARE(rig.reporter.texts,
                 QStringList{QStringLiteral("ATTENZIONE\r\nIl file degli offset non esiste!  \r\n")});
        QCOMPARE(rig.bar().trimmed(), QString());
        QVERIFY(!rig.session->port().isOpen());
        QVERIFY(rig.idle());
    }

    void boardGoingSilentWhileRecordingEndsTheSessionKeepingTheRows()
    {
        WindowRig rig;
        rig.writeFiles(2); // 1 s
        SimProcess sim;
        QVERIFY(
            sim.start(rig.folder.folder.path(), {QStringLiteral("--silent-board"), QStringLiteral("2:3")}));
        rig.open();
        QTimer::singleShot(300, rig.window.get(), [&] { rig.window->cmdStartRec()->click(); });
        rig.window->cmdLetturaTC()->click();
        QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), 20000);

        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        QCOMPARE(rig.bar(), QStringLiteral(" ERROR: Il processo di lettura TC \u00E8 stato interrotto!"));
        const QStringList lines = rig.csvLines();
        QVERIFY2(lines.size() >= 8 + 2 + 2, qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(lines[8].startsWith(QStringLiteral("+0,,")));
        QCOMPARE(lines[lines.size() - 2], QString());
        QVERIFY(lines.last().startsWith(QStringLiteral("ORA FINE,[")));
    }

    // The simulator dies between two readings of a session that records: the
    // window reports the lost link when the link fails, as calorvue-record
    // does, not at the next reading (up to a whole period later).
    void vanishedLinkIsReportedAtOnce_data()
    {
        QTest::addColumn<int>("samplingIndex");
        QTest::addColumn<int>("rows"); // recorded before the kill
        // Readings at once, then at 4 s, 6 s: killed just after the one at 4 s.
        QTest::newRow("2 s, after a reading") << 3 << 1;
        // Readings at once, then at 10 s.
        QTest::newRow("5 s, between the first two") << 4 << 0;
    }
    void vanishedLinkIsReportedAtOnce()
    {
        QFETCH(int, samplingIndex);
        QFETCH(int, rows);
        WindowRig rig;
        rig.writeFiles(samplingIndex);
        SimProcess sim;
        QVERIFY(sim.start(rig.folder.folder.path()));
        rig.open();
        QElapsedTimer sinceKill;
        qint64 reportedAfter = -1;
        // Driven by the passes, not by the clock: the recording starts once the
        // first reading is in, and the simulator dies right after the row that
        // makes `rows` recorded — well before the next reading is due.
        KillAfterRows killer(*rig.window, rows, [&] {
            sim.process().kill();
            sinceKill.start();
        });
        rig.session->session().cycle().addSink(&killer);
        rig.reporter.onShow = [&](const QString &) {
            if (sinceKill.isValid() && reportedAfter < 0)
                reportedAfter = sinceKill.elapsed();
        };
        rig.window->cmdLetturaTC()->click();
        QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), 40000);
        qInfo("lost link reported %lld ms after the kill", reportedAfter);

        QVERIFY(sinceKill.isValid());
        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        // The hang-up wakes the link at once; the next reading would come
        // 2 s (2 s) or 10 s (5 s) after the kill.
        QVERIFY2(reportedAfter >= 0 && reportedAfter < 1000, qPrintable(QString::number(reportedAfter)));
        QCOMPARE(rig.bar(), QStringLiteral(" ERROR: Il processo di lettura TC \u00E8 stato interrotto!"));
        // Header, the rows read while recording and before the kill, footer.
        QCOMPARE(rig.csvLines().size(), 8 + rows + 2);
        QVERIFY(rig.csvLines().last().startsWith(QStringLiteral("ORA FINE,[")));
    }

    void exitWhileTheInstrumentIsSearchedClosesWithoutASession()
    {
        WindowRig rig;
        rig.writeFiles(2);
        SimProcess sim;
        QVERIFY(sim.start(rig.folder.folder.path(), {QStringLiteral("--late"), QStringLiteral("600")}));
        rig.open();
        QTimer::singleShot(200, rig.window.get(), [&] {
            QTimer::singleShot(100, rig.window.get(), [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                box->button(QMessageBox::Yes)->click();
            });
            rig.window->close();
            QVERIFY(rig.window->isVisible()); // the search is still under way
        });
        rig.window->cmdLetturaTC()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 10000);
        QVERIFY(rig.window->state().Session.AcquisitionIdle);
        QVERIFY(!QDir(rig.folder.path(QStringLiteral("dati/logfiles"))).exists() ||
                QDir(rig.folder.path(QStringLiteral("dati/logfiles"))).isEmpty());
        QVERIFY(rig.reporter.texts.isEmpty());
        QTest::qWait(50); // no start timer left to run on the closed window
        QVERIFY(!rig.session->session().sessionActive());
    }

    void exitDuringARecordingClosesItWithItsFooter()
    {
        WindowRig rig;
        rig.writeFiles(2);
        SimProcess sim;
        QVERIFY(sim.start(rig.folder.folder.path()));
        rig.open();
        bool greyedOut = false;
        QTimer::singleShot(300, rig.window.get(), [&] { rig.window->cmdStartRec()->click(); });
        QTimer::singleShot(2300, rig.window.get(), [&] {
            // Answer Yes to the question once it is up.
            QTimer::singleShot(200, rig.window.get(), [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                QCOMPARE(box->text(), QStringLiteral("Sei sicuro di voler uscire?"));
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
                box->button(QMessageBox::Yes)->click();
                greyedOut = !rig.window->isEnabled();
            });
            rig.window->close();
        });
        rig.window->cmdLetturaTC()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 15000);
        QVERIFY(greyedOut);
        QVERIFY(rig.reporter.texts.isEmpty());
        const QStringList lines = rig.csvLines();
        QVERIFY2(lines.size() >= 8 + 1 + 2, qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(lines.last().startsWith(QStringLiteral("ORA FINE,[")));
    }

    // A heating run read by the window with a recipe: the UNIFORMITÀ tab goes
    // from RISCALDAMENTO to its verdict, and what it shows after the last pass
    // recorded is what the analysis of the recording in one go gives. The
    // recording line names the file, its rows and their time; FERMA
    // REGISTRAZIONE names the file on the message bar.
    void uniformityTabThroughAHeatingRunMatchesTheRecording()
    {
        using namespace analysis;
        WindowRig rig;
        rig.writeFiles(1); // 0,5 s
        const RecipeSettings recipe{96.0, 5.0, 2.0, 10.0, std::nullopt};
        rig.folder.write(QLatin1String(kRecipeFileName), formatRecipe(recipe));
        SimProcess sim;
        // Channel 1 settles near 100 °C, the rim near 94 °C, within seconds.
        QVERIFY(sim.start(rig.folder.folder.path(),
                          {QStringLiteral("--ambient"), QStringLiteral("22"), QStringLiteral("--setpoint"),
                           QStringLiteral("100"), QStringLiteral("--tau"), QStringLiteral("1.2")}));
        rig.open();
        ReadingPage *page = rig.session->readingPage();
        TabWatcher watcher(*rig.window, *page, *rig.session->tabs()->uniformity());
        rig.session->session().cycle().addSink(&watcher);

        QString barAfterStop;
        QTimer::singleShot(1000, rig.window.get(),
                           [&] { page->tabLeggiTC()->setCurrentIndex(TabUniformita); });
        QTimer::singleShot(12000, rig.window.get(), [&] {
            rig.window->cmdStopRec()->click();
            barAfterStop = rig.bar();
            rig.window->cmdFineLettura()->click();
        });
        rig.window->cmdLetturaTC()->click();
        QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), 20000);
        QVERIFY2(rig.reporter.texts.isEmpty(), qPrintable(rig.reporter.texts.join(QLatin1Char('|'))));

        const QStringList files =
            QDir(rig.folder.path(QStringLiteral("dati/logfiles"))).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const RecordingResult<Recording> rec =
            readRecordingFile(rig.folder.path(QStringLiteral("dati/logfiles/") + files.first()));
        QVERIFY2(rec, rec ? "" : qPrintable(rec.error()));
        QVERIFY(rec->complete() && rec->badLines.empty());
        QCOMPARE(qsizetype(rec->rows.size()), qsizetype(watcher.passesRecorded));
        QVERIFY(watcher.passesRecorded >= 16);
        QCOMPARE(rec->rows.front().row.t, 0.0); // the session's first pass is the recording's first row

        std::vector<AnalysisRow> rows;
        for (const RecordedRow &r : rec->rows)
            rows.push_back(r.row);
        const AnalysisResult oneGo = analyseRows(rows, recipe.options());
        const QString diff = analysis::test::differences(watcher.result, oneGo);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        const RowFigures last = rowFigures(rows.back());
        QCOMPARE(watcher.meanText, italianNumber(last.mean, 2));
        QStringList expectedChannels;
        for (int ch = 1; ch <= kChannelCount; ++ch) {
            const ChannelSummary &c = oneGo.channels[ch];
            if (c.samples == 0) {
                expectedChannels << QStringLiteral("OFF") << QStringLiteral("OFF") << QStringLiteral("OFF");
                continue;
            }
            expectedChannels << italianNumber(c.min, 1) << italianNumber(c.max, 1)
                             << italianNumber(c.mean, 2);
        }
        QCOMPARE(watcher.channelTexts, expectedChannels);
        // The recording's rows through the recipe's monitor say what the tab said.
        RecipeMonitor fromRecording(recipe);
        for (const AnalysisRow &row : rows)
            fromRecording.add(row);
        const RecipeStatus expected = fromRecording.status();
        QCOMPARE(fromRecording.analysis().result(), oneGo);
        QCOMPARE(watcher.statusText, expected.text);
        QCOMPARE(watcher.summaryText, expected.summary);
        // The whole run: heating first, the verdict at the end (words of the status line).
        QCOMPARE(watcher.statuses.first(), QStringLiteral("RISCALDAMENTO"));
        QVERIFY2(watcher.statuses.last() == QStringLiteral("CONFORME"),
                 qPrintable(watcher.statuses.join(QLatin1Char(',')) + QLatin1Char(' ') + watcher.summaryText +
                            QLatin1Char(' ') + watcher.channelTexts.join(QLatin1Char(' '))));
        // In band before the hold was over; with a limit, the verdict follows the hold.
        QVERIFY2(watcher.statuses.contains(QStringLiteral("IN")),
                 qPrintable(watcher.statuses.join(QLatin1Char(','))));

        const qint64 lastMs = qint64(std::llround(rows.back().t * 1000));
        QCOMPARE(watcher.lineText, recordingLineText({true, files.first(), qint64(rows.size()), lastMs}));
        QVERIFY(watcher.lineText.contains(files.first()));
        QVERIFY(watcher.lineInHeader);
        QVERIFY(watcher.tabsFit);
        QVERIFY(!page->lblRegistrazione()->isVisible());
        QCOMPARE(barAfterStop,
                 QStringLiteral(" ") +
                     recordingClosedText(
                         QFileInfo(rig.folder.path(QStringLiteral("dati/logfiles/") + files.first()))
                             .absoluteFilePath()));
        QVERIFY2(barAfterStop.contains(QStringLiteral("/logfiles/") + files.first()),
                 qPrintable(barAfterStop));
        // The live chart is offered for export under the recording's name.
        TrendTab *trend = rig.session->tabs()->trend();
        QString proposed;
        trend->setPathChooser([&](const QString &p, const QString &) {
            proposed = p;
            return QString();
        });
        trend->exportPngButton()->click();
        QCOMPARE(QFileInfo(proposed).fileName(),
                 QFileInfo(files.first()).completeBaseName() + QStringLiteral("-andamento.png"));

        // The recording opened again in the same window: replayed to its end
        // through the six tabs, UNIFORMITÀ ends where the live tab ended;
        // compared with itself (a copy); RAPPORTO's JSON is calorvue-report's.
        const QString path = rig.folder.path(QStringLiteral("dati/logfiles/") + files.first());
        const QString copy = rig.folder.path(QStringLiteral("copia.csv"));
        QVERIFY(QFile::copy(path, copy));
        MainWindowReplay *replay = rig.session->replay();
        QStringList answers{path, copy};
        replay->setFileChooser([&](const QString &, const QString &) { return answers.takeFirst(); });
        replay->setSaveChooser(
            [&](const QString &, const QString &) { return rig.folder.path(QStringLiteral("r.pdf")); });
        rig.window->cmdApriRegistrazione()->click();
        QVERIFY(replay->active());
        ReplayController *controller = replay->replay()->controller();
        QCOMPARE(controller->rowCount(), int(rows.size()));
        controller->setSpeed(ReplaySpeed::Fastest);
        for (int tab = 0; tab < page->tabLeggiTC()->count(); ++tab) {
            page->tabLeggiTC()->setCurrentIndex(tab);
            controller->seek(controller->rowCount() / 2);
            controller->play();
            QTRY_VERIFY_WITH_TIMEOUT(controller->atEnd(), 10000);
        }
        QCOMPARE(rig.session->tabs()->uniformity()->figures()->valueLabel(PassFiguresPanel::Mean)->text(),
                 watcher.meanText);
        rig.window->cmdConfronta()->click();
        QVERIFY(replay->replay()->hasReference());
        rig.window->cmdRapporto()->click();
        QVERIFY2(rig.reporter.texts.isEmpty(), qPrintable(rig.reporter.texts.join(QLatin1Char('|'))));
        QByteArray cli;
        const int status = report::runReport(
            {QStringLiteral("--setpoint"), QStringLiteral("96"), QStringLiteral("--band"),
             QStringLiteral("5"), QStringLiteral("--hold"), QStringLiteral("2"),
             QStringLiteral("--max-range"), QStringLiteral("10"), QStringLiteral("--reference"), copy, path},
            [&](const QByteArray &b) { cli += b; }, [](const QString &) {});
        QCOMPARE(status, int(report::ExitReport));
        QCOMPARE(rig.folder.read(QStringLiteral("r.json")), cli);
        QVERIFY(rig.folder.read(QStringLiteral("r.pdf")).startsWith("%PDF-"));
        QVERIFY2(rig.bar().contains(QStringLiteral("\u00B7 CONFORME")), qPrintable(rig.bar()));
        rig.window->cmdFineLettura()->click();
        QVERIFY(!replay->active());
    }
};

QTEST_MAIN(TestE2eWindow)
#include "test_e2e_window.moc"
