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

class FakeInhibitor final : public SleepInhibitor
{
public:
    bool inhibit(const QString &why, QString *error) override
    {
        calls << QStringLiteral("inhibit:") + why;
        if (refuse) {
            *error = QStringLiteral("bus di sistema D-Bus non disponibile");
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
    bool holding = false;
    QStringList calls;
};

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
        starter.setSleepInhibitor(&sleep, [this](const QString &n) { notes << n; });
    }
};

} // namespace

class TestSleepInhibit : public QObject
{
    Q_OBJECT
private slots:
    void heldExactlyWhileARecordingIsOpen()
    {
        SleepRig rig;
        QVERIFY(rig.sleep.calls.isEmpty());
        QVERIFY(rig.starter.openRecording());
        QVERIFY(rig.sleep.holding);
        QVERIFY(rig.starter.recording().CloseRecording());
        QVERIFY(!rig.sleep.holding);
        rig.clock.advance(1000);
        QVERIFY(rig.starter.openRecording());
        QVERIFY(rig.sleep.holding);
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
            FileSizeLimit full(rlim_t(QFileInfo(rig.starter.recording().path()).size()));
            QVERIFY(full.ok());
            QVERIFY(!rig.starter.recording().WriteRow(QStringLiteral("+0,,+0020.0,")));
        }
        QVERIFY(!rig.sleep.holding);
        QCOMPARE(rig.sleep.calls.last(), QStringLiteral("release"));
    }

    // No system service: recording goes on, and the note comes once only.
    void refusalIsNotedOnceAndRecordingGoesOn()
    {
        SleepRig rig;
        rig.sleep.refuse = true;
        QVERIFY(rig.starter.openRecording());
        QVERIFY(rig.starter.recording().WriteRow(QStringLiteral("+0,,+0020.0,")));
        QVERIFY(rig.starter.recording().CloseRecording());
        rig.clock.advance(1000);
        QVERIFY(rig.starter.openRecording());
        QCOMPARE(rig.notes.size(), 1);
        QVERIFY(rig.notes[0].contains(QStringLiteral("bus di sistema D-Bus non disponibile")));
        QVERIFY(rig.reporter.texts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSleepInhibit)
#include "test_sleep_inhibit.moc"
