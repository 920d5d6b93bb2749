#pragma once
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

namespace calorvue {

// The languages the programs speak. Italian is the programs' own: their texts
// are written in it, and it is what a system that names no language gets.
enum class Language { Italian, English };

// What the operator chose on IMPOSTAZIONI: a language, or the system's.
enum class LanguageChoice { Automatic, Italian, English };

// Reads one environment variable (empty when unset); tests give their own.
using EnvironmentReader = std::function<QByteArray(const char *name)>;
QByteArray processEnvironment(const char *name);

// The language the system names, read as gettext reads it: the first of
// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set.
// English only when that starts with "en"; Italian for any other language and
// for a system that names none (C, POSIX). QLocale::system() is not asked: it
// calls C.UTF-8 English.
Language systemLanguage(const EnvironmentReader &env = processEnvironment);

// The one place the language is decided: --lang for one run, else the
// setting, else (automatic) the system's.
Language decideLanguage(LanguageChoice setting, std::optional<Language> commandLine,
                        const EnvironmentReader &env = processEnvironment);

// The locale people read numbers in: the program's language once a program
// has installed it (files/UseLanguage.h calls setReadersLanguage), Italian
// before (tests and tools that install none). Decimal comma in Italian,
// point in English; never for what machines read (QLocale::c()).
void setReadersLanguage(Language language);
QLocale readersLocale();

// "it" / "en" (as --lang takes them and as the translation files are named).
QString languageCode(Language language);
std::optional<Language> languageFromCode(const QString &code);

} // namespace calorvue
