// Start-up order, the second-instance refusal and the close check.
#include "AppTestSupport.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "app/CfgPage.h"
#include "app/InstanceGuard.h"
#include "app/StatusInfoBar.h"
#include "app/frmMain.h"
#include "files/CfgFile.h"
#include "ui/Frame3D.h"

#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::test;

// Every test slot builds frmMain on a temporary program folder with a RecordingReporter that
// collects reported texts; the whole start-up runs in the constructor.
class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void firstStartShowsDefaults();
    void statusBarShowsSettingsInForce_data();
    void statusBarShowsSettingsInForce();
    void configurationNamedInParameterFileComesIntoForce();
    void missingConfigurationFallsBackToNessuna();
    void benchFlagsAreRead();
    void secondInstanceIsRefused();
    void lockIsReleasedWithTheInstance();
    void closeWhileIdleAsksNothing();
    void closeDuringSessionAnsweredNoChangesNothing();
    void closeDuringSessionAnsweredYesWaitsForTheCycle();
};

void StartupTest::firstStartShowsDefaults()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);

    QVERIFY(!w.startupRefused());
    QCOMPARE(w.windowTitle(), QStringLiteral("Calorvue - Ver. 1.0.0"));
    // The frame is fixed at 800 by 600: minimum and maximum size are equal, and there is no
    // maximize button.
    QCOMPARE(w.frameGeometry().size(), QSize(800, 600));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    // On a first start the parameter file is written holding only CR LF, and the configurations
    // folder is created.
    QCOMPARE(tmp.read(QStringLiteral("calorvue.par")), QByteArray("\r\n"));
    QVERIFY(QFileInfo(tmp.path(QStringLiteral("dati/configs"))).isDir());
    QVERIFY(reporter.texts.isEmpty());

    // The status panels alternate between a caption (odd panels) and the value in force (the next
    // even panel).
    QCOMPARE(w.stbInfo()->panelText(1), QStringLiteral(" CONFIGURAZIONE:"));
    QCOMPARE(w.stbInfo()->panelText(2), QStringLiteral("(nessuna)"));
    QCOMPARE(w.stbInfo()->panelText(3), QStringLiteral(" TEMPO DI CAMP.:"));
    QCOMPARE(w.stbInfo()->panelText(4), QStringLiteral("1 [sec]"));
    QCOMPARE(w.stbInfo()->panelText(5), QStringLiteral(" COMM. PORT:"));
    QCOMPARE(w.stbInfo()->panelText(6), QStringLiteral("COM1"));

    QCOMPARE(w.currentPage(), frmMain::Page::None);
    QCOMPARE(w.currentCommandPanel(), int(frmMain::PanelMain));
    QVERIFY(!w.cmdStopRec()->isEnabled());
    QCOMPARE(w.messageBar()->caption(), QString());

    const SessionState &s = w.state().Session;
    QVERIFY(s.AcquisitionIdle);
    QVERIFY(!s.StopRequested && !s.SessionInterrupted && !s.IsRecording);
    QCOMPARE(w.state().Settings.Cfg, CfgInfo::nessuna());
    // With no configuration, the type label is blank and the count shows all 16 channels.
    QCOMPARE(w.cfgPage()->lblInfoCFG(0)->text(), QStringLiteral(" (nessuna)"));
    QCOMPARE(w.cfgPage()->lblInfoCFG(1)->text(), QStringLiteral(" "));
    QCOMPARE(w.cfgPage()->lblInfoCFG(2)->text(), QStringLiteral(" 16"));
}

void StartupTest::statusBarShowsSettingsInForce_data()
{
    QTest::addColumn<QByteArray>("par");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("port");
    // paramBytes takes the configuration name, operator, equipment, sampling index and port; index
    // 1 reads "0,5 [sec]", as on the settings page.
    QTest::newRow("index 1, port 3") << paramBytes("(nessuna)", "", "", 1, 3) << "0,5 [sec]"
                                     << "COM3";
    QTest::newRow("index 7, port 16") << paramBytes("(nessuna)", "", "", 7, 16) << "1 [min]"
                                      << "COM16";
    QTest::newRow("index 9, port 10") << paramBytes("(nessuna)", "", "", 9, 10) << "10 [min]"
                                      << "COM10";
    // Index 10 and port 17 lie outside 1-9 and 1-16, so the defaults "1 [sec]" and COM1 are used
    // instead.
    QTest::newRow("bad index and port") << paramBytes("(nessuna)", "", "", 10, 17) << "1 [sec]"
                                        << "COM1";
}

void StartupTest::statusBarShowsSettingsInForce()
{
    QFETCH(QByteArray, par);
    QFETCH(QString, period);
    QFETCH(QString, port);
    TempProgramFolder tmp;
    QVERIFY(tmp.write(QStringLiteral("calorvue.par"), par));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    QCOMPARE(w.stbInfo()->panelText(4), period);
    QCOMPARE(w.stbInfo()->panelText(6), port);
}

void StartupTest::configurationNamedInParameterFileComesIntoForce()
{
    TempProgramFolder tmp;
    QVERIFY(tmp.write(QStringLiteral("dati/configs/FORNO_A.cfg"), fornoA()));
    // A second configuration is present so that the test shows the one named in the parameter file
    // is chosen, not just any file found.
    QVERIFY(tmp.write(QStringLiteral("dati/configs/B.cfg"), cfgBytes("J", 2, {1, 2})));
    QVERIFY(tmp.write(QStringLiteral("calorvue.par"), paramBytes("FORNO_A", " OPER1 ", "Forno 3", 2, 3)));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);

    QVERIFY(reporter.texts.isEmpty());
    const CfgInfo &cfg = w.state().Settings.Cfg;
    QCOMPARE(cfg.Name, QStringLiteral("FORNO_A"));
    QCOMPARE(cfg.TcType, QStringLiteral("K"));
    QCOMPARE(cfg.TcCount, qint16(12));
    // InUse is indexed by channel from 1, and channels above the count of 12 are off.
    QVERIFY(cfg.InUse[12] && !cfg.InUse[13] && !cfg.InUse[16]);
    QCOMPARE(cfg.MapPos[16], qint16(38));
    QCOMPARE(w.cfgPage()->SelectedCfg(), cfg);
    QCOMPARE(w.cfgPage()->cboListCFG()->currentText(), QStringLiteral("FORNO_A"));
    QCOMPARE(w.cfgPage()->lblInfoCFG(0)->text(), QStringLiteral(" FORNO_A"));
    QCOMPARE(w.cfgPage()->lblInfoCFG(1)->text(), QStringLiteral(" K"));
    QCOMPARE(w.cfgPage()->lblInfoCFG(2)->text(), QStringLiteral(" 12"));
    QCOMPARE(w.stbInfo()->panelText(2), QStringLiteral("FORNO_A"));
    // The operator is kept as stored; the settings page shows it trimmed.
    QCOMPARE(w.state().Settings.Operator, QStringLiteral(" OPER1 "));
}

void StartupTest::missingConfigurationFallsBackToNessuna()
{
    TempProgramFolder tmp;
    QVERIFY(tmp.write(QStringLiteral("dati/configs/A.cfg"), fornoA()));
    QVERIFY(tmp.write(QStringLiteral("calorvue.par"), paramBytes("GONE", "", "", 2, 1)));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);

    // A configuration named but missing is reported once, and the settings fall back to (nessuna)
    // with all 16 channels in use.
    QCOMPARE(reporter.texts, QStringList{refusalText(kCfgNotFound)});
    QCOMPARE(w.state().Settings.Cfg, CfgInfo::nessuna());
    QCOMPARE(w.stbInfo()->panelText(2), QStringLiteral("(nessuna)"));
    QCOMPARE(w.cfgPage()->cboListCFG()->currentText(), QStringLiteral("(nessuna)"));
    for (int n = 1; n <= 16; ++n)
        QVERIFY(w.state().Settings.Cfg.InUse[n]);
}

void StartupTest::benchFlagsAreRead()
{
    TempProgramFolder tmp;
    // Lines map in order to the five flags: "abc", the empty line and "0" read as false, while "2"
    // and "-1" read as true.
    QVERIFY(tmp.write(QStringLiteral("nomachine.txt"), "abc\r\n2\r\n\r\n0\r\n-1\r\n"));
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    const BenchFlags &b = w.state().Bench;
    QCOMPARE(b, (BenchFlags{false, true, false, false, true}));
}

void StartupTest::secondInstanceIsRefused()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain first(tmp.folder, &reporter);
    QVERIFY(!first.startupRefused());
    // The parameter file is rewritten after the first start so that the check below can show the
    // refused instance leaves it as it is.
    QVERIFY(tmp.write(QStringLiteral("calorvue.par"), paramBytes("(nessuna)", "A", "", 3, 4)));
    const QByteArray parBefore = tmp.read(QStringLiteral("calorvue.par"));

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The refusal box is modal; the handler records it and clicks Ok, otherwise the second
    // constructor would not return.
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    frmMain second(tmp.folder, &reporter);

    QVERIFY(second.startupRefused());
    QCOMPARE(title, QStringLiteral("Calorvue- Ver. 1.0.0"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(text, QStringLiteral("Una istanza di questo programma \u00E8 gi\u00E0 in esecuzione\n"
                                  "Impossibile eseguire pi\u00F9 istanze di questo programma"));
    // The reported text uses CR LF with a trailing CR LF, whereas the box uses single line feeds.
    QCOMPARE(instanceRefusalText(),
             QStringLiteral("Una istanza di questo programma \u00E8 gi\u00E0 in esecuzione\r\n"
                            "Impossibile eseguire pi\u00F9 istanze di questo programma\r\n"));
    QVERIFY(second.state().Session.AcquisitionIdle);
    QVERIFY(!second.isVisible());
    // The refused instance loads nothing and writes nothing.
    QCOMPARE(tmp.read(QStringLiteral("calorvue.par")), parBefore);
    // An empty configuration panel shows that the refused instance loaded no settings.
    QCOMPARE(second.stbInfo()->panelText(2), QString());
    // The running one goes on.
    QVERIFY(!first.startupRefused());
    QVERIFY(first.state().Session.AcquisitionIdle);
}

void StartupTest::lockIsReleasedWithTheInstance()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    {
        frmMain first(tmp.folder, &reporter);
        QVERIFY(!first.startupRefused());
        // While the first instance is alive, its lock in the folder cannot be taken; leaving the
        // block destroys the first instance and releases the lock.
        QLockFile probe(tmp.path(InstanceGuard::lockFileName()));
        QVERIFY(!probe.tryLock(0));
    }
    frmMain again(tmp.folder, &reporter);
    QVERIFY(!again.startupRefused());
    // Another program folder is another program.
    TempProgramFolder other;
    frmMain elsewhere(other.folder, &reporter);
    QVERIFY(!elsewhere.startupRefused());
}

void StartupTest::closeWhileIdleAsksNothing()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    QSignalSpy closing(&w, &frmMain::closingProgram);
    bool modalSeen = false;
    // Any modal that appears is recorded and closed; an idle close must show none.
    onNextModal([&](QWidget *modal) {
        modalSeen = modal != nullptr;
        if (modal)
            modal->close();
    });
    w.cmdEsci()->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(closing.count(), 1);
    // Pending events are processed so that a queued modal would have appeared before modalSeen is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(!modalSeen);
}

void StartupTest::closeDuringSessionAnsweredNoChangesNothing()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    // Marking acquisition as running is what makes closing ask first.
    w.state().Session.AcquisitionIdle = false;
    QSignalSpy closing(&w, &frmMain::closingProgram);

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QAbstractButton *defaultButton = nullptr;
    QAbstractButton *noButton = nullptr;
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        defaultButton = box->defaultButton();
        noButton = box->button(QMessageBox::No);
        QVERIFY(box->button(QMessageBox::Yes));
        noButton->click();
    });
    // close returns false because the question is shown without blocking; the answer comes later
    // through the event loop.
    QVERIFY(!w.close());
    // The question does not block: wait for the answer.
    QTRY_VERIFY(noButton && !QApplication::activeModalWidget());

    QCOMPARE(text, QStringLiteral("Sei sicuro di voler uscire?"));
    QCOMPARE(title, QStringLiteral("Calorvue"));
    QCOMPARE(icon, QMessageBox::Question);
    // No is the default button, so pressing Enter keeps the program open.
    QVERIFY(noButton && defaultButton == noButton);
    QVERIFY(w.isVisible());
    QVERIFY(w.isEnabled());
    QVERIFY(!w.state().Session.StopRequested);
    QVERIFY(!w.unloadPollActive());
    QCOMPARE(closing.count(), 0);
}

void StartupTest::closeDuringSessionAnsweredYesWaitsForTheCycle()
{
    TempProgramFolder tmp;
    RecordingReporter reporter;
    frmMain w(tmp.folder, &reporter);
    w.show();
    w.state().Session.AcquisitionIdle = false;
    QSignalSpy closing(&w, &frmMain::closingProgram);

    // Answering Yes requests the stop, disables the window, sets a wait cursor and starts a poll
    // that waits for the cycle to go idle.
    onNextModal([](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(!w.close());
    QTRY_VERIFY(w.state().Session.StopRequested); // answered
    QVERIFY(!w.isEnabled());
    QVERIFY(w.state().Session.StopRequested);
    QVERIFY(w.unloadPollActive());
    QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
             Qt::WaitCursor);

    // The cycle has not stopped yet: the window stays; a further close asks nothing.
    QTest::qWait(50);
    QVERIFY(w.isVisible());
    bool modalSeen = false;
    onNextModal([&](QWidget *modal) { modalSeen = modal != nullptr; });
    // A stop is already requested, so a second close is refused without asking again.
    QVERIFY(!w.close());
    QCoreApplication::processEvents();
    QVERIFY(!modalSeen);

    // Setting idle lets the poll close the window, emit closingProgram once, and remove the wait
    // cursor; up to 2000 ms is allowed.
    w.state().Session.AcquisitionIdle = true; // the cycle's way out
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 2000);
    QCOMPARE(closing.count(), 1);
    QVERIFY(!w.unloadPollActive());
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
