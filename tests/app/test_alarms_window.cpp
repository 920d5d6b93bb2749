// The window's alarms: the rules of allarmi.par, the ALLARMI strip and
// TACITA, the alarmed channel in TABELLA, the marks on ANDAMENTO, the rules'
// box and NOTA's box.
#include "../analysis/RecordingText.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "app/AlarmRulesDialog.h"
#include "app/AlarmStrip.h"
#include "app/MainWindowAlarms.h"
#include "app/MainWindowReplay.h"
#include "app/MainWindowSession.h"
#include "app/NoteBox.h"
#include "app/ReadingTabs.h"
#include "app/frmMain.h"
#include "heatmap/view/HeatMapView.h"
#include "replay/ReplayController.h"
#include "replay/view/ReplayBar.h"
#include "replay/view/ReplaySession.h"
#include "session/SessionEvents.h"
#include "trend/view/TrendChart.h"
#include "ui/Frame3D.h"
#include "ui/Twips.h"
#include "uniformity/UniformityTab.h"
#include "views/MapPanel.h"
#include "views/ReadingPage.h"
#include "views/SinglePanel.h"
#include "views/TablePanel.h"
#include "views/TrendTab.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {

PassRecord passAt(qint64 dueMs, double tc1)
{
    PassRecord pass;
    pass.DueOffsetMs = dueMs;
    for (int c = 1; c <= 16; ++c) {
        ChannelOutcome &o = pass.Outcomes[c];
        o.Channel = c;
        o.Kind = ChannelOutcome::State::Good;
        o.Value = c == 1 ? tc1 : 20.0;
        o.Text = QStringLiteral("+0020.0");
    }
    return pass;
}

QColor stripColor(const AlarmStrip *strip)
{
    return strip->palette().color(QPalette::Window);
}

} // namespace

class AlarmsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // From the alarm's begin to its end: the strip in red, then amber after
    // TACITA (Ctrl+T), then gone; TC01 marked meanwhile in the same colour in
    // TABELLA, MAPPA, SINGOLO and on UNIFORMITÀ's map; ANDAMENTO marked.
    void alarmShownAcknowledgedAndEnded()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write("allarmi.par", "high:*:100\r\n"));
        RecordingReporter reporter;
        frmMain w(tmp.folder, &reporter);
        // Channels 1 and 2 in use, at the map's places 21 and 8.
        CfgInfo &cfg = w.state().Settings.Cfg;
        for (int c = 1; c <= 16; ++c) {
            cfg.InUse[c] = c <= 2;
            cfg.MapPos[c] = qint16(c == 1 ? 21 : c == 2 ? 8 : 0);
        }
        auto *session = new MainWindowSession(w);
        w.show();
        w.showPage(frmMain::Page::LeggiTC);
        MainWindowAlarms *alarms = session->alarms();
        ReadingPage *page = session->readingPage();
        HeatMapView *heatMap = session->tabs()->uniformity()->heatMap();
        // The mark of channel 1 in every view, as red, amber or none.
        auto marksOfTc1 = [&](const QColor &colour) {
            const bool on = colour.isValid();
            const ChannelAlarm want = !on                             ? ChannelAlarm::None
                                      : colour == QColor(200, 30, 30) ? ChannelAlarm::Waiting
                                                                      : ChannelAlarm::Acknowledged;
            QCOMPARE(page->picPanelTabella()->alarmMarks()[1], want);
            QCOMPARE(page->picPanelMappa()->alarmAt(21), want);
            QCOMPARE(page->picPanelMappa()->alarmAt(8), ChannelAlarm::None);
            QCOMPARE(page->picPanelSingolo()->alarmMarks()[1], want);
            QCOMPARE(heatMap->scene().alarms[1], want);
            if (on) {
                QCOMPARE(page->picPanelMappa()->lblTCMappa(20)->palette().color(QPalette::Window), colour);
                QCOMPARE(storedColor(page->picPanelSingolo()->fra3DTCSingolaID(0)->backcolor()), colour);
                QVERIFY2(heatMap->accessibleDescription().startsWith(QStringLiteral("In allarme: TC 1")),
                         qPrintable(heatMap->accessibleDescription()));
            } else {
                QVERIFY(!heatMap->accessibleDescription().contains(QStringLiteral("allarme")));
            }
        };
        SessionEvents &events = session->session().events();
        QCOMPARE(events.alarms().rules().size(), std::size_t(1));
        AlarmStrip *strip = alarms->strip();
        QVERIFY(!strip->isVisible());

        events.sessionStarted(1000);
        alarms->sessionStarted(1000);
        events.passEnded(passAt(1000, 50));
        QVERIFY(!strip->isVisible());
        events.passEnded(passAt(2000, 123.4));
        QVERIFY(strip->isVisible());
        QVERIFY(strip->waiting());
        QCOMPARE(stripColor(strip), QColor(200, 30, 30));
        QVERIFY2(strip->text().contains(QStringLiteral("TC01")), qPrintable(strip->text()));
        QVERIFY2(strip->text().contains(QStringLiteral("123,4")), qPrintable(strip->text()));
        // The value follows the readings while the alarm stays on.
        events.passEnded(passAt(2500, 131.2));
        QVERIFY2(strip->text().contains(QStringLiteral("131,2")), qPrintable(strip->text()));
        QVERIFY2(strip->accessibleDescription().contains(QStringLiteral("oltre 100,0")),
                 qPrintable(strip->accessibleDescription()));
        QTableWidgetItem *tc1 = session->readingPage()->picPanelTabella()->flexTabellaLeggiTC(0)->item(1, 0);
        QVERIFY(tc1);
        QCOMPARE(tc1->background().color(), QColor(200, 30, 30));
        QTableWidgetItem *tc2 = session->readingPage()->picPanelTabella()->flexTabellaLeggiTC(0)->item(2, 0);
        QVERIFY(tc2->background().color() != QColor(200, 30, 30));
        marksOfTc1(QColor(200, 30, 30));

        // Ctrl+T from the keyboard, wherever the focus is in the window.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_T,
                        Qt::ControlModifier);
        QVERIFY(strip->isVisible());
        QVERIFY(!strip->waiting());
        QCOMPARE(stripColor(strip), QColor(235, 160, 20));
        QVERIFY(!strip->tacita()->isEnabled());
        QVERIFY(strip->text().contains(QStringLiteral("tacitato")));
        QCOMPARE(tc1->background().color(), QColor(235, 160, 20));
        QCOMPARE(tc1->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("in allarme, tacitato"));
        marksOfTc1(QColor(235, 160, 20));

        events.passEnded(passAt(3000, 99));
        QVERIFY(!strip->isVisible());
        QVERIFY(tc1->background().color() != QColor(200, 30, 30));
        marksOfTc1(QColor());

        QStringList marks;
        for (const TrendMark &m : alarms->liveMarks().marks)
            marks << m.text;
        QCOMPARE(marks.size(), 3);
        QVERIFY2(marks[0].contains(QStringLiteral("ALLARME TC01 high:*:100")), qPrintable(marks[0]));
        QVERIFY2(marks[1].contains(QStringLiteral("TACITATO TC01")), qPrintable(marks[1]));
        QVERIFY2(marks[2].contains(QStringLiteral("RIENTRO TC01")), qPrintable(marks[2]));
        QCOMPARE(alarms->liveMarks().shades.size(), std::size_t(1));
        QCOMPARE(alarms->liveMarks().shades[0].from, 2.0);
        QCOMPARE(alarms->liveMarks().shades[0].to, std::optional<double>(3.0));
    }

    // A replayed recording: its events file marked on ANDAMENTO, the rules in
    // force judged over it and shaded; the live strip is not shown over it.
    void replayMarksEventsAndSpans()
    {
        using namespace calorvue::analysis::test;
        TempProgramFolder tmp;
        QVERIFY(tmp.write("allarmi.par", "high:*:105\r\n"));
        const QList<QByteArray> rows{rowLine("0", {"+0100.0"}), rowLine("1", {"+0110.0"}),
                                     rowLine("2", {"+0111.0"}), rowLine("3", {"+0100.0"})};
        QVERIFY(tmp.write("dati/logfiles/SY_240305_143207.csv",
                          joined(headerLines("OPER1", "(nessuna)") + rows + footerLines())));
        QVERIFY(tmp.write("dati/logfiles/SY_240305_143207_eventi.csv",
                          "TIME [sec],EVENTO,TC,REGOLA,VALORE,LIMITE,TESTO\r\n"
                          "+1,ALLARME,1,high:*:105,+0110.0,+0105.0,\r\n"
                          "+2,NOTA,,,,,\"porta aperta\"\r\n"));
        RecordingReporter reporter;
        frmMain w(tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        w.show();
        MainWindowReplay *replay = session->replay();
        replay->setFileChooser(
            [&](const QString &, const QString &) { return tmp.path("dati/logfiles/SY_240305_143207.csv"); });
        replay->openRecording();
        QVERIFY(replay->active());
        const TrendMarks &marks = replay->trendTab()->panel()->chart()->marks();
        QCOMPARE(marks.marks.size(), std::size_t(2));
        QCOMPARE(marks.marks[0].t, 1.0);
        QCOMPARE(marks.marks[0].kind, TrendMark::Kind::Alarm);
        QCOMPARE(marks.marks[1].kind, TrendMark::Kind::Note);
        QVERIFY2(marks.marks[1].text.contains(QStringLiteral("porta aperta")),
                 qPrintable(marks.marks[1].text));
        QCOMPARE(marks.shades.size(), std::size_t(1));
        QCOMPARE(marks.shades[0].from, 1.0);
        QCOMPARE(marks.shades[0].to, std::optional<double>(3.0));
        QVERIFY(!session->alarms()->strip()->isVisible());

        // Beside the slider: both events and the span, in time order, each
        // with its time and text.
        ReplayBar *bar = replay->bar();
        QComboBox *list = bar->eventsBox();
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 3);
        QVERIFY2(list->itemText(0).startsWith(QStringLiteral("00:00:01 ALLARME TC01 high:*:105")),
                 qPrintable(list->itemText(0)));
        QVERIFY2(list->itemText(1).startsWith(QStringLiteral("00:00:01 Regola high:*:105 TC01 da 00:00:01 a "
                                                             "00:00:03")),
                 qPrintable(list->itemText(1)));
        QCOMPARE(list->itemText(2), QStringLiteral("00:00:02 NOTA: porta aperta"));
        ReplayController *controller = replay->replay()->controller();
        controller->seek(0);
        QCOMPARE(controller->currentRow(), 0);

        // A click on the note moves the replay to its row.
        list->showPopup();
        QAbstractItemView *view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(2, 0)).center());
        QCOMPARE(controller->currentRow(), 2);
        // Enter on the alarm's entry moves it back to the alarm's row.
        list->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        view->setCurrentIndex(view->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(controller->currentRow(), 1);
        QCOMPARE(bar->slider()->value(), 1);
    }

    // A damaged allarmi.par: no rules, the message bar names the file, and the file stays.
    void damagedRulesFileSaid()
    {
        TempProgramFolder tmp;
        QVERIFY(tmp.write("allarmi.par", "high:*:100\r\nwarm:*:3\r\n"));
        RecordingReporter reporter;
        frmMain w(tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        QVERIFY(session->session().events().alarms().rules().empty());
        const QString bar = w.messageBar()->caption();
        QVERIFY2(bar.contains(QStringLiteral("allarmi.par")) && bar.contains(QStringLiteral("warm:*:3")),
                 qPrintable(bar));
        QCOMPARE(tmp.read("allarmi.par"), QByteArray("high:*:100\r\nwarm:*:3\r\n"));
    }

    // The rules' box: a refused rule is said and kept for mending; the good
    // ones are saved at once; MODIFICA and RIMUOVI act on the chosen one.
    void rulesEdited()
    {
        TempProgramFolder tmp;
        QStringList said;
        std::vector<analysis::AlarmRule> latest;
        AlarmRulesDialog box(tmp.folder, {}, [&](const QString &why) { said << why; });
        connect(&box, &AlarmRulesDialog::rulesChanged, this, [&](const auto &rules) { latest = rules; });
        box.ruleBox()->setText(QStringLiteral("high:20:100"));
        QTest::mouseClick(box.cmdAggiungi(), Qt::LeftButton);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains(QStringLiteral("high:20:100")) && said[0].contains(QStringLiteral("1..16")),
                 qPrintable(said[0]));
        QCOMPARE(box.ruleBox()->text(), QStringLiteral("high:20:100"));
        QVERIFY(!QFile::exists(tmp.path("allarmi.par")));

        box.ruleBox()->setText(QStringLiteral("high:2:100"));
        QTest::keyClick(box.ruleBox(), Qt::Key_Return);
        box.ruleBox()->setText(QStringLiteral("range:*:5"));
        QTest::mouseClick(box.cmdAggiungi(), Qt::LeftButton);
        QCOMPARE(tmp.read("allarmi.par"), QByteArray("high:2:100\r\nrange:*:5\r\n"));
        QCOMPARE(box.list()->count(), 2);

        box.list()->setCurrentRow(0);
        QCOMPARE(box.ruleBox()->text(), QStringLiteral("high:2:100"));
        box.ruleBox()->setText(QStringLiteral("low:2:10"));
        QTest::mouseClick(box.cmdModifica(), Qt::LeftButton);
        box.list()->setCurrentRow(1);
        QTest::mouseClick(box.cmdRimuovi(), Qt::LeftButton);
        QCOMPARE(tmp.read("allarmi.par"), QByteArray("low:2:10\r\n"));
        QCOMPARE(latest.size(), std::size_t(1));
        QCOMPARE(latest[0].text, QStringLiteral("low:2:10"));
        QCOMPARE(said.size(), 1);
    }

    // NOTA during a session: the box opens and the passes go on while the
    // operator types (a box run in a loop of its own would hold them up);
    // Enter writes the note with the time of the last row; NOTA again while
    // the box is open brings the same box forward.
    void noteTakenWhileTheSessionGoesOn()
    {
        TempProgramFolder tmp;
        RecordingReporter reporter;
        frmMain w(tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        w.show();
        w.showPage(frmMain::Page::LeggiTC);
        MainWindowAlarms *alarms = session->alarms();
        SessionEvents &events = session->session().events();
        events.sessionStarted(1000);
        alarms->sessionStarted(1000);
        alarms->passEnded(passAt(1000, 20));
        alarms->cmdNota()->click(); // returns with the box open
        NoteBox *box = alarms->noteBox();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        alarms->cmdNota()->click();
        QCOMPARE(alarms->noteBox(), box);
        alarms->passEnded(passAt(2000, 20)); // the session goes on meanwhile
        QTest::keyClicks(box->editor(), QStringLiteral("porta aperta"));
        QTest::keyClick(box->editor(), Qt::Key_Return);
        QTRY_VERIFY(!alarms->noteBox()); // closed and gone
        QCOMPARE(alarms->liveMarks().marks.size(), std::size_t(1));
        QCOMPARE(alarms->liveMarks().marks[0].t, 2.0);
        QCOMPARE(alarms->liveMarks().marks[0].kind, TrendMark::Kind::Note);
        QVERIFY2(alarms->liveMarks().marks[0].text.contains(QStringLiteral("porta aperta")),
                 qPrintable(alarms->liveMarks().marks[0].text));
    }

    // NOTA's box: Shift+Enter starts a line, Enter saves; an empty note is not saved.
    void noteBoxKeys()
    {
        NoteBox box;
        box.show();
        QTest::keyClick(box.editor(), Qt::Key_Return);
        QVERIFY(box.isVisible()); // nothing typed yet
        QTest::keyClicks(box.editor(), QStringLiteral("porta aperta, lato \"A\""));
        QTest::keyClick(box.editor(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(box.editor(), QStringLiteral("richiusa"));
        QVERIFY(box.isVisible());
        QTest::keyClick(box.editor(), Qt::Key_Return);
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QCOMPARE(box.text(), QStringLiteral("porta aperta, lato \"A\"\nrichiusa"));
    }
};

QTEST_MAIN(AlarmsWindowTest)
#include "test_alarms_window.moc"
