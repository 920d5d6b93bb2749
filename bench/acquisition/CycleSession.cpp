/*
 * Runs one timed recording session of the acquisition cycle over a real serial port and gathers
 * its timing figures. The chosen pump is wrapped in a counting pump, and the port in a TimedLink
 * whose write and input observers timestamp each cycle's first command and the CR that ends board
 * 2's answer. The cycle observer then times the row that follows and requests a stop once enough
 * cycles have completed. Setup runs in a fixed order: port, instrument search, recording. The
 * first step that fails returns the figures with only their failure text set. CPU time, wall time,
 * reads and pump turns are taken as differences around RunAcquisition.
 */
#include "CycleSession.h"

#include "CountingPump.h"
#include "RecordingReporter.h"
#include "TimedLink.h"
#include "acquisition/AcquisitionCycle.h"
#include "acquisition/InstrumentLink.h"
#include "acquisition/PortOpening.h"
#include "acquisition/QtSerialLink.h"
#include "core/QtEventPump.h"
#include "core/SamplingPeriod.h"
#include "files/CsvRecording.h"
#include "files/RecordingSink.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace calorvue::bench {

namespace {

// CPU time of the whole process, user plus system, in seconds. Seconds and microseconds are summed
// separately: 1 s 600000 µs user plus 0 s 500000 µs system gives 1 + 1.1 = 2.1.
double cpuSecondsSoFar()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

constexpr int kPeriodIndex = 1; // 0,5 s
constexpr int kPort = 1;

} // namespace

// Handles whatever events are pending and returns without waiting, because the deadline is
// ignored; each wait of the cycle therefore spins.
void NaivePump::yieldOnce(std::optional<qint64>)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

CycleFigures runCycleSession(const QString &programFolder, PumpKind pumpKind, qint64 cycles)
{
    CycleFigures f;
    const ProgramFolder folder(programFolder);
    BenchClock clock;
    std::unique_ptr<EventPump> innerPump;
    if (pumpKind == PumpKind::Naive)
        innerPump = std::make_unique<NaivePump>();
    else
        innerPump = std::make_unique<QtEventPump>(clock);
    test::CountingPump countingPump(*innerPump);
    // A reference to the counter, so a read after RunAcquisition sees every yield counted during
    // the run.
    const int &turns = countingPump.yields;
    EventPump *pump = &countingPump;
    // What the window would show in its message box goes to standard error.
    test::RecordingReporter reporter;
    reporter.onShow = [](const QString &text) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(QString(text).replace(QStringLiteral("\r\n"), "\n")));
    };
    // The reporter's latest message, or an empty string if none was shown; it is appended to the
    // failure texts below.
    const auto lastText = [&reporter] {
        return reporter.texts.isEmpty() ? QString() : reporter.texts.last();
    };

    AppState state;
    state.resetAfterLoad();
    state.Settings.SamplingIndex = kPeriodIndex;
    state.Settings.CommPort = kPort;
    state.Settings.Cfg = CfgInfo::nessuna();

    QtSerialLink port;
    TimedLink link(port);
    if (!OpenPort(link, folder, kPort, kInstrumentBaud, reporter)) {
        f.failure = QStringLiteral("port not opened: ") + lastText();
        return f;
    }
    InstrumentLink instrument(link, clock, *pump, state.Bench);
    if (!instrument.FindInstrument(kSearchLimitMs)) {
        f.failure = QStringLiteral("instrument not found");
        return f;
    }
    CsvRecording recording(folder, clock, reporter);
    recording.setLineObserver([&f](const QString &line) {
        if (line.startsWith(QLatin1Char('+')))
            ++f.rows;
    });
    if (!recording.OpenRecording(state.Settings)) {
        f.failure = QStringLiteral("recording not opened: ") + lastText();
        return f;
    }

    SessionState &s = state.Session;
    s.IsRecording = true;
    // A cycle starts with the command to board 1; it is due at its nominal time
    // (CycleCount still numbers the cycle under way), and its poll ends with the
    // CR of board 2's answer.
    double pollStart = -1;
    double pollEnd = -1;
    bool awaitingBoard2 = false;
    // Board 1's command opens a poll. Its lateness is measured against CycleStartMs plus the due
    // offset: a cycle starting at 1000 ms with a 500 ms offset, polled at 1500.8 ms, is 0.8 ms
    // late. Board 2's command arms the end of the poll only when board 1's command set a start.
    link.setWriteObserver([&](const QByteArray &bytes) {
        if (bytes == "#01\r") {
            pollStart = clock.preciseMs();
            f.latenessMs.push_back(pollStart - double(s.CycleStartMs + DueOffsetMs(s)));
            awaitingBoard2 = false;
        } else if (bytes == "#02\r") {
            awaitingBoard2 = pollStart >= 0;
        }
    });
    link.setInputObserver([&](const QByteArray &bytes) {
        // Empty takes add nothing, so inputReads counts only the takes that brought bytes.
        f.inputReads += bytes.isEmpty() ? 0 : 1;
        // The first input holding a CR after board 2's command closes the poll. Resetting
        // pollStart and awaitingBoard2 keeps a later CR from being timed again.
        if (awaitingBoard2 && bytes.contains('\r')) {
            pollEnd = clock.preciseMs();
            f.pollMs.push_back(pollEnd - pollStart);
            awaitingBoard2 = false;
            pollStart = -1;
        }
    });

    AcquisitionCycle cycle(state, instrument, clock, *pump, reporter);
    RecordingSink rows(recording, s, reporter);
    // A failed row ends the cycle as RecordingFailed, so lastEnd is not Stopped and the session
    // reports a failure.
    rows.setFailureHandler([&cycle] { cycle.endInterrupted(SessionEnd::RecordingFailed); });
    cycle.addSink(&rows);
    // A row time is recorded only when a poll ended since the last cycle, and pollEnd is cleared
    // each time. CycleCount numbers the cycle under way: with cycles at 200, the stop is requested
    // when the count reaches 201.
    cycle.setCycleObserver([&] {
        if (pollEnd >= 0)
            f.rowMs.push_back(clock.preciseMs() - pollEnd);
        pollEnd = -1;
        if (s.CycleCount - 1 >= cycles)
            s.StopRequested = true;
    });
    // The baselines are taken just before the run, so the pump turns of the instrument search and
    // any earlier reads are left out of the figures.
    const qint64 reads0 = f.inputReads;
    const qint64 turns0 = turns;
    const double cpu0 = cpuSecondsSoFar();
    const double wall0 = clock.preciseMs();
    cycle.RunAcquisition();
    f.wallSeconds = (clock.preciseMs() - wall0) / 1000.0;
    f.cpuSeconds = cpuSecondsSoFar() - cpu0;
    f.cycles = s.CycleCount - 1;
    f.inputReads -= reads0;
    f.pumpTurns = turns - turns0;

    // The recording is closed before judging. An early end is reported in preference to a close
    // failure.
    const bool closed = recording.CloseRecording();
    if (cycle.lastEnd() != SessionEnd::Stopped)
        f.failure = QStringLiteral("session ended early: ") + lastText();
    else if (!closed)
        f.failure = QStringLiteral("recording not closed: ") + lastText();
    return f;
}

} // namespace calorvue::bench
