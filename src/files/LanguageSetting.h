#pragma once
#include "core/Language.h"
#include "core/ProgramFolder.h"

namespace calorvue {

// The language chosen on IMPOSTAZIONI, kept in calorvue.ini (group
// "language", key "choice": "auto", "it" or "en"); automatic when none is
// saved or what is saved is not one of those. It applies at the next start.
LanguageChoice readLanguageChoice(const ProgramFolder &folder);
// False (and the reason in *error) when calorvue.ini could not be written.
bool writeLanguageChoice(const ProgramFolder &folder, LanguageChoice choice, QString *error = nullptr);

} // namespace calorvue
