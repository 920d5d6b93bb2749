// CALIBRAZIONE: the page's offsets are calorvue-report --calibrate's, its
// checks refuse a soak that is not steady, APPLICA asks and writes the offset
// file the next LEGGI TC reads, keeping the previous one; the offsets in force
// come from the archive's run when it kept them, and each calibration applied
// is kept there. CALIBRAZIONE on the main panel asks for the recording.
#include "../analysis/RecordingText.h"
#include "AppTestSupport.h"
#include "CountingPump.h"
#include "RecordingReporter.h"
#include "ShownResult.h"
#include "SqliteFileLock.h"
#include "TempProgramFolder.h"
#include "app/CalibrationPage.h"
#include "app/MainWindowCalibration.h"
#include "app/MainWindowReplay.h"
#include "app/MainWindowSession.h"
#include "app/frmMain.h"
#include "archive/Archive.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveRuns.h"
#include "archive/RunOffsets.h"
#include "files/OffsetFile.h"
#include "files/OffsetFileWriter.h"
#include "files/UseLanguage.h"
#include "report/ReportRun.h"
#include "ui/Frame3D.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace calorvue;
using namespace calorvue::analysis::test;
using namespace calorvue::test;

namespace {

const QString kRecording = QStringLiteral("dati/logfiles/SY_240305_143207.csv");

// Channels 1..3 heat up for two rows, then soak about 150 °C.
QByteArray soak()
{
    QList<QByteArray> rows{rowLine("0", {"+0100.0", "+0100.0", "+0100.0"}),
                           rowLine("1", {"+0130.0", "+0130.0", "+0130.0"})};
    for (int i = 2; i < 12; ++i)
        rows << rowLine(QByteArray::number(i), {i % 2 ? "+0149.6" : "+0149.7", "+0150.4", "+0150.0"});
    return joined(headerLines() + rows + footerLines());
}

struct Fixture
{
    TempProgramFolder tmp;
    QStringList questions;
    bool answer = true;
    ChannelTable<double> inForce;

    explicit Fixture(bool offsetsOlder = true)
    {
        inForce.fill(0.5);
        tmp.write(kRecording, soak());
        tmp.write("dati/offset.tcr", offsetFileText(inForce));
        QFile file(tmp.path("dati/offset.tcr"));
        file.open(QIODevice::ReadWrite);
        const QDateTime start(QDate(2024, 3, 5), QTime(14, 32, 7));
        file.setFileTime(offsetsOlder ? start.addDays(-1) : start.addDays(1),
                         QFileDevice::FileModificationTime);
    }
    // A page closed lets its archive connection go on the reader's thread:
    // the folder is removed once that is done.
    ~Fixture()
    {
        if (!QTest::qWaitFor([] { return archive::ArchiveReader::waitForGoneReaders(0); }, 20000))
            qWarning("an archive reader still running holds the test's folder");
    }
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;
    std::unique_ptr<CalibrationPage> page(const CalibrationPage::Choices &choices = {})
    {
        auto p = std::make_unique<CalibrationPage>(tmp.folder, tmp.path(kRecording), choices);
        p->setConfirm([this](const QString &q) {
            questions << q;
            return answer;
        });
        return p;
    }
    // The recording archived as a recorder does, with these offsets in force.
    void archive(const ChannelTable<double> &offsets)
    {
        QString why;
        auto a = archive::Archive::open(*archive::parseArchiveUrl(archiveUrl(), &why), &why);
        QVERIFY2(a, qPrintable(why));
        QCOMPARE(archive::importRecording(*a, tmp.path(kRecording), {}, {}, offsets).kind,
                 archive::ImportOutcome::Kind::Imported);
    }
    QString archiveUrl() const { return archive::defaultArchiveUrl(tmp.folder); }
    std::vector<archive::CalibrationRecord> calibrations()
    {
        QString why;
        auto a = archive::Archive::open(*archive::parseArchiveUrl(archiveUrl(), &why), &why);
        if (!a)
            return {};
        return archive::calibrationsOf(*a, &why).value_or(std::vector<archive::CalibrationRecord>{});
    }
    QJsonObject report(const QStringList &args)
    {
        QByteArray out;
        report::runReport(
            args + QStringList{tmp.path(kRecording)}, [&](const QByteArray &b) { out += b; },
            [](const QString &) {});
        return QJsonDocument::fromJson(out).object();
    }
};

} // namespace

class CalibrationPageTest : public QObject
{
    Q_OBJECT
private slots:
    // The stable part around the reference, by the recipe's rule: the same
    // offsets as calorvue-report with that recipe.
    void sameOffsetsAsTheReport()
    {
        Fixture f;
        auto page = f.page();
        QVERIFY(page->stableChoice()->isChecked());
        page->referenceBox()->setText(QStringLiteral("150"));
        QVERIFY(page->calibration());
        const QJsonObject json = f.report({"--calibrate", "150", "--setpoint", "150", "--band", "1"});
        const QJsonArray offsets = json["calibration"]["offsets"].toArray();
        QCOMPARE(offsets.size(), 16);
        for (int c = 1; c <= 16; ++c) {
            const auto &mine = page->calibration()->offsets[c];
            QCOMPARE(mine.has_value(), !offsets[c - 1].isNull());
            if (mine)
                QCOMPARE(*mine, offsets[c - 1].toDouble());
        }
        // 149.65, 150.4 and 150.0 against 150, on 0.5 in force.
        QCOMPARE(page->table()->item(0, 5)->text(), QStringLiteral("0,85"));
        QCOMPARE(page->table()->item(1, 5)->text(), QStringLiteral("0,10"));
        QCOMPARE(page->table()->item(2, 5)->text(), QStringLiteral("0,50"));
        QVERIFY(page->table()->item(3, 5)->text().contains(QStringLiteral("invariato")));
        QVERIFY(page->applyButton()->isEnabled());
        QVERIFY2(page->checksLabel()->text().startsWith(QStringLiteral("Controlli superati")),
                 qPrintable(page->checksLabel()->text()));
    }

    // The whole recording is not a soak; ANDAMENTO's cursors pick its steady part.
    void windowChoices()
    {
        Fixture f;
        CalibrationPage::Choices choices;
        choices.cursorFrom = 11;
        choices.cursorTo = 4;
        auto page = f.page(choices);
        QVERIFY(page->cursorsChoice()->isChecked());
        page->referenceBox()->setText(QStringLiteral("150,0"));
        QVERIFY(page->applyButton()->isEnabled());
        QVERIFY(page->windowLabel()->text().contains(QStringLiteral("8 righe")));
        page->wholeChoice()->click();
        QVERIFY(!page->applyButton()->isEnabled());
        QVERIFY2(page->checksLabel()->text().contains(QStringLiteral("TC1: nella finestra i valori variano")),
                 qPrintable(page->checksLabel()->text()));
    }

    // A reference that is not a number, or out of reach, gives no calibration.
    void referenceRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "cento";
        QTest::newRow("below absolute zero") << "-300";
    }

    void referenceRefused()
    {
        QFETCH(QString, text);
        Fixture f;
        auto page = f.page();
        page->referenceBox()->setText(text);
        QVERIFY(!page->calibration());
        QVERIFY(!page->applyButton()->isEnabled());
        QVERIFY(page->checksLabel()->text().contains(QStringLiteral("temperatura di riferimento")));
    }

    // APPLICA asks; yes writes the offsets LEGGI TC reads next, keeping the old file.
    void applyWritesTheOffsetFile()
    {
        Fixture f;
        auto page = f.page();
        page->referenceBox()->setText(QStringLiteral("150"));
        const QByteArray before = f.tmp.read("dati/offset.tcr");
        f.answer = false;
        QVERIFY(!page->apply());
        QCOMPARE(f.questions.size(), 1);
        QCOMPARE(f.tmp.read("dati/offset.tcr"), before);
        f.answer = true;
        QVERIFY(page->apply());
        QCOMPARE(f.tmp.read("dati/offset.tcr"), offsetFileText(page->calibration()->offsetsToWrite()));
        const QStringList kept = QDir(f.tmp.path("dati")).entryList({"offset.tcr.2*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(f.tmp.read("dati/" + kept.front()), before);
        ChannelTable<float> read;
        RecordingReporter reporter;
        CountingPump pump;
        QVERIFY(shown(LoadOffsets(f.tmp.folder, read, pump), reporter));
        QCOMPARE(read[1], 0.85f);
        QCOMPARE(read[4], 0.5f);
    }

    // In English the page reads in English with decimal points, and APPLICA
    // writes the very bytes it writes in Italian: the offset file is the
    // instrument's, not the reader's.
    void englishPageWritesTheSameFile()
    {
        QByteArray italianFile;
        {
            Fixture f;
            auto page = f.page();
            page->referenceBox()->setText(QStringLiteral("150"));
            QCOMPARE(page->table()->item(0, 1)->text(), QStringLiteral("0,50"));
            QVERIFY(page->apply());
            italianFile = f.tmp.read("dati/offset.tcr");
        }
        QVERIFY(installLanguage(*QCoreApplication::instance(), Language::English));
        const auto backToItalian =
            qScopeGuard([] { installLanguage(*QCoreApplication::instance(), Language::Italian); });
        Fixture f;
        auto page = f.page();
        page->referenceBox()->setText(QStringLiteral("150.0"));
        QVERIFY(page->windowTitle().endsWith(QStringLiteral(" - CALIBRATION")));
        QCOMPARE(page->table()->horizontalHeaderItem(1)->text(), QStringLiteral("Offset in force"));
        QCOMPARE(page->table()->item(0, 1)->text(), QStringLiteral("0.50"));
        QVERIFY2(page->checksLabel()->text().startsWith(QStringLiteral("Checks passed")),
                 qPrintable(page->checksLabel()->text()));
        QVERIFY(page->apply());
        QVERIFY2(f.questions.value(0).startsWith(QStringLiteral("Write the new offsets to ")),
                 qPrintable(f.questions.value(0)));
        QVERIFY2(page->checksLabel()->text().startsWith(QStringLiteral("New offsets written to ")),
                 qPrintable(page->checksLabel()->text()));
        QCOMPARE(f.tmp.read("dati/offset.tcr"), italianFile);
    }

    // Offsets changed after the soak are not the ones its values went through.
    void offsetsChangedAfterTheSoak()
    {
        Fixture f(false);
        auto page = f.page();
        page->referenceBox()->setText(QStringLiteral("150"));
        QVERIFY(!page->calibration());
        QVERIFY(!page->applyButton()->isEnabled());
        QVERIFY2(page->offsetsLabel()->text().contains(QStringLiteral("dopo l'inizio")),
                 qPrintable(page->offsetsLabel()->text()));
        f.tmp.write("vecchi.tcr", offsetFileText(f.inForce));
        page->useOffsetFile(f.tmp.path("vecchi.tcr"));
        QVERIFY(page->calibration());
        QVERIFY(page->applyButton()->isEnabled());
    }

    // The archive kept the offsets in force with the run: those are used even
    // though dati/offset.tcr changed after the soak; a file named with ALTRO
    // FILE still takes precedence. Without the run there the modification
    // time rules, and the lookup makes no archive.
    void offsetsOfTheArchivedRun()
    {
        Fixture f(false);
        {
            auto page = f.page();
            page->referenceBox()->setText(QStringLiteral("150"));
            QVERIFY(!page->calibration());
            QVERIFY(!page->usesArchivedOffsets());
        }
        QVERIFY(!QFileInfo::exists(f.tmp.path("dati/archivio.sqlite")));
        ChannelTable<double> archived;
        archived.fill(0.25);
        f.archive(archived);
        auto page = f.page();
        page->referenceBox()->setText(QStringLiteral("150"));
        QTRY_VERIFY_WITH_TIMEOUT(page->usesArchivedOffsets(), 20000);
        QVERIFY(page->calibration());
        QCOMPARE(page->calibration()->offsetsInForce, archived);
        // 149.65 against 150 on 0.25.
        QCOMPARE(page->table()->item(0, 5)->text(), QStringLiteral("0,60"));
        QVERIFY2(page->offsetsLabel()->text().contains(QStringLiteral("archivio")),
                 qPrintable(page->offsetsLabel()->text()));
        f.tmp.write("vecchi.tcr", offsetFileText(f.inForce));
        page->useOffsetFile(f.tmp.path("vecchi.tcr"));
        QVERIFY(!page->usesArchivedOffsets());
        QCOMPARE(page->calibration()->offsetsInForce, f.inForce);
    }

    // Each calibration applied is kept in the archive: when, the reference,
    // the run, the offsets before and after.
    void applyKeepsTheCalibrationInTheArchive()
    {
        Fixture f;
        auto page = f.page();
        page->referenceBox()->setText(QStringLiteral("150"));
        QSignalSpy failed(page.get(), &CalibrationPage::archiveFailed);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QVERIFY(page->apply());
        QTRY_VERIFY_WITH_TIMEOUT(!page->waitingForArchive(), 20000);
        QCOMPARE(failed.size(), 0);
        const auto kept = f.calibrations();
        QCOMPARE(kept.size(), std::size_t(1));
        const archive::CalibrationRecord &r = kept.front();
        QCOMPARE(r.sha256, page->sha256());
        QCOMPARE(r.sha256.size(), 64);
        QCOMPARE(r.file, QStringLiteral("SY_240305_143207.csv"));
        QCOMPARE(r.referenceC, 150.0);
        QCOMPARE(r.offsetFile, f.tmp.path("dati/offset.tcr"));
        QCOMPARE(r.before, f.inForce);
        QCOMPARE(r.after, page->calibration()->offsetsToWrite());
        const QDateTime at = QDateTime::fromString(r.appliedAt, Qt::ISODateWithMs);
        QVERIFY2(at.isValid() && at >= before && at <= QDateTime::currentDateTime(), qPrintable(r.appliedAt));
    }

    // An archive out of reach: the offsets are written all the same, and the
    // failure is said.
    void archiveOutOfReachStillWritesTheOffsets()
    {
        Fixture f;
        f.tmp.write("calorvue.ini",
                    "[archive]\nurl=sqlite:" + f.tmp.path("manca/archivio.sqlite").toUtf8() + "\n");
        auto page = f.page();
        page->referenceBox()->setText(QStringLiteral("150"));
        QSignalSpy failed(page.get(), &CalibrationPage::archiveFailed);
        QVERIFY(page->apply());
        QCOMPARE(f.tmp.read("dati/offset.tcr"), offsetFileText(page->calibration()->offsetsToWrite()));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
        const QString note = failed[0][0].toString();
        QVERIFY2(note.startsWith(QStringLiteral("Calibrazione non tenuta nell'archivio")) &&
                     note.contains(QStringLiteral("manca")),
                 qPrintable(note));
        QVERIFY(page->checksLabel()->text().contains(note));
    }

    // The archive is asked on a thread of its own: with another program
    // holding its file, the page's event loop turns and shows the file's
    // offsets, then the run's once the archive answers; APPLICA writes the
    // offset file at once, and the calibration is kept in the archive later,
    // even when the page is closed first.
    void archiveHeldNeverHoldsThePage()
    {
        Fixture f;
        ChannelTable<double> archived;
        archived.fill(0.25);
        f.archive(archived);
        QString why;
        const QString file = archive::parseArchiveUrl(f.archiveUrl(), &why)->path;
        {
            SqliteFileLock lock(file);
            QVERIFY(lock.held());
            auto page = f.page();
            page->referenceBox()->setText(QStringLiteral("150"));
            QVERIFY(page->waitingForArchive());
            int ticks = 0;
            QTimer tick;
            connect(&tick, &QTimer::timeout, page.get(), [&] { ticks += page->waitingForArchive() ? 1 : 0; });
            tick.start(10);
            QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 4000);
            // Meanwhile the offsets of the program's file, as without an archive.
            QVERIFY(!page->usesArchivedOffsets());
            QVERIFY(page->calibration());
            QCOMPARE(page->calibration()->offsetsInForce, f.inForce);
            lock.release();
            QTRY_VERIFY_WITH_TIMEOUT(page->usesArchivedOffsets(), 20000);
            QVERIFY(page->calibration());
            QCOMPARE(page->calibration()->offsetsInForce, archived);
            QCOMPARE(page->table()->item(0, 5)->text(), QStringLiteral("0,60"));
            QVERIFY2(page->offsetsLabel()->text().contains(QStringLiteral("archivio")),
                     qPrintable(page->offsetsLabel()->text()));
        }
        SqliteFileLock lock(file);
        QVERIFY(lock.held());
        auto page = f.page();
        page->referenceBox()->setText(QStringLiteral("150"));
        QVERIFY(page->waitingForArchive());
        QVERIFY(page->calibration());
        const ChannelTable<double> toWrite = page->calibration()->offsetsToWrite();
        QVERIFY(page->apply());
        QCOMPARE(f.tmp.read("dati/offset.tcr"), offsetFileText(toWrite)); // the archive still held
        QVERIFY(page->waitingForArchive());
        page.reset(); // closed before the archive answers
        lock.release();
        QTRY_COMPARE_WITH_TIMEOUT(f.calibrations().size(), std::size_t(1), 20000);
        QCOMPARE(f.calibrations().front().after, toWrite);
        QCOMPARE(f.calibrations().front().before, f.inForce);
    }

    // CALIBRAZIONE on the main panel asks for the recording with the replay's
    // chooser, in dati/logfiles, and opens the page on it; a cancel opens
    // nothing. A failure to keep the calibration reaches the message bar.
    void mainPanelChoosesTheRecording()
    {
        Fixture f;
        f.tmp.write("dati/configs/FORNO_A.cfg", calorvue::test::fornoA());
        f.tmp.write("calorvue.ini",
                    "[archive]\nurl=sqlite:" + f.tmp.path("manca/archivio.sqlite").toUtf8() + "\n");
        RecordingReporter reporter;
        frmMain w(f.tmp.folder, &reporter);
        auto *session = new MainWindowSession(w);
        QStringList asked, answers{QString(), f.tmp.path(kRecording)};
        session->replay()->setFileChooser([&](const QString &folder, const QString &) {
            asked << folder;
            return answers.takeFirst();
        });
        QStringList opened;
        session->calibration()->setPageRunner([&](CalibrationPage &page) {
            opened << page.windowTitle();
            page.setConfirm([](const QString &) { return true; });
            page.referenceBox()->setText(QStringLiteral("150"));
            QVERIFY(page.calibration());
            QVERIFY(page.apply());
        });
        w.show();
        QPushButton *cmd = session->calibration()->cmdCalibrazione();
        QVERIFY(cmd->isVisible());
        QCOMPARE(cmd->parentWidget()->parentWidget(), w.commandPanel(frmMain::PanelMain));
        QVERIFY(cmd->fontMetrics().horizontalAdvance(cmd->text()) + 8 <= cmd->width());
        QTest::mouseClick(cmd, Qt::LeftButton); // cancelled
        QCOMPARE(asked, QStringList{f.tmp.path("dati/logfiles")});
        QVERIFY(opened.isEmpty());
        QTest::mouseClick(cmd, Qt::LeftButton);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.front().endsWith(QStringLiteral("CALIBRAZIONE")));
        // Said once the archive has answered, the page closed by then.
        QTRY_VERIFY2_WITH_TIMEOUT(
            w.messageBar()->caption().contains(QStringLiteral("Calibrazione non tenuta nell'archivio")),
            qPrintable(w.messageBar()->caption()), 20000);
        // Off with the other main commands while a session runs.
        session->setMainCommandsEnabled(false);
        QVERIFY(!cmd->isEnabled());
    }
};

QTEST_MAIN(CalibrationPageTest)
#include "test_calibration_page.moc"
