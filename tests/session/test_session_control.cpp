/*
 * Tests SessionControl, which turns the window's commands (LETTURA TC, AVVIA and FERMA
 * REGISTRAZIONE, FINE LETTURA) into a reading session over a fake port and clock. FakeSessionUi
 * stands in for the window and keeps what the session tells it; SessionRig wires one session to
 * the fake link, pump, reporter and a temporary program folder. Each test schedules clicks, stop
 * requests or link faults with pump.at at times relative to t0, then waits with QTRY_VERIFY for
 * the session to end. The checks then read the message bar log, the reporter's boxes, the CSV
 * recording and its events file, or the archive the closed recording is handed to.
 */
#include "CountingSink.h"
#include "FakeClock.h"
#include "FakeEventPump.h"
#include "FakeSerialLink.h"
#include "FileSizeLimit.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "acquisition/CommError.h"
#include "archive/Archive.h"
#include "archive/RecordingArchiver.h"
#include "core/SessionMessages.h"
#include "files/CsvRecording.h"
#include "files/EventsFile.h"
#include "files/ReconnectSettings.h"
#include "session/SessionControl.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {

// Keeps the window's state as the session leaves it, and a log of the
// message bar.
class FakeSessionUi final : public SessionUi
{
public:
    // Each setter keeps only the last value, so a test sees the state the window would show after
    // the last call; the bar, link changes and closed paths are lists instead, because their order
    // is checked.
    void setMainCommandsEnabled(bool e) override { mainCommands = e; }
    void setAboutEnabled(bool e) override { about = e; }
    void setRecordingCommands(bool s, bool t, bool f) override
    {
        startRec = s;
        stopRec = t;
        fine = f;
    }
    // Each message is logged with a prefix naming its kind, so a test checks both the text and the
    // style it would be shown in; "clean" marks a cleared bar.
    void GUI_CleanMessageBar() override { bar << QStringLiteral("clean"); }
    void GUI_ShowMessage_Normal(const QString &t) override { bar << QStringLiteral("normal:") + t; }
    void GUI_ShowMessage_Recording(const QString &t) override { bar << QStringLiteral("recording:") + t; }
    void GUI_ShowMessage_WorkInProgress(const QString &t) override { bar << QStringLiteral("work:") + t; }
    void GUI_ShowMessage_Error(const QString &t) override { bar << QStringLiteral("error:") + t; }
    // Counts how often the views were prepared and keeps whether the map tab was offered, so a
    // test can check that one start prepares them once.
    void prepareViewsForSession(bool mapAvailable) override
    {
        ++prepared;
        mapTab = mapAvailable;
    }
    void selectFirstViewTab() override { ++firstTab; }
    void setReadingPageVisible(bool v) override { readingPage = v; }
    void setMainPanelVisible(bool v) override { mainPanel = v; }
    void setReadingPanelVisible(bool v) override { readingPanel = v; }
    void recordingChanged() override { ++recordingChanges; }
    void recordingClosed(const QString &path) override
    {
        // The footer must already be on disk when the window is told.
        QFile f(path);
        // The file is read at the moment of the call; a false entry means the window was told
        // before the line starting with ORA FINE was on disk.
        closedWithFooter << (f.open(QIODevice::ReadOnly) && f.readAll().contains("\r\nORA FINE,["));
        closed << path;
        // Hook run inside the notification, so a test can act on the closed file, for example hand
        // it to an archiver, before the session goes on.
        if (onClosed)
            onClosed(path);
    }
    void linkChanged(bool lost) override { links << lost; }

    // The defaults match an idle window (main commands and about enabled, main panel shown,
    // reading page hidden), which the tests expect back after every session.
    bool mainCommands = true, about = true, startRec = false, stopRec = false, fine = false;
    bool readingPage = false, mainPanel = true, readingPanel = false, mapTab = false;
    int prepared = 0, firstTab = 0, recordingChanges = 0;
    QList<bool> links;
    QStringList bar;
    QStringList closed;
    QList<bool> closedWithFooter;
    std::function<void(const QString &)> onClosed;
};

// A session's world: fake port and clock for the cycle, Qt's own event loop
// for the start timer and the monitor.
struct SessionRig
{
    TempProgramFolder folder;
    FakeClock clock;
    FakeSerialLink link{clock};
    FakeEventPump pump{clock, &link};
    RecordingReporter reporter;
    AppState state;
    CountingSink display;
    FakeSessionUi ui;
    // Declared last because members are built in declaration order and the session takes
    // references to all the members above it; link and pump likewise come after the clock they
    // use.
    SessionControl session{state, folder.folder, clock, pump, reporter, link, ui};

    SessionRig()
    {
        // Tests measure everything as offsets from a t0 read after the start, so this value only
        // serves as the base of the fake clock.
        clock.setMs(5000000);
        state.resetAfterLoad();
        state.Settings.SamplingIndex = 2; // 1 s
        // Without the offset file LETTURA TC is refused before the port is opened, as the first
        // test shows by deleting it.
        folder.writeZeroOffsets();
        // The first number of each reply is its delay in ms, as the 5000 ms reply being too late
        // for the first search shows; board 1 answers eight +0020.0 fields and board 2 eight
        // +0030.0, which gives the rows compared in the recording tests.
        link.setStandingReply("#FF\r", {{20, "\r"}});
        link.setStandingReply("#01\r", {{30, boardAnswer(eightFields(QStringLiteral("+0020.0")))}});
        link.setStandingReply("#02\r", {{30, boardAnswer(eightFields(QStringLiteral("+0030.0")))}});
        // If the pump detects it is running away, a stop request ends the session instead of
        // leaving the test looping.
        pump.onRunaway = [this] { state.Session.StopRequested = true; };
        session.cycle().addSink(&display); // the views' place, after the recording
    }

    // Returns the one recording in dati/logfiles, skipping events files; with none or several it
    // returns an empty string so a comparison fails rather than picking a file.
    QString csvPath() const
    {
        QStringList files = QDir(folder.path(QStringLiteral("dati/logfiles"))).entryList(QDir::Files);
        files.removeIf([](const QString &f) { return isEventsFileName(f); });
        return files.size() == 1 ? folder.path(QStringLiteral("dati/logfiles/") + files.first()) : QString();
    }

    // A session that records from its second cycle to its fourth, stopped by
    // FERMA REGISTRAZIONE, then FINE LETTURA.
    void recordWithFerma()
    {
        // The clicks only run once the pump reaches their times, so callers must then wait for the
        // session to end; the FERMA at 4.5 s comes after the 2, 3 and 4 s passes, giving three
        // rows.
        session.cmdLetturaTC_Click();
        const qint64 t0 = clock.monotonicMs();
        pump.at(t0 + 1500, [this] { session.cmdStartRec_Click(); });
        pump.at(t0 + 4500, [this] { session.cmdStopRec_Click(); });
        pump.at(t0 + 5500, [this] { session.cmdFineLettura_Click(); });
    }

    QStringList csvLines() const
    {
        QStringList files = QDir(folder.path(QStringLiteral("dati/logfiles"))).entryList(QDir::Files);
        files.removeIf([](const QString &f) { return isEventsFileName(f); });
        // A single marker line naming the files found makes every size check fail and shows in the
        // failure what the folder held.
        if (files.size() != 1)
            return {QStringLiteral("files: %1").arg(files.join(QLatin1Char(',')))};
        QString text = QString::fromLatin1(folder.read(QStringLiteral("dati/logfiles/") + files.first()));
        // The file ends with CRLF, so the split leaves an empty last element; it is dropped so
        // that lines.last() is the footer line.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

} // namespace

// Each slot builds its own SessionRig with a fresh folder, so nothing carries over from one test
// to the next.
class TestSessionControl : public QObject
{
    Q_OBJECT
private slots:
    void missingOffsetFileLeavesTheWindowIdleWithoutTouchingThePort()
    {
        SessionRig rig;
        QFile::remove(rig.folder.path(QStringLiteral("dati/offset.tcr")));
        // The refusal comes before any bar message but the clean, and before the port is opened.
        rig.session.cmdLetturaTC_Click();
        QCOMPARE(rig.reporter.texts,
                 QStringList{refusalText(QStringLiteral("Il file degli offset non esiste!"))});
        QCOMPARE(rig.ui.bar, QStringList{QStringLiteral("clean")});
        QVERIFY(rig.link.openedNames.isEmpty());
        QVERIFY(rig.ui.mainCommands);
        QVERIFY(rig.ui.about);
        QVERIFY(!rig.ui.readingPage);
        // Runs Qt's event loop briefly, so a session started later by a timer would show up in the
        // next check.
        QTest::qWait(20);
        QVERIFY(!rig.session.sessionActive());
    }

    void portThatCannotBeOpenedIsReportedAndNoSessionStarts()
    {
        SessionRig rig;
        // The port number appears as COM16 both in the box and in the bar; the box goes on after
        // the blank line, so only its start is compared.
        rig.state.Settings.CommPort = 16;
        rig.link.failOpen = true;
        rig.session.cmdLetturaTC_Click();
        QCOMPARE(rig.reporter.texts.size(), 1);
        QVERIFY(rig.reporter.texts.first().startsWith(
            QStringLiteral("Impossibile aprire la porta di comunicazione COM16\r\n\r\n")));
        QCOMPARE(
            rig.ui.bar,
            (QStringList{QStringLiteral("clean"), QStringLiteral("work:Apertura porta di comunicazione..."),
                         QStringLiteral("error:Impossibile aprire la porta di comunicazione COM16")}));
        QVERIFY(rig.ui.mainCommands && rig.ui.about && !rig.ui.readingPage);
        QTest::qWait(20);
        QVERIFY(!rig.session.sessionActive());
    }

    void instrumentNotFoundShowsTheCausesAfterTheThreeProgressMessages()
    {
        SessionRig rig;
        // With no standing reply for #FF the search gets no answer, so both the visible search and
        // the silent second one fail.
        rig.link.clearStandingReply("#FF\r");
        const qint64 t0 = rig.clock.monotonicMs();
        rig.session.cmdLetturaTC_Click();
        QCOMPARE(rig.ui.bar, (QStringList{QStringLiteral("clean"),
                                          QStringLiteral("work:Apertura porta di comunicazione..."),
                                          QStringLiteral("work:Apertura porta di comunicazione...OK"),
                                          QStringLiteral("work:Ricerca dispositivo Termodisco..."),
                                          QStringLiteral("error:Dispositivo Termodisco non trovato!")}));
        QCOMPARE(rig.reporter.texts, QStringList{instrumentNotFoundBoxText()});
        QVERIFY(rig.reporter.texts.first().contains(
            QStringLiteral("- Il sistema Termodisco non \u00E8 acceso;\r\n")));
        // The first search and the silent second one each wait their second.
        QCOMPARE(rig.link.writes.count("#FF\r"), 2);
        // Two unanswered searches waiting one second each give at least 2000 ms on the fake clock.
        QVERIFY(rig.clock.monotonicMs() - t0 >= 2000);
        QVERIFY(rig.ui.mainCommands && rig.ui.about && !rig.ui.readingPage && rig.ui.mainPanel);
    }

    void silentSecondSearchThatAnswersStillStartsTheSession()
    {
        SessionRig rig;
        rig.link.clearStandingReply("#FF\r");
        // The two queued replies serve the two searches in order: the first arrives too late, the
        // second answers the silent search.
        rig.link.queueReply("#FF\r", {{5000, "\r"}}); // too late for the first search
        rig.link.queueReply("#FF\r", {{10, "\r"}});
        rig.session.cmdLetturaTC_Click();
        // The not-found box is still shown, yet the session starts because the second search
        // answered.
        QCOMPARE(rig.reporter.texts, QStringList{instrumentNotFoundBoxText()});
        QVERIFY(rig.ui.readingPage);
        // The pump runs FINE LETTURA at its time while QTRY_VERIFY keeps the event loop turning
        // until the session is over.
        rig.pump.at(rig.clock.monotonicMs() + 1500, [&] { rig.session.cmdFineLettura_Click(); });
        QTRY_VERIFY(!rig.session.sessionActive());
    }

    void wholeSessionWithRecordingWritesHeaderRowsAndFooter()
    {
        SessionRig rig;
        rig.state.Settings.Operator = QStringLiteral("OPER1");
        rig.state.Settings.Equipment = QStringLiteral("Forno 3");
        rig.session.cmdLetturaTC_Click();
        // The search's own line ends in TROVATO! and stays the last bar message once reading
        // starts.
        QCOMPARE(rig.ui.bar.last(), QStringLiteral("work:Ricerca dispositivo Termodisco...TROVATO!"));
        QVERIFY(rig.ui.readingPage && !rig.ui.mainPanel && rig.ui.readingPanel);
        QCOMPARE(rig.ui.prepared, 1);
        QVERIFY(!rig.ui.mapTab); // "(nessuna)" has no map
        QVERIFY(!rig.ui.about);
        // At the start of reading only AVVIA and FINE LETTURA are enabled, and about is disabled
        // for the whole session.
        QVERIFY(rig.ui.startRec && !rig.ui.stopRec && rig.ui.fine);

        const qint64 t0 = rig.clock.monotonicMs();
        // Recording from the second cycle to the fourth, then the end of reading.
        QString fileName, filePath;
        RecordingProgress opened, midway, stopped;
        // The checks inside run at 1.5 s, during the session: while recording, FERMA is the only
        // recording command enabled and FINE LETTURA is disabled.
        rig.pump.at(t0 + 1500, [&] {
            rig.session.cmdStartRec_Click();
            QVERIFY(!rig.ui.startRec && rig.ui.stopRec && !rig.ui.fine);
            QCOMPARE(rig.ui.bar.last(), QStringLiteral("recording:Registrazione dati in corso..."));
            QCOMPARE(rig.ui.recordingChanges, 1);
            // Taken right after AVVIA, before any pass: the progress shows the open file with zero
            // rows.
            opened = rig.session.recordingProgress();
            fileName = QFileInfo(rig.session.recording().path()).fileName();
            filePath = QFileInfo(rig.session.recording().path()).absoluteFilePath();
        });
        // Rows of the passes at 2 s and 3 s written: "+0" and "+1".
        rig.pump.at(t0 + 3500, [&] { midway = rig.session.recordingProgress(); });
        // The closed path is already listed when the click returns, so the window is told during
        // FERMA itself and not at the end of the session.
        rig.pump.at(t0 + 4500, [&] {
            rig.session.cmdStopRec_Click();
            stopped = rig.session.recordingProgress();
            QCOMPARE(rig.ui.recordingChanges, 2);
            // Reading goes on without recording; the bar names the file
            // closed with its folder, shortened from the left when long.
            QCOMPARE(rig.ui.bar.last(), QStringLiteral("normal:Registrazione salvata in ") +
                                            shortenedPath(filePath, kClosedRecordingPathChars) +
                                            QStringLiteral(" \u00B7 Processo di lettura TC in corso..."));
            QVERIFY2(rig.ui.bar.last().contains(QStringLiteral("/logfiles/") + fileName),
                     qPrintable(rig.ui.bar.last()));
            QVERIFY(rig.ui.startRec && !rig.ui.stopRec && rig.ui.fine);
            QVERIFY(!rig.state.Session.IsRecording);
            QVERIFY(!rig.state.Session.AcquisitionIdle);
            QCOMPARE(rig.ui.closed, QStringList{rig.session.recording().path()});
        });
        rig.pump.at(t0 + 5500, [&] { rig.session.cmdFineLettura_Click(); });
        QTRY_VERIFY(!rig.session.sessionActive());

        QVERIFY(!rig.ui.readingPage && rig.ui.mainPanel && !rig.ui.readingPanel && rig.ui.about);
        QCOMPARE(rig.ui.bar.last(), QStringLiteral("clean"));
        // Opened at 1.5 s, the 2 s pass writes +0 and the 3 s pass +1, so at 3.5 s there are 2
        // rows 1000 ms apart; the 4 s pass writes +2 before FERMA at 4.5 s.
        QVERIFY(opened.open && midway.open && !stopped.open);
        QVERIFY(fileName.startsWith(QStringLiteral("SY_")) && fileName.endsWith(QStringLiteral(".csv")));
        QCOMPARE(opened.fileName, fileName);
        QCOMPARE(opened.rows, qint64(0));
        QCOMPARE(midway.fileName, fileName);
        QCOMPARE(midway.rows, qint64(2));
        QCOMPARE(midway.elapsedMs, qint64(1000));
        QVERIFY(rig.ui.startRec && !rig.ui.stopRec && rig.ui.fine);
        QVERIFY(rig.reporter.texts.isEmpty());

        const QStringList lines = rig.csvLines();
        // Eight header lines, then the three rows, then an empty line and the ORA FINE footer: 13
        // lines, the first row at index 8.
        QCOMPARE(lines.size(), 8 + 3 + 2);
        QCOMPARE(lines.at(2), QStringLiteral("OPERATORE,[OPER1]"));
        QCOMPARE(lines.at(4), QStringLiteral("CONFIGURAZIONE,[(nessuna)]"));
        QCOMPARE(lines.at(5), QStringLiteral("CAMPIONAMENTO,[1000 msec.]"));
        // A row is the TIME field, an empty column, then the eight values of board 1 and the eight
        // of board 2, each followed by a comma.
        const QString row = QStringLiteral("+0020.0,").repeated(8) + QStringLiteral("+0030.0,").repeated(8);
        QCOMPARE(lines.at(8), QStringLiteral("+0,,") + row);
        QCOMPARE(lines.at(9), QStringLiteral("+1,,") + row);
        QCOMPARE(lines.at(10), QStringLiteral("+2,,") + row);
        QCOMPARE(lines.at(11), QString());
        QVERIFY(lines.at(12).startsWith(QStringLiteral("ORA FINE,[")));
        // Told once, after the footer; the end of the session closes nothing more.
        QCOMPARE(rig.ui.closedWithFooter, QList<bool>{true});
    }

    void boardGoingSilentWhileRecordingEndsTheSessionWithFooterAndInterruption()
    {
        SessionRig rig;
        rig.session.cmdLetturaTC_Click();
        const qint64 t0 = rig.clock.monotonicMs();
        rig.pump.at(t0 + 500, [&] { rig.session.cmdStartRec_Click(); });
        // From 2.5 s board 2 stops answering, which ends the session with the communication error
        // box while recording.
        rig.pump.at(t0 + 2500, [&] { rig.link.clearStandingReply("#02\r"); });
        QTRY_VERIFY(!rig.session.sessionActive());

        QCOMPARE(rig.reporter.texts, QStringList{commErrorText()});
        QCOMPARE(rig.ui.bar.last(), QStringLiteral("error:") + readingInterruptedText());
        QVERIFY(rig.ui.mainPanel && !rig.ui.readingPage && rig.ui.about);
        QVERIFY(!rig.state.Session.IsRecording);
        const QStringList lines = rig.csvLines();
        // The number of rows before the failure is not fixed, so only a lower bound is checked:
        // one row, the empty line and the footer after the header.
        QVERIFY2(lines.size() >= 8 + 1 + 2, qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(lines.at(lines.size() - 2), QString());
        QVERIFY(lines.last().startsWith(QStringLiteral("ORA FINE,[")));
        QVERIFY(lines.at(8).startsWith(QStringLiteral("+0,,")));
        QCOMPARE(rig.ui.closed, QStringList{rig.session.recording().path()});
        QCOMPARE(rig.ui.closedWithFooter, QList<bool>{true});
    }

    void newSessionAfterAnErrorStartsWithRecordingOff()
    {
        SessionRig rig;
        rig.session.cmdLetturaTC_Click();
        rig.pump.at(rig.clock.monotonicMs() + 500, [&] { rig.session.cmdStartRec_Click(); });
        // Clearing board 1's reply at 1.5 s ends the first session with an error while it records.
        rig.pump.at(rig.clock.monotonicMs() + 1500, [&] { rig.link.clearStandingReply("#01\r"); });
        QTRY_VERIFY(!rig.session.sessionActive());

        // Restored so the second session reads normally.
        rig.link.setStandingReply("#01\r", {{30, boardAnswer(eightFields(QStringLiteral("+0020.0")))}});
        rig.session.cmdLetturaTC_Click();
        // After the error the new session starts with the recording commands of an idle recording.
        QVERIFY(rig.ui.startRec && !rig.ui.stopRec && rig.ui.fine);
        rig.pump.at(rig.clock.monotonicMs() + 1500, [&] {
            QVERIFY(!rig.state.Session.IsRecording);
            // Both flags left set by the failed session are cleared for the new one.
            QVERIFY(!rig.state.Session.SessionInterrupted);
            rig.session.cmdFineLettura_Click();
        });
        QTRY_VERIFY(!rig.session.sessionActive());
        QCOMPARE(rig.ui.bar.last(), QStringLiteral("clean"));
    }

    void recordingThatCannotStartLeavesRecordingOffUntilFerma()
    {
        SessionRig rig;
        // A file where the recordings' folder should be: the recording cannot be created.
        rig.folder.write(QStringLiteral("dati/logfiles"), "not a folder");
        rig.session.cmdLetturaTC_Click();
        const qint64 t0 = rig.clock.monotonicMs();
        rig.pump.at(t0 + 500, [&] {
            // The failure gives one box and IsRecording stays off, but the commands still show a
            // recording in progress, so only FERMA leads back.
            rig.session.cmdStartRec_Click();
            QVERIFY(!rig.state.Session.IsRecording);
            QCOMPARE(rig.reporter.texts.size(), 1);
            QVERIFY(!rig.ui.startRec && rig.ui.stopRec && !rig.ui.fine);
        });
        rig.pump.at(t0 + 1500, [&] {
            rig.session.cmdStopRec_Click();
            // FERMA with no file open reports it in a second box and tells the window of no closed
            // recording.
            QCOMPARE(rig.reporter.texts.size(), 2); // no file is open
            QVERIFY(rig.ui.closed.isEmpty());
            QVERIFY(rig.ui.startRec && !rig.ui.stopRec && rig.ui.fine);
            rig.session.cmdFineLettura_Click();
        });
        QTRY_VERIFY(!rig.session.sessionActive());
    }

    void startingStateDisablesTheMainCommandsDuringTheSearch()
    {
        SessionRig rig;
        // The search answer is delayed to 400 ms, so the action at 200 ms runs while the start is
        // still searching.
        rig.link.setStandingReply("#FF\r", {{400, "\r"}});
        bool checked = false;
        rig.pump.at(rig.clock.monotonicMs() + 200, [&] {
            QVERIFY(!rig.ui.mainCommands && !rig.ui.about);
            QVERIFY(rig.ui.startRec && !rig.ui.stopRec && rig.ui.fine);
            QVERIFY(rig.session.sessionActive());
            rig.session.cmdLetturaTC_Click(); // a queued second start does nothing
            checked = true;
        });
        rig.session.cmdLetturaTC_Click();
        // Set before the click returns, which shows the start blocks through the search while the
        // pump runs scheduled actions.
        QVERIFY(checked);
        // The second, queued LETTURA TC opened no port.
        QCOMPARE(rig.link.openedNames.size(), 1);
        rig.pump.at(rig.clock.monotonicMs() + 1500, [&] { rig.session.cmdFineLettura_Click(); });
        QTRY_VERIFY(!rig.session.sessionActive());
    }

    void exitConfirmedDuringTheSearchStartsNoSession()
    {
        SessionRig rig;
        rig.link.setStandingReply("#FF\r", {{400, "\r"}});
        // What a confirmed exit does during the search: only the stop request, which must keep the
        // session from starting.
        rig.pump.at(rig.clock.monotonicMs() + 200, [&] { rig.state.Session.StopRequested = true; });
        rig.session.cmdLetturaTC_Click();
        QVERIFY(!rig.ui.readingPage);
        QVERIFY(!rig.session.sessionActive());
        QTest::qWait(20);
        // After the event loop has run, acquisition is idle and no late start has happened.
        QVERIFY(rig.state.Session.AcquisitionIdle);
        QVERIFY(!rig.session.sessionActive());
    }

    // "Riconnessione automatica" on (calorvue.ini): a lost link keeps the
    // session and its recording; the bar says so, then goes back to the
    // recording's text when the link is back. Off (the default), see the
    // cycle's tests: the session ends.
    void lostLinkIsShownAndTheRecordingGoesOn()
    {
        SessionRig rig;
        ReconnectSettings on;
        on.enabled = true;
        on.seconds = 60;
        // Saved into the program folder before LETTURA TC, since the session is expected to take
        // the setting when it starts.
        QVERIFY(SaveReconnectSettings(rig.folder.folder, on));
        rig.session.cmdLetturaTC_Click();
        const qint64 t0 = rig.clock.monotonicMs();
        rig.pump.at(t0 + 500, [&] { rig.session.cmdStartRec_Click(); });
        // The port drops at 3.5 s and cannot be opened until 6 s, so the first attempt after the
        // loss fails and the next one succeeds.
        rig.link.scheduleClose(t0 + 3500);
        rig.pump.at(t0 + 3500, [&] { rig.link.failOpen = true; });
        QStringList barWhileLost;
        // A snapshot of the bar while the link is lost, taken between the failing attempt and the
        // return.
        rig.pump.at(t0 + 5000, [&] { barWhileLost = rig.ui.bar; });
        rig.pump.at(t0 + 6000, [&] { rig.link.failOpen = false; });
        rig.pump.at(t0 + 9500, [&] { rig.session.cmdStopRec_Click(); });
        rig.pump.at(t0 + 10500, [&] { rig.session.cmdFineLettura_Click(); });
        QTRY_VERIFY(!rig.session.sessionActive());

        QVERIFY(rig.reporter.texts.isEmpty());
        QCOMPARE(barWhileLost.last(), QStringLiteral("error:") + linkLostBarText());
        QCOMPARE(rig.ui.links, (QList<bool>{true, false}));
        QVERIFY(rig.ui.bar.contains(QStringLiteral("recording:") + recordingInProgressText()));
        // The first lost-link message sits right before the last recording message: the bar shows
        // the loss once and then returns to the recording text with nothing in between.
        QCOMPARE(rig.ui.bar.indexOf(QStringLiteral("error:") + linkLostBarText()),
                 rig.ui.bar.lastIndexOf(QStringLiteral("recording:") + recordingInProgressText()) - 1);
        const QStringList lines = rig.csvLines();
        QStringList times;
        for (const QString &l : lines)
            if (l.startsWith(QLatin1Char('+')))
                times << l.section(QLatin1Char(','), 0, 0);
        // Rows at 2 and 3 s (recording from the second cycle); attempts at
        // 5,5 s (the port does not open) and 7,5 s; then the rows of 7, 8, 9 s.
        QCOMPARE(times, (QStringList{"+0", "+1", "+5", "+6", "+7"}));
        // The events file lies beside the recording in dati/logfiles; the loss is written at the
        // last row before it, +1, and the return at the first row after it, +5.
        const QStringList events =
            QString::fromLatin1(
                rig.folder.read(QStringLiteral("dati/logfiles/") +
                                QFileInfo(eventsPathFor(rig.session.recording().path())).fileName()))
                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(events, (QStringList{QString::fromLatin1(kEventsHeader), "+1,COLLEGAMENTO PERSO,,,,,",
                                      "+5,COLLEGAMENTO RIPRISTINATO,,,,,"}));
    }

    void failedRowWriteEndsTheSessionKeepingTheRowsWritten()
    {
        SessionRig rig;
        rig.session.cmdLetturaTC_Click();
        const qint64 t0 = rig.clock.monotonicMs();
        std::unique_ptr<FileSizeLimit> full;
        rig.pump.at(t0 + 500, [&] { rig.session.cmdStartRec_Click(); });
        // After two rows the disk is full.
        rig.pump.at(t0 + 3500, [&] {
            // Caps the file size at what the recording holds at 3.5 s, after the header and two
            // rows, so writing the third row fails.
            full = std::make_unique<FileSizeLimit>(rlim_t(QFileInfo(rig.session.recording().path()).size()));
            QVERIFY(full->ok());
        });
        QTRY_VERIFY(!rig.session.sessionActive());
        // Lifts the limit before the test reads the files.
        full.reset();

        QCOMPARE(rig.reporter.texts.size(), 1); // one box, not two
        QVERIFY(rig.reporter.texts[0].startsWith(recordingFailedHeading()));
        QVERIFY(rig.reporter.texts[0].contains(QStringLiteral("File: ") + rig.session.recording().path()));
        QCOMPARE(rig.ui.bar.last(), QStringLiteral("error:") + readingInterruptedText());
        QVERIFY(rig.ui.mainPanel && rig.ui.about);
        const QStringList lines = rig.csvLines();
        // Eight header lines and the two rows written, with no empty line and no footer after
        // them.
        QCOMPARE(lines.size(), 8 + 2);
        QVERIFY(lines.at(8).startsWith(QStringLiteral("+0,,")));
        QVERIFY(lines.at(9).startsWith(QStringLiteral("+1,,")));
        // Without its footer the recording is not a closed run to archive.
        QVERIFY(rig.ui.closed.isEmpty());
    }

    void recordingCommandsQueuedAtTheEndOfASessionDoNothing()
    {
        SessionRig rig;
        rig.session.cmdLetturaTC_Click();
        rig.pump.at(rig.clock.monotonicMs() + 500, [&] { rig.session.cmdStartRec_Click(); });
        rig.pump.at(rig.clock.monotonicMs() + 1500, [&] { rig.state.Session.StopRequested = true; });
        // Waits for the point where the cycle has stopped but the session has not yet been wound
        // up, the window the late clicks below fall into.
        QTRY_VERIFY(rig.state.Session.StopRequested && rig.state.Session.AcquisitionIdle);
        // Between the cycle's end and the monitor: AVVIA records nothing, FERMA
        // reports no missing file.
        rig.session.cmdStartRec_Click();
        rig.session.cmdStopRec_Click();
        rig.session.cmdStopRec_Click();
        QTRY_VERIFY(!rig.session.sessionActive());
        QVERIFY(rig.reporter.texts.isEmpty());
        // Still exactly one file, so the late AVVIA created no new recording.
        QCOMPARE(QDir(rig.folder.path(QStringLiteral("dati/logfiles"))).entryList(QDir::Files).size(), 1);
        // The recording opened at 0.5 s still got its footer when the session ended.
        QVERIFY(rig.csvLines().last().startsWith(QStringLiteral("ORA FINE,[")));
    }

    void confirmedExitClosesTheRecordingWithItsFooter()
    {
        SessionRig rig;
        rig.session.cmdLetturaTC_Click();
        const qint64 t0 = rig.clock.monotonicMs();
        rig.pump.at(t0 + 500, [&] { rig.session.cmdStartRec_Click(); });
        // What the close check does on Yes: only the stop request.
        rig.pump.at(t0 + 2500, [&] { rig.state.Session.StopRequested = true; });
        QTRY_VERIFY(rig.state.Session.StopRequested && rig.state.Session.AcquisitionIdle);
        // Called while the cycle is idle and the session not yet wound up; it must write the
        // footer and tell the window once.
        rig.session.finishBeforeExit();
        const QStringList lines = rig.csvLines();
        QVERIFY2(lines.last().startsWith(QStringLiteral("ORA FINE,[")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(!rig.state.Session.IsRecording);
        QCOMPARE(rig.ui.closed, QStringList{rig.session.recording().path()});
        QCOMPARE(rig.ui.closedWithFooter, QList<bool>{true});
    }

    void recordingStoppedByFermaEntersTheArchiveWithTheDetails()
    {
        SessionRig rig;
        rig.state.Settings.Operator = QStringLiteral("OPER1");
        rig.state.Settings.Equipment = QStringLiteral("Forno 3");
        // The default archive of the program folder, as the window uses it.
        archive::RecordingArchiver archiver(rig.folder.folder);
        // Each archived signal carries the recording's path and a note; an empty note means
        // nothing to report.
        QSignalSpy answers(&archiver, &archive::RecordingArchiver::archived);
        const archive::RunDetails details{QStringLiteral("W-17"), QStringLiteral("Camera 2"),
                                          QStringLiteral("L42"), QStringLiteral("dopo manutenzione")};
        rig.ui.onClosed = [&](const QString &path) {
            // Called from the closed-recording notification, as the window would, with run details
            // that must come back from the archive unchanged.
            archiver.archive(path, details);
            // Handed over, not done on the way: the session goes on at once.
            QCOMPARE(archiver.pending(), 1);
        };
        rig.recordWithFerma();
        QTRY_VERIFY(!rig.session.sessionActive());
        // The archiving finishes after the session, so the answer is awaited separately.
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers[0][0].toString(), rig.csvPath());
        QCOMPARE(answers[0][1].toString(), QString()); // nothing to say
        QCOMPARE(archiver.pending(), 0);

        QString why;
        // The default archive is opened again from its URL to read back what was stored.
        const auto location = archive::parseArchiveUrl(archive::defaultArchiveUrl(rig.folder.folder), &why);
        QVERIFY2(location, qPrintable(why));
        const auto opened = archive::Archive::open(*location, &why);
        QVERIFY2(opened, qPrintable(why));
        const auto runs = archive::listRuns(*opened, {}, &why);
        QVERIFY2(runs, qPrintable(why));
        QCOMPARE(runs->size(), std::size_t(1));
        const archive::RunSummary &run = runs->front();
        QCOMPARE(run.file, QFileInfo(rig.csvPath()).fileName());
        QCOMPARE(run.equipment, QStringLiteral("Forno 3"));
        // Three rows, +0, +1 and +2, as recordWithFerma records from 1.5 s to 4.5 s; with its
        // footer the run counts as complete.
        QCOMPARE(run.rows, qint64(3));
        QVERIFY(run.complete);
        QCOMPARE(run.details, details);
    }

    void archiveOutOfReachIsSaidAndLeavesTheRecordingWhole()
    {
        SessionRig rig;
        // An archive in a folder that does not exist cannot be opened.
        archive::RecordingArchiver archiver(rig.folder.folder,
                                            QStringLiteral("sqlite:") +
                                                rig.folder.path(QStringLiteral("manca/archivio.sqlite")));
        QSignalSpy answers(&archiver, &archive::RecordingArchiver::archived);
        QByteArray atClose;
        rig.ui.onClosed = [&](const QString &path) {
            // Keeps the file's bytes as they were when the window was told, to compare them after
            // the failed archiving.
            atClose = rig.folder.read(QDir(rig.folder.path({})).relativeFilePath(path));
            archiver.archive(path, {});
        };
        rig.recordWithFerma();
        QTRY_VERIFY(!rig.session.sessionActive());
        QTRY_COMPARE(answers.size(), 1);
        // The failure comes back as the signal's note and not as a box, so the session ends as
        // usual.
        const QString note = answers[0][1].toString();
        QVERIFY2(note.startsWith(QStringLiteral("registrazione non archiviata: archivio sqlite:")),
                 qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("non esiste")), qPrintable(note));
        // The session ended as usual and the recording is byte for byte what was closed.
        QVERIFY(rig.reporter.texts.isEmpty());
        QCOMPARE(rig.ui.bar.last(), QStringLiteral("clean"));
        // The recording ends with the footer line's closing bracket and CRLF.
        QVERIFY(atClose.endsWith("]\r\n"));
        QCOMPARE(rig.folder.read(QDir(rig.folder.path({})).relativeFilePath(rig.csvPath())), atClose);
        // The failed archiving left no folder behind for the archive it could not open.
        QVERIFY(!QFileInfo::exists(rig.folder.path(QStringLiteral("manca"))));
    }
};

QTEST_GUILESS_MAIN(TestSessionControl)
#include "test_session_control.moc"
