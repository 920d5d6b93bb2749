// Which language the programs speak: the system's word as gettext reads it,
// the setting in calorvue.ini, and --lang over both.
#include "core/Language.h"
#include "files/LanguageSetting.h"
#include "files/ProgramIni.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

using namespace calorvue;

// Metatypes, so that the enums and the optional can be used as columns of test data.
Q_DECLARE_METATYPE(calorvue::Language)
Q_DECLARE_METATYPE(calorvue::LanguageChoice)
Q_DECLARE_METATYPE(std::optional<calorvue::Language>)

namespace {
using Environment = QHash<QByteArray, QByteArray>;
// Wraps the hash as the environment. An absent name gives an empty QByteArray, which is the same
// as a variable set to nothing.
EnvironmentReader reader(const Environment &env)
{
    return [env](const char *name) { return env.value(QByteArray(name)); };
}
} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void systemLanguage_data()
    {
        QTest::addColumn<Environment>("env");
        QTest::addColumn<Language>("expected");
        const auto it = Language::Italian, en = Language::English;
        // The answer is Italian whenever the system names no English, which includes C, C.UTF-8,
        // POSIX and languages the program lacks.
        QTest::newRow("nothing set") << Environment{} << it;
        QTest::newRow("LANG=C") << Environment{{"LANG", "C"}} << it;
        QTest::newRow("LANG=C.UTF-8 (Qt calls it English)") << Environment{{"LANG", "C.UTF-8"}} << it;
        QTest::newRow("LANG=POSIX") << Environment{{"LANG", "POSIX"}} << it;
        QTest::newRow("LANG=en_US.UTF-8") << Environment{{"LANG", "en_US.UTF-8"}} << en;
        QTest::newRow("LANG=en") << Environment{{"LANG", "en"}} << en;
        QTest::newRow("LANG=de_DE.UTF-8") << Environment{{"LANG", "de_DE.UTF-8"}} << it;
        QTest::newRow("LANG=it_IT.UTF-8") << Environment{{"LANG", "it_IT.UTF-8"}} << it;
        // The variables are looked at in gettext's order, LANGUAGE, LC_ALL, LC_MESSAGES and then
        // LANG, and the first one that is set decides.
        QTest::newRow("LC_MESSAGES over LANG")
            << Environment{{"LANG", "it_IT.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}} << en;
        // LC_ALL set to French still decides, and gives Italian: a set variable naming an
        // unsupported language does not fall through to LC_MESSAGES.
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << Environment{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}} << it;
        // LANGUAGE is a colon-separated list and only its first entry counts. So en_GB:it gives
        // English, and it:en gives Italian even when LANG is English.
        QTest::newRow("LANGUAGE first, its first entry")
            << Environment{{"LANGUAGE", "en_GB:it"}, {"LC_ALL", "it_IT.UTF-8"}} << en;
        QTest::newRow("LANGUAGE preferring Italian")
            << Environment{{"LANGUAGE", "it:en"}, {"LANG", "en_US.UTF-8"}} << it;
        // Empty LANGUAGE and LC_ALL are skipped, which leaves LANG to decide.
        QTest::newRow("an empty variable is not set")
            << Environment{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en_AU.UTF-8"}} << en;
    }
    void systemLanguage()
    {
        QFETCH(Environment, env);
        QFETCH(Language, expected);
        QCOMPARE(calorvue::systemLanguage(reader(env)), expected);
    }

    void decision_data()
    {
        QTest::addColumn<LanguageChoice>("setting");
        QTest::addColumn<std::optional<Language>>("commandLine");
        QTest::addColumn<Language>("expected");
        const auto it = Language::Italian, en = Language::English;
        const std::optional<Language> none;
        // The system below names English.
        QTest::newRow("automatic follows the system") << LanguageChoice::Automatic << none << en;
        QTest::newRow("Italian chosen") << LanguageChoice::Italian << none << it;
        QTest::newRow("English chosen") << LanguageChoice::English << none << en;
        // --lang, passed as the optional, wins over both the setting and the system.
        QTest::newRow("--lang it over the system")
            << LanguageChoice::Automatic << std::optional<Language>(it) << it;
        QTest::newRow("--lang en over the setting")
            << LanguageChoice::Italian << std::optional<Language>(en) << en;
    }
    void decision()
    {
        QFETCH(LanguageChoice, setting);
        QFETCH(std::optional<Language>, commandLine);
        QFETCH(Language, expected);
        // The environment is fixed at LANG=en_US.UTF-8 for every row.
        QCOMPARE(decideLanguage(setting, commandLine, reader({{"LANG", "en_US.UTF-8"}})), expected);
    }

    void codes()
    {
        QCOMPARE(languageFromCode(QStringLiteral("it")), std::optional<Language>(Language::Italian));
        QCOMPARE(languageFromCode(QStringLiteral("en")), std::optional<Language>(Language::English));
        // Codes must match exactly: upper case, other languages and the empty string give no
        // language.
        QVERIFY(!languageFromCode(QStringLiteral("EN")));
        QVERIFY(!languageFromCode(QStringLiteral("de")));
        QVERIFY(!languageFromCode(QString()));
        // languageCode and languageFromCode round-trip for each language.
        for (Language l : {Language::Italian, Language::English})
            QCOMPARE(languageFromCode(languageCode(l)), std::optional<Language>(l));
    }

    // The choice lives in calorvue.ini; calorvue.par is not touched.
    void settingKeptInTheIni()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const ProgramFolder folder(dir.path());
        // With no ini file the choice is Automatic.
        QCOMPARE(readLanguageChoice(folder), LanguageChoice::Automatic);
        // Automatic comes last, so it is written and read back after a different value, and is not
        // only seen as the default.
        for (LanguageChoice c :
             {LanguageChoice::English, LanguageChoice::Italian, LanguageChoice::Automatic}) {
            QVERIFY(writeLanguageChoice(folder, c));
            QCOMPARE(readLanguageChoice(folder), c);
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("calorvue.par"))));
        // An unknown stored word reads as Automatic.
        openProgramIni(folder)->setValue(QStringLiteral("language/choice"), QStringLiteral("klingon"));
        QCOMPARE(readLanguageChoice(folder), LanguageChoice::Automatic);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
