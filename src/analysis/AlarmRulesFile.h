#pragma once
#include "analysis/AlarmRule.h"
#include "core/ProgramFolder.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace calorvue::analysis {

// The alarm rules in the program folder, beside calorvue.par: Windows-1252
// text, CR LF, one rule a line as calorvue-record --alarm takes it
// ("high:*:250", "range:*:4:0.5:30"); blank lines are skipped.
inline constexpr char kAlarmRulesFileName[] = "allarmi.par";

// What reading the file gave. A missing file is no rules without a note; a
// damaged one is no rules and a note for the message bar naming the file.
struct AlarmRulesLoad
{
    std::vector<AlarmRule> rules;
    QString note;
};

// The file's bytes. One bad line makes the whole file damaged: half the rules
// would watch a run the operator thinks fully watched. The note then says
// which line and why (loadAlarmRules adds the file's name).
AlarmRulesLoad parseAlarmRulesFile(const QByteArray &bytes);
QByteArray formatAlarmRules(const std::vector<AlarmRule> &rules);

AlarmRulesLoad loadAlarmRules(const ProgramFolder &folder);
// Replaces the file atomically (QSaveFile): a failure leaves the old file.
bool saveAlarmRules(const ProgramFolder &folder, const std::vector<AlarmRule> &rules, QString *error);

} // namespace calorvue::analysis
