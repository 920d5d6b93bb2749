#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace calorvue::analysis {

// One alarm rule, "KIND:CH:LIMIT[:HYST[:DELAY]]": high:*:250, low:3:20:1,
// deviation:*:2,5:0,5:30, ramp:*:15, range:*:4. A decimal comma is taken
// for a decimal point.
struct AlarmRule
{
    enum class Kind { High, Low, Deviation, Ramp, Range };

    Kind kind = Kind::High;
    int channel = 0; // 1..16; 0 for "*" (each channel on its own, or the wafer for range)
    double limit = 0;
    double hyst = 0;  // >= 0
    double delay = 0; // seconds, >= 0
    QString text;     // as written, blanks around it removed

    // One alarm per channel ("*" of a channel's kind), or one for the wafer (range).
    bool isWafer() const { return kind == Kind::Range; }
    bool operator==(const AlarmRule &) const = default;
};

// The rule of the text, or nullopt with *why naming the rule and what is wrong.
std::optional<AlarmRule> parseAlarmRule(const QString &text, QString *why);

// Several rules; all or nothing: the first bad one is refused and named.
std::optional<std::vector<AlarmRule>> parseAlarmRules(const QStringList &texts, QString *why);

// The rule in words for the ALLARMI strip: "TC oltre 250,0 °C", "pendenza oltre 15,0 °C/min"...
QString alarmRuleWords(const AlarmRule &rule);

} // namespace calorvue::analysis
