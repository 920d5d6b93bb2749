/*
 * Loads and saves the reconnect group of calorvue.ini.
 */
#include "files/ReconnectSettings.h"

#include "files/ProgramIni.h"

namespace calorvue {

namespace {
const QString kGroup = QStringLiteral("reconnect");
const QString kEnabled = QStringLiteral("enabled");
const QString kSeconds = QStringLiteral("seconds");
} // namespace

ReconnectSettings LoadReconnectSettings(const ProgramFolder &folder)
{
    ReconnectSettings r;
    const auto ini = openProgramIni(folder);
    ini->beginGroup(kGroup);
    r.enabled = ini->value(kEnabled, r.enabled).toBool();
    bool ok = false;
    // The current default is the fallback for a missing key. A value that is not an integer leaves
    // ok false and keeps 300. An integer is clamped, so 5 becomes 10 and 100000 becomes 86400.
    const int seconds = ini->value(kSeconds, r.seconds).toInt(&ok);
    if (ok)
        r.seconds = qBound(ReconnectSettings::kMinSeconds, seconds, ReconnectSettings::kMaxSeconds);
    ini->endGroup();
    return r;
}

bool SaveReconnectSettings(const ProgramFolder &folder, const ReconnectSettings &settings)
{
    const auto ini = openProgramIni(folder);
    ini->beginGroup(kGroup);
    ini->setValue(kEnabled, settings.enabled);
    ini->setValue(kSeconds, settings.seconds);
    ini->endGroup();
    // sync() writes at once, so that status() reflects this save.
    ini->sync();
    return ini->status() == QSettings::NoError;
}

} // namespace calorvue
