#pragma once
#include "FakeClock.h"
#include "FakeEventPump.h"
#include "FakeSerialLink.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "acquisition/AcquisitionCycle.h"
#include "acquisition/InstrumentLink.h"
#include "core/ReadingSink.h"
#include "files/CsvRecording.h"
#include "files/RecordingSink.h"

#include <QStringList>

namespace calorvue::test {

// Records what the cycle hands out: "1:k=<text>" / "2:k=<text>" for each
// channel as it comes, "end" at the end of each pass; and every pass record.
class ReadingLog final : public ReadingSink
{
public:
    void channelRead(const ChannelOutcome &o) override
    {
        const int board = o.Channel <= 8 ? 1 : 2;
        calls << QStringLiteral("%1:%2=%3").arg(board).arg(o.Channel - 8 * (board - 1)).arg(o.Text);
    }
    void passEnded(const PassRecord &pass) override
    {
        calls << QStringLiteral("end");
        passes.push_back(pass);
    }

    QStringList calls;
    QList<PassRecord> passes;
    // The last pass handed out (the one that ended the session, when one did).
    const PassRecord &lastPass() const { return passes.constLast(); }
    QStringList shownOf(int board, int k) const
    {
        QStringList texts;
        const QString prefix = QStringLiteral("%1:%2=").arg(board).arg(k);
        for (const QString &c : calls)
            if (c.startsWith(prefix))
                texts << c.mid(prefix.size());
        return texts;
    }
};

// One session's world on fakes: the port answers "#01" and "#02" with a
// standing good answer 30 ms after the command unless a test says otherwise.
struct CycleRig
{
    TempProgramFolder folder;
    FakeClock clock;
    FakeSerialLink link{clock};
    FakeEventPump pump{clock, &link};
    RecordingReporter reporter;
    AppState state;
    ReadingLog display;
    CsvRecording recording{folder.folder, clock, reporter};
    RecordingSink recordingSink{recording, state.Session, reporter};
    InstrumentLink instrument{link, clock, pump, state.Bench};
    AcquisitionCycle cycle{state, instrument, clock, pump, reporter};
    QStringList rows;

    static constexpr qint64 kAnswerMs = 30;

    explicit CycleRig(int samplingIndex = 1)
    {
        clock.setMs(1000000);
        state.resetAfterLoad();
        state.Settings.SamplingIndex = qint16(samplingIndex);
        QString error;
        link.open(QStringLiteral("COM1"), 19200, &error);
        link.setStandingReply("#01\r", {{kAnswerMs, boardAnswer(eightFields(QStringLiteral("+0020.0")))}});
        link.setStandingReply("#02\r", {{kAnswerMs, boardAnswer(eightFields(QStringLiteral("+0030.0")))}});
        pump.onRunaway = [this] { state.Session.StopRequested = true; };
        recording.setLineObserver([this](const QString &line) { rows << line; });
        recordingSink.setFailureHandler([this] { cycle.endInterrupted(SessionEnd::RecordingFailed); });
        cycle.addSink(&recordingSink);
        cycle.addSink(&display);
    }

    void stopAt(qint64 ms)
    {
        pump.at(ms, [this] { state.Session.StopRequested = true; });
    }
    void stopAfterCycles(qint64 n)
    {
        cycle.setCycleObserver([this, n] {
            if (state.Session.CycleCount - 1 >= n)
                state.Session.StopRequested = true;
        });
    }
    bool startRecording()
    {
        if (!recording.OpenRecording(state.Settings))
            return false;
        state.Session.IsRecording = true;
        return true;
    }
    // Rows of the CSV (lines that start with "+"), as written.
    QStringList dataRows() const
    {
        QStringList r;
        for (const QString &l : rows)
            if (l.startsWith(QLatin1Char('+')))
                r << l;
        return r;
    }
    int commands(const QByteArray &command) const { return int(link.writes.count(command)); }
};

} // namespace calorvue::test
