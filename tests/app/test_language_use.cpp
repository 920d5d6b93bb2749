// The language a program speaks once started: its own texts, Qt's dialogs and
// buttons, and the numbers people read, for each language; and --lang as every
// program reads it before its own parser runs.
#include "files/UseLanguage.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace calorvue;

namespace {

QString yesButtonText()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Calorvue"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
}

QStringList fileDialogCaptions()
{
    QFileDialog dialog(nullptr, QStringLiteral("Salva rapporto"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList captions;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        captions << label->text();
    return captions;
}

} // namespace

class LanguageUseTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The system's language stays what the test runs with (C): the program must not depend on it.
        QLocale::setDefault(QLocale::c());
    }

    void speaksTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("number");       // 1372.0 with one decimal
        QTest::addColumn<QString>("yes");          // Qt's own button
        QTest::addColumn<QString>("lookIn");       // a caption of Qt's file dialog
        QTest::addColumn<QString>("programsText"); // a text of ours with an accented source
        QTest::newRow("Italian") << int(Language::Italian) << QStringLiteral("1.372,0")
                                 << QStringLiteral("S\u00EC") << QStringLiteral("Cerca in:")
                                 << QStringLiteral("--lang: la lingua pu\u00F2 essere it o en, non \"de\"");
        QTest::newRow("English") << int(Language::English) << QStringLiteral("1,372.0")
                                 << QStringLiteral("Yes") << QStringLiteral("Look in:")
                                 << QStringLiteral("--lang: the language must be it or en, not \"de\"");
    }
    void speaksTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, number);
        QFETCH(QString, yes);
        QFETCH(QString, lookIn);
        QFETCH(QString, programsText);
        QVERIFY2(installLanguage(*QCoreApplication::instance(), Language(language)),
                 "a translation is missing: calorvue_<code>.qm in the resources, or Qt's qtbase_<code>.qm "
                 "(scripts/setup.sh installs qt6-translations-l10n)");
        QCOMPARE(QLocale().toString(1372.0, 'f', 1), number);
        QCOMPARE(yesButtonText(), yes);
        const QStringList captions = fileDialogCaptions();
        QVERIFY2(captions.contains(lookIn), qPrintable(captions.join(QLatin1Char('|'))));
        // The source is written with \u escapes, as the code writes accented letters:
        // lupdate and the lookup at run time must both read it as UTF-8.
        QCOMPARE(languageProblem({QStringLiteral("prog"), QStringLiteral("--lang"), QStringLiteral("de")}),
                 programsText);
    }

    void readsLangBeforeTheProgramsParser_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("language"); // -1: none
        QTest::addColumn<bool>("problem");
        QTest::addColumn<QStringList>("rest");
        const QString p = QStringLiteral("prog");
        QTest::newRow("none") << QStringList{p, QStringLiteral("x.csv")} << -1 << false
                              << QStringList{p, QStringLiteral("x.csv")};
        QTest::newRow("en") << QStringList{p, QStringLiteral("--lang"), QStringLiteral("en"),
                                           QStringLiteral("x")}
                            << int(Language::English) << false << QStringList{p, QStringLiteral("x")};
        QTest::newRow("it with =") << QStringList{p, QStringLiteral("--lang=it")} << int(Language::Italian)
                                   << false << QStringList{p};
        QTest::newRow("last counts") << QStringList{p, QStringLiteral("--lang=it"),
                                                    QStringLiteral("--lang=en")}
                                     << int(Language::English) << false << QStringList{p};
        QTest::newRow("unknown") << QStringList{p, QStringLiteral("--lang"), QStringLiteral("de")} << -1
                                 << true << QStringList{p};
        QTest::newRow("empty") << QStringList{p, QStringLiteral("--lang=")} << -1 << true << QStringList{p};
        // A value that is the program's own argument is not taken for a language.
        QTest::newRow("program name only")
            << QStringList{QStringLiteral("--lang")} << -1 << false << QStringList{QStringLiteral("--lang")};
    }
    void readsLangBeforeTheProgramsParser()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, language);
        QFETCH(bool, problem);
        QFETCH(QStringList, rest);
        const std::optional<Language> found = languageInArguments(arguments);
        QCOMPARE(found ? int(*found) : -1, language);
        QCOMPARE(!languageProblem(arguments).isEmpty(), problem);
        QStringList withoutProgram = arguments.mid(1);
        QStringList expected = rest.mid(1);
        QCOMPARE(argumentsWithoutLanguage(withoutProgram), expected);
    }

    void findsTheProgramFolderOfTheSetting()
    {
        const QString p = QStringLiteral("prog");
        QCOMPARE(folderInArguments({p, QStringLiteral("x.csv")}, QStringLiteral("/d")), QStringLiteral("/d"));
        QCOMPARE(folderInArguments({p, QStringLiteral("--dir"), QStringLiteral("/a")}, QStringLiteral("/d")),
                 QStringLiteral("/a"));
        QCOMPARE(
            folderInArguments({p, QStringLiteral("--dir=/b"), QStringLiteral("x")}, QStringLiteral("/d")),
            QStringLiteral("/b"));
    }
};

QTEST_MAIN(LanguageUseTest)
#include "test_language_use.moc"
