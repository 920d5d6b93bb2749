#pragma once
#include "RecordOptions.h"
#include "core/ErrorReporter.h"
#include "core/ProgramFolder.h"
#include "session/SessionEvents.h"

#include <QObject>
#include <QSocketNotifier>

namespace calorvue {

// What the window would show in its message box goes to standard error,
// line breaks as newlines.
class StderrReporter final : public ErrorReporter
{
public:
    void GUI_ShowMsgBoxError(const QString &sMsgTextError) override;
};

// One recording session without a window: files, link, search, cycle.
class HeadlessRecorder : public QObject
{
    Q_OBJECT
public:
    explicit HeadlessRecorder(const RecordOptions &options) : m_options(options) {}
    // Runs the whole session; returns the exit status.
    int run();

private:
    // The rules of --alarm, or of allarmi.par when none is given.
    bool useAlarmRules(const ProgramFolder &folder, SessionEvents &events);
    void installStopSignals(bool *stopRequested);
    static void ignoreBrokenPipes();

    const RecordOptions &m_options;
    StderrReporter m_reporter;
    QSocketNotifier *m_signalNotifier = nullptr;
    bool m_stdoutGone = false; // nothing more is printed once a line could not be
};

} // namespace calorvue
