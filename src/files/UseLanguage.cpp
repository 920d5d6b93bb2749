/*
 * Reads --lang and --dir straight from the raw argument list, before any command-line parser runs,
 * and installs the chosen language's translators and default locale on the application.
 * useLanguage passes the saved choice and the --lang language to decideLanguage, then calls
 * installLanguage. That call deletes any translators it installed before, found by object name,
 * and then adds the program's own and Qt's. languageProblem reports a --lang value that names no
 * language, and argumentsWithoutLanguage strips the option for parsers that do not declare it.
 */
#include "files/UseLanguage.h"

#include "files/LanguageSetting.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace calorvue {

QCommandLineOption languageOption()
{
    return QCommandLineOption(
        QStringLiteral("lang"),
        QCoreApplication::translate("Language", "Lingua per questa esecuzione: it o en (senza: quella delle "
                                                "impostazioni, o quella del sistema)."),
        QStringLiteral("it|en"));
}

namespace {

// Scanning starts at 1 to skip the program name; a later --lang overwrites an earlier one, so
// {prog, --lang, en, --lang=it} gives "it". A trailing "--lang" with no value after it is ignored.
std::optional<QString> languageValue(const QStringList &arguments)
{
    std::optional<QString> value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if ((arg == QLatin1String("--lang") || arg == QLatin1String("-lang")) && i + 1 < arguments.size())
            value = arguments[++i];
        else if (arg.startsWith(QLatin1String("--lang=")))
            value = arg.mid(7);
    }
    return value;
}

} // namespace

std::optional<Language> languageInArguments(const QStringList &arguments)
{
    const std::optional<QString> value = languageValue(arguments);
    // An unknown code becomes nullopt here, the same as no option at all; only languageProblem
    // tells the two apart.
    return value ? languageFromCode(*value) : std::nullopt;
}

QStringList argumentsWithoutLanguage(const QStringList &arguments)
{
    QStringList kept;
    // Starts at 0 so the program name is kept; a trailing "--lang" steps past the end, which only
    // ends the loop.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // Every occurrence is dropped, not just the last, so the program's own parser never sees
        // the option.
        if (arg == QLatin1String("--lang") || arg == QLatin1String("-lang"))
            ++i; // and its value
        else if (!arg.startsWith(QLatin1String("--lang=")))
            kept << arg;
    }
    return kept;
}

QString folderInArguments(const QStringList &arguments, const QString &defaultFolder)
{
    QString folder = defaultFolder;
    // The same scan as languageValue: the last --dir wins, and a trailing --dir with no value
    // keeps defaultFolder.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if ((arg == QLatin1String("--dir") || arg == QLatin1String("-dir")) && i + 1 < arguments.size())
            folder = arguments[++i];
        else if (arg.startsWith(QLatin1String("--dir=")))
            folder = arg.mid(6);
    }
    return folder;
}

QString languageProblem(const QStringList &arguments)
{
    const std::optional<QString> value = languageValue(arguments);
    // Empty both when --lang is absent and when its value names a known language.
    if (!value || languageFromCode(*value))
        return {};
    return QCoreApplication::translate("Language", "--lang: la lingua pu\u00F2 essere it o en, non \"%1\"")
        .arg(*value);
}

Language useLanguage(QCoreApplication &app, const QString &programFolder)
{
    // The arguments read are the application's own, not a list passed in.
    const Language language = decideLanguage(readLanguageChoice(ProgramFolder(programFolder)),
                                             languageInArguments(QCoreApplication::arguments()));
    installLanguage(app, language);
    return language;
}

bool installLanguage(QCoreApplication &app, Language language)
{
    // The readers' language is set before readersLocale() is read, and that locale becomes
    // QLocale's default for every view's numbers.
    setReadersLanguage(language);
    const QLocale locale = readersLocale();
    QLocale::setDefault(locale);
    // A language installed before is replaced, not stacked under the new one
    // (a translator removes itself from the application when deleted).
    const QString kOurs = QStringLiteral("calorvue-language");
    // Only direct children with this object name are deleted, so translators installed by other
    // code stay.
    for (QTranslator *earlier : app.findChildren<QTranslator *>(kOurs, Qt::FindDirectChildrenOnly))
        delete earlier;
    // Either failed load makes the result false; the other translator is still installed.
    bool complete = true;
    // The program's own texts are Italian: only other languages have a file.
    if (language != Language::Italian) {
        auto *ours = new QTranslator(&app);
        ours->setObjectName(kOurs);
        // Loads from the resources, such as ":/i18n/calorvue_en"; when that fails the source's
        // Italian texts remain.
        if (ours->load(QStringLiteral(":/i18n/calorvue_") + languageCode(language)))
            QCoreApplication::installTranslator(ours);
        else {
            delete ours;
            complete = false;
        }
    }
    auto *qts = new QTranslator(&app);
    qts->setObjectName(kOurs);
    // Qt's qtbase catalogue is tried for every language, Italian included, from Qt's installed
    // translations folder.
    if (qts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qts);
    else {
        delete qts;
        complete = false;
    }
    return complete;
}

} // namespace calorvue
