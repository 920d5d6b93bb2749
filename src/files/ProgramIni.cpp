/*
 * Locates calorvue.ini in the program folder and opens it as an INI-format QSettings that the
 * caller owns.
 */
#include "files/ProgramIni.h"

namespace calorvue {

QString programIniPath(const ProgramFolder &folder)
{
    return folder.file(QStringLiteral("calorvue.ini"));
}

std::unique_ptr<QSettings> openProgramIni(const ProgramFolder &folder)
{
    return std::make_unique<QSettings>(programIniPath(folder), QSettings::IniFormat);
}

} // namespace calorvue
