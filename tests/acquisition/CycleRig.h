/*
 * Runs the acquisition cycle on a fake clock, port and event pump, with a display that logs each
 * call as text and a recording whose lines are collected. The constructor sets the clock, resets
 * the state, opens the fake port and gives both board commands a standing answer. A test then
 * chooses how the run stops (at a time or after a number of cycles), may open the recording, and
 * reads display.calls, dataRows() and commands() afterwards.
 */
#pragma once
#include "FakeClock.h"
#include "FakeEventPump.h"
#include "FakeSerialLink.h"
#include "RecordingReporter.h"
#include "TempProgramFolder.h"
#include "acquisition/AcquisitionCycle.h"
#include "acquisition/AcquisitionDisplay.h"
#include "acquisition/InstrumentLink.h"
#include "files/CsvRecording.h"

#include <QStringList>

namespace calorvue::test {

// Records what the cycle shows: "1:k=<text>" / "2:k=<text>" with the
// channel's ReadingText at the moment of the call, "paint", "shift".
class RecordingDisplay final : public AcquisitionDisplay
{
public:
    // Holds the tables by reference, so they must outlive the display; in CycleRig they are
    // state.Channels, built first.
    explicit RecordingDisplay(const ChannelTables &channels) : m_channels(channels) {}
    void ShowReadingBoard1(int k) override { show(1, k); }
    void ShowReadingBoard2(int k) override { show(2, k); }
    void PaintGraph() override { calls << QStringLiteral("paint"); }
    void GUI_ScaleX_ShiftLeft() override { calls << QStringLiteral("shift"); }

    QStringList calls;
    QStringList shownOf(int board, int k) const
    {
        QStringList texts;
        const QString prefix = QStringLiteral("%1:%2=").arg(board).arg(k);
        for (const QString &c : calls)
            if (c.startsWith(prefix))
                texts << c.mid(prefix.size());
        return texts;
    }

private:
    void show(int board, int k)
    {
        // The text is read at the moment of the call, so later changes to ReadingText do not alter
        // what was logged.
        calls << QStringLiteral("%1:%2=%3").arg(board).arg(k).arg(m_channels.board(board).ReadingText[k]);
    }
    const ChannelTables &m_channels;
};

// One session's world on fakes: the port answers "#01" and "#02" with a
// standing good answer 30 ms after the command unless a test says otherwise.
struct CycleRig
{
    // Members are built in declaration order, and each later one takes earlier ones by reference,
    // so this order must be kept.
    TempProgramFolder folder;
    FakeClock clock;
    FakeSerialLink link{clock};
    FakeEventPump pump{clock, &link};
    RecordingReporter reporter;
    AppState state;
    RecordingDisplay display{state.Channels};
    CsvRecording recording{folder.folder, clock, reporter};
    InstrumentLink instrument{link, clock, pump, state.Bench};
    AcquisitionCycle cycle{state, instrument, clock, pump, reporter, display, recording};
    QStringList rows;

    static constexpr qint64 kAnswerMs = 30;

    explicit CycleRig(int samplingIndex = 1)
    {
        // Every time the fakes report starts from this clock value.
        clock.setMs(1000000);
        state.resetAfterLoad();
        state.Settings.SamplingIndex = qint16(samplingIndex);
        QString error;
        link.open(QStringLiteral("COM1"), 19200, &error);
        link.setStandingReply("#01\r", {{kAnswerMs, boardAnswer(eightFields(QStringLiteral("+0020.0")))}});
        link.setStandingReply("#02\r", {{kAnswerMs, boardAnswer(eightFields(QStringLiteral("+0030.0")))}});
        // A pump that runs away ends the session instead of looping for ever.
        pump.onRunaway = [this] { state.Session.StopRequested = true; };
        recording.setLineObserver([this](const QString &line) { rows << line; });
    }

    void stopAt(qint64 ms)
    {
        pump.at(ms, [this] { state.Session.StopRequested = true; });
    }
    void stopAfterCycles(qint64 n)
    {
        cycle.setCycleObserver([this, n] {
            // With n = 3 the stop is asked for on the first call that sees CycleCount 4.
            if (state.Session.CycleCount - 1 >= n)
                state.Session.StopRequested = true;
        });
    }
    bool startRecording()
    {
        // IsRecording is set only once the file has opened.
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
    // Counts the writes that are exactly this command.
    int commands(const QByteArray &command) const { return int(link.writes.count(command)); }
};

} // namespace calorvue::test
