#include "CycleSession.h"

#include "TimedLink.h"
#include "acquisition/AcquisitionCycle.h"
#include "acquisition/InstrumentLink.h"
#include "acquisition/QtSerialLink.h"
#include "acquisition/SerialComm.h"
#include "core/QtEventPump.h"
#include "core/SamplingPeriod.h"
#include "files/CsvRecording.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace calorvue::bench {

namespace {

class StderrReporter final : public ErrorReporter
{
public:
    void GUI_ShowMsgBoxError(const QString &text) override
    {
        last = text;
        std::fprintf(stderr, "%s\n", qUtf8Printable(QString(text).replace(QStringLiteral("\r\n"), "\n")));
    }
    QString last;
};

class NoDisplay final : public AcquisitionDisplay
{
public:
    void ShowReadingBoard1(int) override {}
    void ShowReadingBoard2(int) override {}
    void PaintGraph() override {}
    void GUI_ScaleX_ShiftLeft() override {}
};

// Counts the turns of the event queue the cycle asks for.
class CountingPump final : public EventPump
{
public:
    CountingPump(EventPump &inner, qint64 &turns) : m_inner(inner), m_turns(turns) {}
    void yieldOnce(std::optional<qint64> deadlineMs) override
    {
        ++m_turns;
        m_inner.yieldOnce(deadlineMs);
    }

private:
    EventPump &m_inner;
    qint64 &m_turns;
};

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
    qint64 turns = 0;
    CountingPump countingPump(*innerPump, turns);
    EventPump *pump = &countingPump;
    StderrReporter reporter;
    NoDisplay display;

    AppState state;
    state.resetAfterLoad();
    state.Settings.SamplingIndex = kPeriodIndex;
    state.Settings.CommPort = kPort;
    state.Settings.Cfg = CfgInfo::nessuna();

    QtSerialLink port;
    TimedLink link(port);
    if (!OpenPort(link, folder, kPort, kInstrumentBaud, reporter)) {
        f.failure = QStringLiteral("port not opened: ") + reporter.last;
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
        f.failure = QStringLiteral("recording not opened: ") + reporter.last;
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
        f.inputReads += bytes.isEmpty() ? 0 : 1;
        if (awaitingBoard2 && bytes.contains('\r')) {
            pollEnd = clock.preciseMs();
            f.pollMs.push_back(pollEnd - pollStart);
            awaitingBoard2 = false;
            pollStart = -1;
        }
    });

    AcquisitionCycle cycle(state, instrument, clock, *pump, reporter, display, recording);
    cycle.setCycleObserver([&] {
        if (pollEnd >= 0)
            f.rowMs.push_back(clock.preciseMs() - pollEnd);
        pollEnd = -1;
        if (s.CycleCount - 1 >= cycles)
            s.StopRequested = true;
    });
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

    const bool closed = recording.CloseRecording();
    if (cycle.lastEnd() != SessionEnd::Stopped)
        f.failure = QStringLiteral("session ended early: ") + reporter.last;
    else if (!closed)
        f.failure = QStringLiteral("recording not closed: ") + reporter.last;
    return f;
}

} // namespace calorvue::bench
