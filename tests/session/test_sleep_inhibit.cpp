// Sleep held off while a recording is open, and let go when it ends, however
// it ends; a system that refuses is said once, and recording goes on.
#include "FakeClock.h"
#include "FakeEventPump.h"
#include "FakeSerialLink.h"
#include "FileSizeLimit.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "session/SessionStarter.h"

#include <QTest>

using namespace calorvue;
using namespace calorvue::test;

namespace {

// Stands in for the system's sleep inhibitor and logs every call in order in calls, so a test can
// check how inhibits and releases pair up; with refuse set, inhibit writes refusal into *error,
// returns false and leaves holding unchanged.
class FakeInhibitor final : public SleepInhibitor
{
public:
    bool inhibit(const QString &why, QString *error) override
    {
        calls << QStringLiteral("inhibit:") + why;
        if (refuse) {
            *error = refusal;
            return false;
        }
        holding = true;
        return true;
    }
    void release() override
    {
        calls << QStringLiteral("release");
        holding = false;
    }
    bool refuse = false;
    QString refusal;
    bool holding = false;
    QStringList calls;
};

// Members are built in declaration order, so the starter, declared last, gets a folder, clock,
// pump, reporter and link that already exist; the constructor then writes zero offsets and hooks
// in the inhibitor and the note handler before any test opens a recording.
struct SleepRig
{
    TempProgramFolder folder;
    FakeClock clock;
    FakeSerialLink link{clock};
    FakeEventPump pump{clock, &link};
    RecordingReporter reporter;
    AppState state;
    FakeInhibitor sleep;
    QStringList notes;
    SessionStarter starter{state, folder.folder, clock, pump, reporter, link};

    SleepRig()
    {
        state.resetAfterLoad();
        folder.writeZeroOffsets();
        starter.setSleepInhibitor(&sleep);
        starter.setNoteHandler([this](const QString &n) { notes << n; });
    }
};

} // namespace

class TestSleepInhibit : public QObject
{
    Q_OBJECT
private slots:
    // Checks the whole sequence: no call before the first open, inhibit on open, release on close,
    // and inhibit again on the next open.
    void heldExactlyWhileARecordingIsOpen()
    {
        SleepRig rig;
        QVERIFY(rig.sleep.calls.isEmpty());
        QVERIFY(rig.starter.openRecording());
        QVERIFY(rig.sleep.holding);
        QVERIFY(rig.starter.recording().CloseRecording());
        QVERIFY(!rig.sleep.holding);
        // Moves time on by 1000 ms so the second recording opens at a later instant than the
        // first.
        rig.clock.advance(1000);
        QVERIFY(rig.starter.openRecording());
        QVERIFY(rig.sleep.holding);
        // The exact list shows one release per close and no extra inhibit in between; the reason
        // passed is the same both times.
        QCOMPARE(rig.sleep.calls, (QStringList{"inhibit:Registrazione in corso", "release",
                                               "inhibit:Registrazione in corso"}));
        QVERIFY(rig.notes.isEmpty());
    }

    // A recording that ends because its row could not be written lets go too.
    void releasedWhenARowCannotBeWritten()
    {
        SleepRig rig;
        QVERIFY(rig.starter.openRecording());
        {
            // Caps file size at the recording's current size, so any further byte fails to write;
            // the cap lives only for this block and is restored before the checks below run.
            FileSizeLimit full(rlim_t(QFileInfo(rig.starter.recording().path()).size()));
            QVERIFY(full.ok());
            QVERIFY(!rig.starter.recording().WriteRow(QStringLiteral("+0,,+0020.0,")));
        }
        // Holding is checked after the cap has gone, so the release must already have happened
        // when the failing write returned.
        QVERIFY(!rig.sleep.holding);
        QCOMPARE(rig.sleep.calls.last(), QStringLiteral("release"));
    }

    // A refusal: recording goes on, and the note comes once only. No service
    // at all (no reason given): recording goes on without a note.
    void refusalIsNotedOnceAndRecordingGoesOn_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("notes");
        // The "refused" row gives a reason and expects one note, while "no service" gives an empty
        // QString and expects no note at all.
        QTest::newRow("refused") << QStringLiteral("Access denied") << 1;
        QTest::newRow("no service") << QString() << 0;
    }
    void refusalIsNotedOnceAndRecordingGoesOn()
    {
        QFETCH(QString, refusal);
        QFETCH(int, notes);
        SleepRig rig;
        rig.sleep.refuse = true;
        rig.sleep.refusal = refusal;
        // Opening succeeds even though inhibit fails, and the rows still write.
        QVERIFY(rig.starter.openRecording());
        QVERIFY(rig.starter.recording().WriteRow(QStringLiteral("+0,,+0020.0,")));
        QVERIFY(rig.starter.recording().CloseRecording());
        rig.clock.advance(1000);
        // The second open asks again and is refused again, yet the note count stays at the row's
        // expected value, so a repeated refusal is not noted twice.
        QVERIFY(rig.starter.openRecording());
        QCOMPARE(rig.notes.size(), notes);
        if (notes)
            QVERIFY(rig.notes[0].endsWith(QStringLiteral(": Access denied")));
        // Neither case shows a message box; a refusal reaches the user only through the note
        // handler.
        QVERIFY(rig.reporter.texts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSleepInhibit)
#include "test_sleep_inhibit.moc"
