/*
 * Reads and writes the alarm rules file in the program folder. loadAlarmRules checks the path,
 * reads a bounded amount and hands the bytes to parseAlarmRulesFile. Any fault is wrapped in a
 * note that names the file. saveAlarmRules writes the output of formatAlarmRules through
 * QSaveFile.
 */
#include "analysis/AlarmRulesFile.h"

#include "core/Text1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace calorvue::analysis {

namespace {

// A few dozen short lines; anything much larger is not ours.
constexpr qint64 kMaxFileBytes = qint64(64) * 1024;

QString fileNote(const QString &why)
{
    return QCoreApplication::translate("AlarmRulesFile",
                                       "Regole di allarme non lette da %1 (%2): nessun allarme in uso. "
                                       "Il file resta com'è finché le regole non vengono salvate.")
        .arg(QLatin1String(kAlarmRulesFileName), why);
}

} // namespace

AlarmRulesLoad parseAlarmRulesFile(const QByteArray &bytes)
{
    AlarmRulesLoad load;
    // Splitting on LF and dropping a trailing CR reads both CR LF and LF files. The reported line
    // number starts at 1 and counts blank lines too.
    const QStringList lines = decode1252(bytes).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        QString why;
        const auto rule = parseAlarmRule(line, &why);
        if (!rule)
            return {{}, QCoreApplication::translate("AlarmRulesFile", "riga %1: %2").arg(i + 1).arg(why)};
        load.rules.push_back(*rule);
    }
    return load;
}

QByteArray formatAlarmRules(const std::vector<AlarmRule> &rules)
{
    QString text;
    for (const AlarmRule &r : rules)
        text += r.text + QStringLiteral("\r\n");
    return encode1252(text);
}

AlarmRulesLoad loadAlarmRules(const ProgramFolder &folder)
{
    const QString path = folder.file(QLatin1String(kAlarmRulesFileName));
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return {{}, fileNote(QCoreApplication::translate("AlarmRulesFile", "non è un file"))};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {{}, fileNote(f.errorString())};
    // Reading one byte past the limit tells an oversized file from one exactly at the limit
    // without reading all of it.
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    if (f.error() != QFileDevice::NoError)
        return {{}, fileNote(f.errorString())};
    if (bytes.size() > kMaxFileBytes)
        return {{}, fileNote(QCoreApplication::translate("AlarmRulesFile", "file troppo grande"))};
    AlarmRulesLoad load = parseAlarmRulesFile(bytes);
    if (!load.note.isEmpty())
        load.note = fileNote(load.note);
    return load;
}

bool saveAlarmRules(const ProgramFolder &folder, const std::vector<AlarmRule> &rules, QString *error)
{
    QSaveFile f(folder.file(QLatin1String(kAlarmRulesFileName)));
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!f.open(QIODevice::WriteOnly))
        return fail(f.errorString());
    const QByteArray bytes = formatAlarmRules(rules);
    // A short write cancels the save so the old file stays. The error text is taken before
    // cancelWriting is called.
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return fail(why);
    }
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

} // namespace calorvue::analysis
