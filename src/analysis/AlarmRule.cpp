/*
 * Parses alarm rule text into AlarmRule values and puts a rule into words for display.
 * parseAlarmRule checks the colon-separated fields in order: kind, channel, limit, then the
 * optional hysteresis and delay. It stops at the first fault and reports it through refuse.
 * parseAlarmRules applies it to a list and fails as a whole. Numbers are read through parseNumber
 * and shown back with one decimal in the readers' locale.
 */
#include "analysis/AlarmRule.h"

#include "core/Language.h"
#include "core/TextHelpers.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace calorvue::analysis {

namespace {

struct KindName
{
    AlarmRule::Kind kind;
    const char *name;
};
// Names are matched case-insensitively after trimming, so "High" and " RAMP " both select a kind.
constexpr KindName kKinds[] = {
    {AlarmRule::Kind::High, "high"},           {AlarmRule::Kind::Low, "low"},
    {AlarmRule::Kind::Deviation, "deviation"}, {AlarmRule::Kind::Ramp, "ramp"},
    {AlarmRule::Kind::Range, "range"},
};

// The message goes to *why only when a pointer is given. Returning false lets callers write
// refuse(...), std::nullopt in a single return.
bool refuse(const QString &rule, const QString &what, QString *why)
{
    if (why)
        *why = QCoreApplication::translate("AlarmRule", "Regola «%1» rifiutata: %2").arg(rule, what);
    return false;
}

// Infinity and NaN are refused even when parseNumber accepts the text.
bool number(const QString &field, double *value)
{
    return parseNumber(field, value, true) && std::isfinite(*value);
}

// "250,0" with the decimal comma (or point) of the language people read.
QString shown(double v)
{
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    return readers.toString(v, 'f', 1);
}

} // namespace

// Fields split on ':', so "low:3:20:1" is Low on channel 3 with limit 20, hyst 1 and delay 0. An
// empty optional field, as in "high:*:250::30", leaves hyst at 0 and sets delay to 30.
std::optional<AlarmRule> parseAlarmRule(const QString &written, QString *why)
{
    const QString text = written.trimmed();
    const QStringList f = text.split(QLatin1Char(':'));
    AlarmRule r;
    r.text = text;
    if (text.isEmpty())
        return refuse(text, QCoreApplication::translate("AlarmRule", "regola vuota"), why), std::nullopt;
    bool known = false;
    for (const KindName &k : kKinds) {
        if (f[0].trimmed().compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
            r.kind = k.kind;
            known = true;
        }
    }
    if (!known)
        return refuse(text,
                      QCoreApplication::translate("AlarmRule",
                                                  "tipo sconosciuto «%1» (high, low, deviation, ramp, range)")
                          .arg(f[0].trimmed()),
                      why),
               std::nullopt;
    if (f.size() < 2 || f[1].trimmed().isEmpty())
        return refuse(text, QCoreApplication::translate("AlarmRule", "canale mancante (1..16 o *)"), why),
               std::nullopt;
    const QString ch = f[1].trimmed();
    // "*" becomes channel 0. A range rule accepts only this, because it judges the whole wafer.
    if (ch == QLatin1String("*")) {
        r.channel = 0;
    } else {
        bool ok = false;
        const int c = ch.toInt(&ok);
        if (!ok || c < 1 || c > 16)
            return refuse(text,
                          QCoreApplication::translate("AlarmRule", "canale «%1» fuori da 1..16").arg(ch),
                          why),
                   std::nullopt;
        if (r.kind == AlarmRule::Kind::Range)
            return refuse(text,
                          QCoreApplication::translate("AlarmRule", "range vale per tutta la fetta: canale *"),
                          why),
                   std::nullopt;
        r.channel = c;
    }
    if (f.size() < 3 || f[2].trimmed().isEmpty())
        return refuse(text, QCoreApplication::translate("AlarmRule", "LIMITE mancante"), why), std::nullopt;
    if (!number(f[2], &r.limit))
        return refuse(text,
                      QCoreApplication::translate("AlarmRule", "LIMITE «%1» non è un numero")
                          .arg(f[2].trimmed()),
                      why),
               std::nullopt;
    if (f.size() > 3 && !f[3].trimmed().isEmpty()) {
        if (!number(f[3], &r.hyst))
            return refuse(text,
                          QCoreApplication::translate("AlarmRule", "ISTERESI «%1» non è un numero")
                              .arg(f[3].trimmed()),
                          why),
                   std::nullopt;
        if (r.hyst < 0)
            return refuse(text, QCoreApplication::translate("AlarmRule", "ISTERESI negativa"), why),
                   std::nullopt;
    }
    if (f.size() > 4 && !f[4].trimmed().isEmpty()) {
        if (!number(f[4], &r.delay))
            return refuse(text,
                          QCoreApplication::translate("AlarmRule", "RITARDO «%1» non è un numero")
                              .arg(f[4].trimmed()),
                          why),
                   std::nullopt;
        if (r.delay < 0)
            return refuse(text, QCoreApplication::translate("AlarmRule", "RITARDO negativo"), why),
                   std::nullopt;
    }
    // The field count is checked last, so a bad value among the first five fields is reported
    // ahead of the extra fields.
    if (f.size() > 5)
        return refuse(text,
                      QCoreApplication::translate("AlarmRule",
                                                  "troppi campi (TIPO:CANALE:LIMITE[:ISTERESI[:RITARDO]])"),
                      why),
               std::nullopt;
    return r;
}

// Stops at the first refused text and returns nothing, with *why as that rule set it; the rules
// parsed before it are dropped.
std::optional<std::vector<AlarmRule>> parseAlarmRules(const QStringList &texts, QString *why)
{
    std::vector<AlarmRule> rules;
    rules.reserve(std::size_t(texts.size()));
    for (const QString &t : texts) {
        auto r = parseAlarmRule(t, why);
        if (!r)
            return std::nullopt;
        rules.push_back(*r);
    }
    return rules;
}

// The channel is shown zero-padded, as " TC03", and left out for "*" rules. A kind outside the
// switch falls back to the rule's own text.
QString alarmRuleWords(const AlarmRule &rule)
{
    const QString who =
        rule.channel == 0 ? QString() : QStringLiteral(" TC%1").arg(rule.channel, 2, 10, QLatin1Char('0'));
    switch (rule.kind) {
    case AlarmRule::Kind::High:
        return QCoreApplication::translate("AlarmRule", "Temperatura%1 oltre %2 °C")
            .arg(who, shown(rule.limit));
    case AlarmRule::Kind::Low:
        return QCoreApplication::translate("AlarmRule", "Temperatura%1 sotto %2 °C")
            .arg(who, shown(rule.limit));
    case AlarmRule::Kind::Deviation:
        return QCoreApplication::translate("AlarmRule", "Scarto dalla media%1 oltre %2 °C")
            .arg(who, shown(rule.limit));
    case AlarmRule::Kind::Ramp:
        return QCoreApplication::translate("AlarmRule", "Pendenza%1 oltre %2 °C/min")
            .arg(who, shown(rule.limit));
    case AlarmRule::Kind::Range:
        return QCoreApplication::translate("AlarmRule", "Escursione della fetta oltre %1 °C")
            .arg(shown(rule.limit));
    }
    return rule.text;
}

} // namespace calorvue::analysis
