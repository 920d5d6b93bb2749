/*
 * Reads and saves the language choice as a short code in calorvue.ini and maps it to and from
 * LanguageChoice.
 */
#include "files/LanguageSetting.h"

#include <QCoreApplication>

#include "files/ProgramIni.h"

namespace calorvue {

namespace {
const QString kKey = QStringLiteral("language/choice");
} // namespace

LanguageChoice readLanguageChoice(const ProgramFolder &folder)
{
    const QString saved = openProgramIni(folder)->value(kKey).toString();
    if (saved == QLatin1String("it"))
        return LanguageChoice::Italian;
    if (saved == QLatin1String("en"))
        return LanguageChoice::English;
    // Anything else falls back to Automatic, including "auto" itself and a missing key.
    return LanguageChoice::Automatic;
}

bool writeLanguageChoice(const ProgramFolder &folder, LanguageChoice choice, QString *error)
{
    auto ini = openProgramIni(folder);
    ini->setValue(kKey, choice == LanguageChoice::Italian   ? QStringLiteral("it")
                        : choice == LanguageChoice::English ? QStringLiteral("en")
                                                            : QStringLiteral("auto"));
    // sync() puts the value on disk now, so that status() reports whether this write succeeded.
    ini->sync();
    if (ini->status() == QSettings::NoError)
        return true;
    if (error)
        *error = QCoreApplication::translate("LanguageSetting", "impossibile scrivere %1")
                     .arg(programIniPath(folder));
    return false;
}

} // namespace calorvue
