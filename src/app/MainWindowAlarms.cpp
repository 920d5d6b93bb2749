/*
 * Ties the session's alarm engine in SessionEvents to the window. The constructor builds the alarm
 * strip and the NOTA and ALLARMI commands, loads the alarm rules and hooks the engine's change and
 * problem callbacks. Each reported change goes to alarmsChanged, which adds trend marks, rebuilds
 * the shades from the engine's spans and beeps when an alarm begins. It then refreshes the strip,
 * the channel marks and the live trend marks. While a replay is active, live alarms are blanked
 * from view and the chart shows m_replayMarks instead. replayOpened builds those marks from the
 * recording's own events file and the rules in force. m_lastT holds the time of the last pass
 * ended, in seconds, and times acknowledgements and live notes.
 */
#include "app/MainWindowAlarms.h"

#include "analysis/AlarmRulesFile.h"
#include "app/AlarmRulesDialog.h"
#include "app/AlarmStrip.h"
#include "app/MainWindowReplay.h"
#include "app/NoteBox.h"
#include "app/PanelParts.h"
#include "app/frmMain.h"
#include "heatmap/view/HeatMapView.h"
#include "replay/view/ReplayBar.h"
#include "report/EventMarks.h"
#include "report/ReportData.h"
#include "session/SessionEvents.h"
#include "trend/view/TrendChart.h"
#include "uniformity/UniformityTab.h"
#include "views/ReadingPage.h"
#include "views/TrendTab.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>

namespace calorvue {

namespace {
// The command buttons' places on their panels (twips), below those already there.
constexpr int kNotaTop = 3300;
// In twips, like kNotaTop; ALLARMI goes below those two commands on the main panel.
constexpr int kAllarmiTop = 4980; // ARCHIVIO stands at 3300, CALIBRAZIONE at 4140
// In pixels, unlike the tops above: it is applied directly to the reading page's geometry.
constexpr int kStripHeight = 30;

// One trend mark at t seconds, whose text is the event time of t, a blank, then the given text.
TrendMark mark(double t, TrendMark::Kind kind, const QString &text)
{
    TrendMark m;
    m.t = t;
    m.kind = kind;
    m.text = report::eventTimeText(t) + QLatin1Char(' ') + text;
    return m;
}
} // namespace

MainWindowAlarms::MainWindowAlarms(frmMain &window, SessionEvents &events, ReadingPage &page,
                                   UniformityTab &uniformity, MainWindowReplay &replay, QObject *parent)
    : QObject(parent), m_window(window), m_events(events), m_page(page), m_uniformity(uniformity),
      m_replay(replay)
{
    // The strip lies along the bottom of the reading page, 2 pixels in from each side and from the
    // bottom, over the page's own area.
    m_strip = new AlarmStrip(window.readingPageBody());
    const QRect place = page.geometry();
    m_strip->setGeometry(place.left() + 2, place.bottom() - kStripHeight - 2, place.width() - 4,
                         kStripHeight);
    connect(m_strip, &AlarmStrip::acknowledgeRequested, this, &MainWindowAlarms::acknowledge);

    // NOTA goes on the reading panel 60 twips from the left, in the panel's framed-button look.
    m_nota = addFramedButton(window.commandPanel(frmMain::PanelReading), QStringLiteral("cmdNota"),
                             tr("NOTA"), 60, kNotaTop, 0xA4C0DB);
    m_nota->setAccessibleDescription(
        tr("Scrive una nota nel file degli eventi della registrazione e la segna sull'andamento"));
    // The box is opened, not run: a box run in a loop of its own would hold
    // up the session's passes (and leave a gap in the recording) while the
    // operator types.
    connect(m_nota, &QPushButton::clicked, this, [this] {
        // A second click while the box is open brings that box forward instead of opening another.
        // m_noteBox is a QPointer, so it becomes null once WA_DeleteOnClose deletes the box.
        if (m_noteBox) {
            m_noteBox->raise();
            m_noteBox->activateWindow();
            return;
        }
        auto *box = new NoteBox(&m_window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        m_noteBox = box;
        // Only an accepted box adds a note, with the text the box holds at that moment.
        connect(box, &QDialog::accepted, this, [this, box] { addNote(box->text()); });
        box->open();
    });
    m_allarmi = addFramedButton(window.commandPanel(frmMain::PanelMain), QStringLiteral("cmdAllarmi"),
                                tr("ALLARMI"), 60, kAllarmiTop, 0xE89090);
    m_allarmi->setAccessibleDescription(tr("Regole di allarme: aggiunge, modifica, rimuove"));
    connect(m_allarmi, &QPushButton::clicked, this, &MainWindowAlarms::editRules);

    const analysis::AlarmRulesLoad load = analysis::loadAlarmRules(window.folder());
    // A non-empty note from loading is shown as an error, and whatever rules the load returned are
    // still handed to the engine.
    if (!load.note.isEmpty())
        window.GUI_ShowMessage_Error(load.note);
    m_events.setRules(load.rules);
    // From here on, every change the engine reports reaches alarmsChanged, and every problem
    // reaches the message bar as an error.
    m_events.setChangeObserver([this](const auto &changes) { alarmsChanged(changes); });
    m_events.setProblemHandler([this](const QString &text) { m_window.GUI_ShowMessage_Error(text); });
    connect(&replay, &MainWindowReplay::recordingOpened, this, &MainWindowAlarms::replayOpened);
}

NoteBox *MainWindowAlarms::noteBox() const
{
    // Null when no box is open, including after an open box was closed and deleted.
    return m_noteBox.data();
}

void MainWindowAlarms::setRules(std::vector<analysis::AlarmRule> rules)
{
    m_events.setRules(std::move(rules));
    // New rules change which alarms are on, so the strip and channel marks are redrawn from the
    // engine at once.
    refreshStrip();
    markChannels();
}

void MainWindowAlarms::editRules()
{
    // Modal: rulesChanged may fire while the box is open. Each time it does, the rules are applied
    // and the message bar reports their count.
    AlarmRulesDialog box(
        m_window.folder(), m_events.alarms().rules(),
        [this](const QString &why) { m_window.GUI_ShowMessage_Error(why); }, &m_window);
    connect(&box, &AlarmRulesDialog::rulesChanged, this, [this](const auto &rules) {
        setRules(rules);
        m_window.GUI_ShowMessage_Normal(tr("Regole di allarme salvate: %1").arg(rules.size()));
    });
    box.exec();
}

double MainWindowAlarms::chartTime() const
{
    // In replay, a note is timed at the end of the series shown on ANDAMENTO, in seconds. For
    // example, a last time of 125500 ms gives 125.5. An absent or empty series falls back to
    // m_lastT.
    const TrendScene &s = m_replay.trendTab()->panel()->chart()->scene();
    if (s.series && !s.series->isEmpty())
        return double(s.series->timesMs().back()) / 1000.0;
    return m_lastT;
}

void MainWindowAlarms::acknowledge()
{
    const auto acked = m_events.acknowledge();
    for (const auto &a : acked) {
        // Each acknowledged alarm's rule index picks its rule text. The channel number is padded
        // to two digits, so 7 reads TC07. An alarm without a channel reads "fetta".
        const auto &r = m_events.alarms().rules()[std::size_t(a.rule)];
        m_live.marks.push_back(
            mark(m_lastT, TrendMark::Kind::Other,
                 tr("TACITATO %1 %2")
                     .arg(a.tc ? QStringLiteral("TC%1").arg(*a.tc, 2, 10, QLatin1Char('0')) : tr("fetta"),
                          r.text)));
    }
    refreshStrip();
    markChannels();
    showLiveMarks();
}

void MainWindowAlarms::addNote(const QString &text)
{
    if (text.isEmpty())
        return;
    // In replay the note never reaches the events file. It is marked on the chart and added to the
    // replay bar's list, which is copied, extended and set back.
    if (m_replay.active()) {
        m_replayMarks.marks.push_back(mark(chartTime(), TrendMark::Kind::Note, tr("NOTA: ") + text));
        m_replay.trendTab()->panel()->chart()->setMarks(m_replayMarks);
        std::vector<TrendMark> listed = m_replay.bar()->events();
        listed.push_back(m_replayMarks.marks.back());
        m_replay.bar()->setEvents(std::move(listed));
        m_window.GUI_ShowMessage_Normal(tr("Nota segnata sull'andamento (non registrata: riproduzione)"));
        return;
    }
    // The mark is added whether or not note() wrote the file; only the message differs.
    const bool written = m_events.note(text);
    m_live.marks.push_back(mark(m_lastT, TrendMark::Kind::Note, tr("NOTA: ") + text));
    showLiveMarks();
    m_window.GUI_ShowMessage_Normal(written
                                        ? tr("Nota scritta nel file degli eventi")
                                        : tr("Nota segnata sull'andamento (nessuna registrazione in corso)"));
}

void MainWindowAlarms::sessionStarted(qint32)
{
    // A new session starts with no marks or shades and time zero. The period argument is not used.
    m_live = TrendMarks();
    m_lastT = 0;
    refreshStrip();
    markChannels();
    showLiveMarks();
}

void MainWindowAlarms::passEnded(const PassRecord &pass)
{
    // The pass's due offset in milliseconds becomes seconds: 2500 ms gives 2.5.
    m_lastT = double(pass.DueOffsetMs) / 1000.0;
}

void MainWindowAlarms::alarmsChanged(const std::vector<analysis::AlarmChange> &changes)
{
    if (changes.empty()) {
        // The strip follows the values of the alarms that are on.
        if (m_strip->isVisible())
            refreshStrip();
        return;
    }
    // Set by any Begin in the list, so a list with several beginnings beeps only once.
    bool began = false;
    const auto &rules = m_events.alarms().rules();
    for (const analysis::AlarmChange &c : changes) {
        const QString who = c.tc ? QStringLiteral("TC%1").arg(*c.tc, 2, 10, QLatin1Char('0')) : tr("fetta");
        const QString rule = rules[std::size_t(c.rule)].text;
        if (c.kind == analysis::AlarmChange::Kind::Begin) {
            began = true;
            m_live.marks.push_back(mark(c.t, TrendMark::Kind::Alarm, tr("ALLARME %1 %2").arg(who, rule)));
            m_live.shades.push_back({c.t, std::nullopt});
        } else {
            m_live.marks.push_back(mark(c.t, TrendMark::Kind::Other, tr("RIENTRO %1 %2").arg(who, rule)));
        }
    }
    // The shades follow the engine's spans (an open one runs to the last pass).
    m_live.shades.clear();
    // Each span gives one shade, from its begin to its end; the end may be unset for a span still
    // open.
    for (const analysis::AlarmSpan &s : m_events.alarms().spans())
        m_live.shades.push_back({s.begin, s.end});
    // Once per alarm that begins; an acknowledged alarm never sounds again.
    if (began)
        QApplication::beep();
    refreshStrip();
    markChannels();
    showLiveMarks();
}

void MainWindowAlarms::refreshStrip()
{
    // In replay the strip shows no alarms, since the live session's alarms do not belong to the
    // recording.
    if (m_replay.active()) {
        m_strip->showAlarms({}, m_events.alarms().rules());
        return;
    }
    m_strip->showAlarms(m_events.alarms().alarmsOn(), m_events.alarms().rules());
}

void MainWindowAlarms::markChannels()
{
    // The channel alarms are copied, so they can be blanked for replay without touching the
    // engine's state.
    ChannelAlarms marks = m_events.alarms().channelAlarms();
    if (m_replay.active())
        marks.fill(ChannelAlarm::None); // the live session's alarms are not the replayed recording's
    m_page.setChannelAlarms(marks);
    m_uniformity.heatMap()->setAlarms(marks);
}

void MainWindowAlarms::showLiveMarks()
{
    // During replay the chart keeps m_replayMarks. Live marks keep accumulating in m_live but are
    // not drawn.
    if (!m_replay.active())
        m_replay.trendTab()->panel()->chart()->setMarks(m_live);
}

void MainWindowAlarms::replayOpened(const QString &path)
{
    // With replay now active, these blank the strip and the channel marks.
    refreshStrip();
    markChannels();
    // The bar's list is emptied first, so a recording that fails analysis shows none of the
    // previous recording's events.
    m_replay.bar()->setEvents({});
    // The recorded events, and the spans of the rules in force judged over the
    // recording as calorvue-report --alarm judges them: on ANDAMENTO, and
    // listed beside the replay's slider.
    report::ReportData data;
    QString why;
    // Analysed with default options, keeping no rows, against the current rules. On failure the
    // reason is dropped and nothing more is shown.
    if (!report::analyseRecordingFile(path, analysis::AnalysisOptions{}, report::KeepRows{}, &data, &why,
                                      m_events.alarms().rules()))
        return;
    // The events file is read into the same data after the analysis. Its problems are collected in
    // eventProblems rather than stopping the replay.
    report::readRecordingEvents(path, &data);
    m_replayMarks = report::trendMarksOf(data.events, data.alarms);
    m_replay.trendTab()->panel()->chart()->setMarks(m_replayMarks);
    m_replay.bar()->setEvents(report::eventListOf(data.events, data.alarms, m_events.alarms().rules()));
    // All event problems go into one error message led by the events file's name and joined with
    // "; ".
    if (!data.eventProblems.isEmpty())
        m_window.GUI_ShowMessage_Error(QStringLiteral("%1: %2").arg(
            QFileInfo(eventsPathFor(path)).fileName(), data.eventProblems.join(QStringLiteral("; "))));
}

} // namespace calorvue
