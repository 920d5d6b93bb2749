/*
 * Decides the program's language from the command line, the setting or the environment, and maps
 * languages to their codes and back. It also holds the one language that readersLocale turns into
 * a locale for numbers. setReadersLanguage is set once at start-up, and until then readersLocale
 * gives Italian.
 */
#include "core/Language.h"

namespace calorvue {

QByteArray processEnvironment(const char *name)
{
    return qgetenv(name);
}

Language systemLanguage(const EnvironmentReader &env)
{
    // Variables are tried in gettext's order, and a blank or unset one falls through to the next.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        QByteArray value = env(name).trimmed();
        if (value.isEmpty())
            continue;
        // LANGUAGE is a list by preference ("en_GB:it").
        value = value.left(value.indexOf(':') < 0 ? value.size() : value.indexOf(':'));
        // A value that starts with ':' leaves nothing here, so the next variable is asked.
        if (value.isEmpty())
            continue;
        // Only the prefix is compared: en_GB.UTF-8 gives English, while C or de_DE give Italian.
        return value.startsWith("en") ? Language::English : Language::Italian;
    }
    return Language::Italian;
}

Language decideLanguage(LanguageChoice setting, std::optional<Language> commandLine,
                        const EnvironmentReader &env)
{
    if (commandLine)
        return *commandLine;
    switch (setting) {
    case LanguageChoice::Italian:
        return Language::Italian;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::Automatic:
        break;
    }
    return systemLanguage(env);
}

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("it");
}

std::optional<Language> languageFromCode(const QString &code)
{
    if (code == QLatin1String("it"))
        return Language::Italian;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

namespace {
// Set once at start-up, before any window or text exists.
Language g_readersLanguage = Language::Italian;
} // namespace

void setReadersLanguage(Language language)
{
    g_readersLanguage = language;
}

QLocale readersLocale()
{
    return g_readersLanguage == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                  : QLocale(QLocale::Italian, QLocale::Italy);
}

} // namespace calorvue
