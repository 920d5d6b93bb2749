#pragma once
#include "analysis/AlarmEngine.h"
#include "files/EventsFile.h"
#include "trend/TrendMarks.h"

#include <QString>
#include <vector>

namespace calorvue::report {

// An event in words, as the chart's tooltip, the replay's list and the PDF
// show it: "ALLARME TC03 high:*:250 — 251,3 (limite 250,0)", "NOTA: porta aperta".
QString eventWords(const RecordingEvent &e);
// "00:01:23" of a time in seconds.
QString eventTimeText(double t);
// An alarm span in words: "high:*:250 TC03 da 00:00:12 a 00:03:40, picco 262,1".
QString alarmSpanWords(const analysis::AlarmSpan &a, const std::vector<analysis::AlarmRule> &rules);

// The recorded events as marks and the alarm spans as shades of the chart.
TrendMarks trendMarksOf(const std::vector<RecordingEvent> &events,
                        const std::vector<analysis::AlarmSpan> &spans);

// The replay's list of a recording: its recorded events, then the spans of
// the rules judged over it (each at its begin), in time order; each entry's
// text starts with its time.
std::vector<TrendMark> eventListOf(const std::vector<RecordingEvent> &events,
                                   const std::vector<analysis::AlarmSpan> &spans,
                                   const std::vector<analysis::AlarmRule> &rules);

} // namespace calorvue::report
