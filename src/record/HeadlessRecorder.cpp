#include "HeadlessRecorder.h"

#include "acquisition/QtSerialLink.h"
#include "analysis/AlarmRulesFile.h"
#include "archive/ClosedRecording.h"
#include "core/QtEventPump.h"
#include "core/SamplingPeriod.h"
#include "files/BenchFlagsFile.h"
#include "files/CfgFile.h"
#include "files/OffsetsInForce.h"
#include "files/ParamFile.h"
#include "session/SessionStarter.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace calorvue {

namespace {
int g_signalWriteFd = -1;

void onStopSignal(int)
{
    const char byte = 1;
    // write() is async-signal-safe; the event loop does the rest.
    [[maybe_unused]] const ssize_t n = ::write(g_signalWriteFd, &byte, 1);
}

void printErr(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// Says on standard error when the link is lost and when it is back.
class LinkNotice final : public ReadingSink
{
public:
    explicit LinkNotice(int seconds) : m_seconds(seconds) {}
    void passEnded(const PassRecord &) override {}
    void linkChanged(bool lost) override
    {
        printErr(QStringLiteral("calorvue-record: ") +
                 (lost ? QCoreApplication::translate("HeadlessRecorder",
                                                     "collegamento con lo strumento perso; nuovo tentativo "
                                                     "ogni %1 s per al massimo %2 s")
                             .arg(kReconnectEveryMs / 1000)
                             .arg(m_seconds)
                       : QCoreApplication::translate("HeadlessRecorder",
                                                     "collegamento con lo strumento ripristinato")) +
                 QLatin1Char('\n'));
    }

private:
    int m_seconds;
};

} // namespace

void StderrReporter::GUI_ShowMsgBoxError(const QString &sMsgTextError)
{
    QString text = sMsgTextError;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    printErr(text);
}

bool HeadlessRecorder::useAlarmRules(const ProgramFolder &folder, SessionEvents &events)
{
    std::vector<analysis::AlarmRule> rules;
    if (m_options.alarms.isEmpty()) {
        analysis::AlarmRulesLoad load = analysis::loadAlarmRules(folder);
        if (!load.note.isEmpty())
            printErr(load.note + QLatin1Char('\n'));
        rules = std::move(load.rules);
    } else {
        QString why;
        auto parsed = analysis::parseAlarmRules(m_options.alarms, &why);
        if (!parsed) { // the options were checked: only a changed rule could get here
            printErr(why + QLatin1Char('\n'));
            return false;
        }
        rules = std::move(*parsed);
    }
    events.setRules(std::move(rules));
    // Alarms and their ends as they reach the events file, in its own form.
    events.setEventObserver([](const RecordingEvent &e) {
        if (e.kind == RecordingEvent::Kind::Alarm || e.kind == RecordingEvent::Kind::Clear)
            printErr(eventLineText(e) + QLatin1Char('\n'));
    });
    events.setProblemHandler([](const QString &text) { printErr(text + QLatin1Char('\n')); });
    return true;
}

void HeadlessRecorder::installStopSignals(bool *stopRequested)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return;
    g_signalWriteFd = fds[1];
    m_signalNotifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, this);
    connect(m_signalNotifier, &QSocketNotifier::activated, this, [fd = fds[0], stopRequested] {
        char buf[16];
        [[maybe_unused]] const ssize_t n = ::read(fd, buf, sizeof buf);
        *stopRequested = true;
    });
    struct sigaction sa
    {
    };
    sa.sa_handler = onStopSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // A closed terminal or a dropped ssh session: the recording ends with
    // its footer, as on SIGTERM.
    sigaction(SIGHUP, &sa, nullptr);
}

void HeadlessRecorder::ignoreBrokenPipes()
{
    // The reader of the printed lines may go at any time (`| head`): that
    // must cost the printing only, never the recording or its footer.
    struct sigaction sa
    {
    };
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGPIPE, &sa, nullptr);
    // A file-size limit (ulimit -f) reached: the write fails and says so,
    // like a full disk, instead of the signal killing the program before
    // its footer.
    sigaction(SIGXFSZ, &sa, nullptr);
}

int HeadlessRecorder::run()
{
    ignoreBrokenPipes();
    const ProgramFolder folder(m_options.dir);
    SystemClock clock;
    QtEventPump pump(clock);
    AppState state;
    state.resetAfterLoad();
    state.Bench = ReadBenchFlags(folder);
    // A file that cannot be read or created is told, and the defaults stand.
    if (FileStatus params = LoadAppParams(folder, state.Settings); !params)
        m_reporter.GUI_ShowMsgBoxError(params.error().boxText());
    if (m_options.periodIndex)
        state.Settings.SamplingIndex = qint16(*m_options.periodIndex);
    if (m_options.portNumber)
        state.Settings.CommPort = qint16(*m_options.portNumber);

    const QString cfgName = m_options.config.value_or(state.Settings.Cfg.Name);
    CfgInfo cfg = CfgInfo::nessuna();
    if (cfgName != kNoCfgName) {
        FileResult<CfgInfo> loaded = LoadCfg(folder, cfgName);
        if (!loaded) {
            m_reporter.GUI_ShowMsgBoxError(loaded.error().boxText());
            return ExitFileRefused;
        }
        cfg = std::move(*loaded);
    }
    state.Settings.Cfg = cfg;

    QtSerialLink port;
    SystemSleepInhibitor sleep; // outlives the session, which holds it while recording
    SessionStarter session(state, folder, clock, pump, m_reporter, port);
    session.setSleepInhibitor(&sleep);
    session.setNoteHandler([](const QString &note) {
        printErr(QStringLiteral("calorvue-record: ") + note + QLatin1Char('\n'));
    });
    switch (session.start(m_options.portPath)) {
    case SessionStarter::Start::Ready:
        break;
    case SessionStarter::Start::OffsetsRefused:
        return ExitFileRefused;
    case SessionStarter::Start::PortNotOpened:
    case SessionStarter::Start::InstrumentNotFound:
        return ExitNoInstrument;
    }

    if (!useAlarmRules(folder, session.events()))
        return ExitUsage;

    CsvRecording &recording = session.recording();
    recording.setLineObserver([this](const QString &line) { m_printer.print(line); });
    if (!session.openRecording())
        return ExitRecordingFailed;
    printErr(recording.path() + QLatin1Char('\n'));
    // The offsets the session read at its start: the recording's values go
    // through them, and the archive keeps them with the run.
    const ChannelTable<double> offsetsInForce = offsetsAsWritten(state.Channels.ChannelOffsets);

    SessionState &s = state.Session;
    s.StopRequested = false;
    s.SessionInterrupted = false;
    // At periods of a second and more the first cycle runs at once and the
    // second one two periods later (the schedule counts from one period
    // before the start). The time column counts one period a row, so the
    // recording starts with the second cycle: every interval it shows is
    // then the real one, as in the window, where recording can only start
    // after the first reading.
    const bool fromSecondCycle = SessionPeriodMs(state.Settings.SamplingIndex) >= 1000;
    s.IsRecording = !fromSecondCycle;
    installStopSignals(&s.StopRequested);

    AcquisitionCycle &cycle = session.cycle();
    // --cycles counts rows (cycle numbers skip the slots missed in a stall).
    qint64 recorded = 0;
    cycle.setCycleObserver([&s, &recorded, limit = m_options.cycles] {
        if (!s.IsRecording) {
            s.IsRecording = true; // from the next cycle on
            return;
        }
        ++recorded;
        if (limit > 0 && recorded >= limit)
            s.StopRequested = true;
    });
    session.setReconnectMs(qint64(m_options.reconnectSeconds) * 1000);
    LinkNotice linkNotice(m_options.reconnectSeconds);
    cycle.addSink(&linkNotice);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, [&s] { s.StopRequested = true; });
    if (m_options.seconds > 0)
        deadline.start(int(qMin(m_options.seconds * 1000.0, 2.0e9)));

    cycle.RunAcquisition();

    const bool closed = recording.CloseRecording();
    s.IsRecording = false;
    // Archived once the footer is on disk; a failure is said and changes
    // nothing of the recording or of the exit status.
    if (closed)
        if (const QString note =
                archive::archiveClosedRecording(folder, m_options.db, recording.path(), {}, offsetsInForce);
            !note.isEmpty())
            printErr(QStringLiteral("calorvue-record: ") + note + QLatin1Char('\n'));
    switch (cycle.lastEnd()) {
    case SessionEnd::RecordingFailed:
        return ExitRecordingFailed;
    case SessionEnd::CommError:
        return ExitCommError;
    case SessionEnd::Stopped:
        break;
    }
    return closed ? ExitDone : ExitRecordingFailed;
}

} // namespace calorvue
