/*
 * Turns recorded events and alarm spans into the time stamps and words that the chart, the replay
 * list and the report show. eventTimeText gives an hh:mm:ss stamp, and eventWords and
 * alarmSpanWords build the text of one event or span. trendMarksOf and eventListOf wrap that text
 * into TrendMark entries. eventListOf reuses trendMarksOf for the events, adds the spans as alarm
 * entries, and sorts everything by time.
 */
#include "report/EventMarks.h"

#include "core/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace calorvue::report {

namespace {

QString decimal(double v)
{
    // Numbers take the readers' locale decimal mark with no grouping, one decimal place, so 251.34
    // shows as "251,3" where the decimal mark is a comma.
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    return readers.toString(v, 'f', 1);
}

QString channelText(std::optional<int> tc)
{
    // Channel numbers are padded to two digits, so 3 gives "TC03"; an event without a channel is
    // named as the slice.
    return tc ? QStringLiteral("TC%1").arg(*tc, 2, 10, QLatin1Char('0'))
              : QCoreApplication::translate("EventMarks", "fetta");
}

} // namespace

QString eventTimeText(double t)
{
    // Negative times clamp to 0 and fractions are dropped: 83.9 gives s = 83, which is 0 h, 1 min
    // and 23 s, "00:01:23". Hours do not wrap at 24, so 90000 s gives "25:00:00".
    const qint64 s = qint64(std::floor(std::max(0.0, t)));
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString eventWords(const RecordingEvent &e)
{
    QString kind = eventKindWords(e.kind);
    switch (e.kind) {
    case RecordingEvent::Kind::Note:
        return kind + QStringLiteral(": ") + e.text;
    case RecordingEvent::Kind::Alarm:
    case RecordingEvent::Kind::Clear: {
        QString words = kind + QLatin1Char(' ') + channelText(e.tc) + QLatin1Char(' ') + e.rule;
        // Value and limit are optional and added independently, so an alarm or clear may show
        // either, both or neither.
        if (e.value)
            words += QStringLiteral(" \u2014 %1").arg(decimal(*e.value));
        if (e.limit)
            words += QCoreApplication::translate("EventMarks", " (limite %1)").arg(decimal(*e.limit));
        return words;
    }
    case RecordingEvent::Kind::Acknowledged:
        return kind + QLatin1Char(' ') + channelText(e.tc) + QLatin1Char(' ') + e.rule;
    // Link events carry no channel or rule, so they fall through to the bare kind word after the
    // switch.
    case RecordingEvent::Kind::LinkLost:
    case RecordingEvent::Kind::LinkFound:
        break;
    }
    return kind;
}

QString alarmSpanWords(const analysis::AlarmSpan &a, const std::vector<analysis::AlarmRule> &rules)
{
    // A rule index outside the rule list leaves the rule's text empty rather than indexing the
    // vector.
    const QString rule =
        a.rule >= 0 && std::size_t(a.rule) < rules.size() ? rules[std::size_t(a.rule)].text : QString();
    // A span without an end was still active when the rows ran out.
    const QString end = a.end ? QCoreApplication::translate("EventMarks", "a %1").arg(eventTimeText(*a.end))
                              : QCoreApplication::translate("EventMarks", "ancora attivo alla fine");
    return QCoreApplication::translate("EventMarks", "%1 %2 da %3 %4, picco %5")
        .arg(rule, channelText(a.tc), eventTimeText(a.begin), end, decimal(a.peak));
}

std::vector<TrendMark> eventListOf(const std::vector<RecordingEvent> &events,
                                   const std::vector<analysis::AlarmSpan> &spans,
                                   const std::vector<analysis::AlarmRule> &rules)
{
    // No spans are passed, so only the event marks are taken, without shades.
    std::vector<TrendMark> list = trendMarksOf(events, {}).marks;
    for (const analysis::AlarmSpan &a : spans) {
        TrendMark m;
        m.t = a.begin;
        m.kind = TrendMark::Kind::Alarm;
        m.text = QCoreApplication::translate("EventMarks", "%1 Regola %2")
                     .arg(eventTimeText(a.begin), alarmSpanWords(a, rules));
        list.push_back(m);
    }
    // A stable sort keeps recorded events ahead of spans with the same time, since the events were
    // appended first, and keeps each group in its own order.
    std::stable_sort(list.begin(), list.end(),
                     [](const TrendMark &x, const TrendMark &y) { return x.t < y.t; });
    return list;
}

TrendMarks trendMarksOf(const std::vector<RecordingEvent> &events,
                        const std::vector<analysis::AlarmSpan> &spans)
{
    TrendMarks marks;
    for (const RecordingEvent &e : events) {
        TrendMark m;
        m.t = e.t;
        // Only notes and alarms keep their own kind; Clear, Acknowledged and link events all
        // become Other.
        m.kind = e.kind == RecordingEvent::Kind::Note    ? TrendMark::Kind::Note
                 : e.kind == RecordingEvent::Kind::Alarm ? TrendMark::Kind::Alarm
                                                         : TrendMark::Kind::Other;
        m.text = eventTimeText(e.t) + QLatin1Char(' ') + eventWords(e);
        marks.marks.push_back(m);
    }
    // Each span becomes one shade from its begin to its end; an open span keeps its empty end.
    for (const analysis::AlarmSpan &a : spans)
        marks.shades.push_back({a.begin, a.end});
    return marks;
}

} // namespace calorvue::report
