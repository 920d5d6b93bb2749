#pragma once
#include "core/Language.h"

#include <QCommandLineOption>
#include <QStringList>
#include <optional>

class QCoreApplication;

namespace calorvue {

// Every program decides its language here, once, right after its application
// exists and before it builds any text (its --help included).
//
// The texts are written in Italian in the code: Italian needs no translation
// file. English loads calorvue_en.qm, built into the programs from
// translations/calorvue_en.ts. Qt's own texts (file dialogs, Yes/No buttons,
// "Usage:") follow through Qt's qtbase translations, and QLocale's default
// becomes it_IT or en_US, which every view formats its numbers with (decimal
// comma or point). What machines read is written with QLocale::c() or fixed
// formats and does not follow.

// The --lang option every program takes ("it" or "en"), for its parser.
QCommandLineOption languageOption();

// The language --lang names in the arguments (program name first, as
// QCoreApplication::arguments() gives them): "--lang X" or "--lang=X"; the
// last one counts. Nullopt when not given or when it names neither language
// (languageProblem() then says so, and the program stops).
std::optional<Language> languageInArguments(const QStringList &arguments);

// The arguments without --lang and its value, for a program whose own parser
// does not know the option (the language is decided before it runs).
QStringList argumentsWithoutLanguage(const QStringList &arguments);

// The program folder --dir names in the arguments ("--dir X" or "--dir=X"),
// or defaultFolder: where calorvue.ini and its language choice are.
QString folderInArguments(const QStringList &arguments, const QString &defaultFolder);

// The problem with --lang in the arguments for the user, or empty when it is
// not given or is "it" or "en".
QString languageProblem(const QStringList &arguments);

// Decides the language (--lang in the application's arguments, else the
// choice saved in programFolder's calorvue.ini, else the system's) and makes
// the application speak it. Returns the language chosen.
Language useLanguage(QCoreApplication &app, const QString &programFolder);

// Makes the application speak `language`: its translation, Qt's translation
// and QLocale's default. False when one of the translations is missing (the
// texts then stay in the program's own Italian, or Qt's English).
bool installLanguage(QCoreApplication &app, Language language);

} // namespace calorvue
