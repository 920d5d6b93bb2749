#include "app/FirstStart.h"
#include "app/MainWindowSession.h"
#include "app/frmMain.h"
#include "core/AppVersion.h"
#include "core/ErrorReporter.h"
#include "core/ProgramFolder.h"
#include "files/DisplayScale.h"
#include "files/UseLanguage.h"
#include "msgbox/MsgBoxError.h"
#include "ui/KeyboardCommands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

namespace {

const QCommandLineOption &dirOption()
{
    static const QCommandLineOption option(
        QStringLiteral("dir"),
        QCoreApplication::translate("Main", "Usa <CARTELLA> come cartella del programma (creata se manca)."),
        QCoreApplication::translate("Main", "CARTELLA"));
    return option;
}

void describe(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationName(calorvue::AppTitle());
    QCoreApplication::setApplicationVersion(calorvue::AppVersionText(true));
    parser.setApplicationDescription(QCoreApplication::translate(
        "Main", "Legge il wafer strumentato Termodisco, ne mostra le temperature e le registra.\n"
                "La cartella del programma contiene calorvue.par, nomachine.txt, dati/ e ports/:\n"
                "la cartella dell'eseguibile, o ~/.local/share/Calorvue per un programma installato."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(dirOption());
    parser.addOption(calorvue::languageOption());
}

QString folderBeforeStart(int argc, char **argv);

// --help and --version answer without a display: they are handled before the
// window's application (which needs one) exists.
void answerHelpOrVersion(int argc, char **argv)
{
    static const char *const kAsks[] = {"-h", "--help", "--help-all", "-v", "--version"};
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        for (const char *ask : kAsks)
            asked = asked || qstrcmp(argv[i], ask) == 0;
    if (!asked)
        return;
    QCoreApplication core(argc, argv);
    calorvue::useLanguage(core, folderBeforeStart(argc, argv));
    QCommandLineParser parser;
    describe(parser);
    parser.parse(QCoreApplication::arguments()); // other mistakes are told below, as usual
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    parser.showHelp(0);
}

// The program folder as --dir names it, or the default one beside the
// executable, known before the application exists (its display size must be
// set before).
QString folderBeforeStart(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if ((arg == "--dir" || arg == "-dir") && i + 1 < argc)
            return calorvue::absolutePath(QString::fromLocal8Bit(argv[i + 1]));
        if (arg.startsWith("--dir="))
            return calorvue::absolutePath(QString::fromLocal8Bit(arg.mid(6)));
    }
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return calorvue::absolutePath(calorvue::defaultProgramFolder(QFileInfo(executable).absolutePath()));
}

// The display size chosen on IMPOSTAZIONI, as Qt's scale factor: the whole
// window and its dialogs grow as one. A QT_SCALE_FACTOR already in the
// environment (set by whoever started the program) is left to rule.
void applyDisplaySize(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const int percent = calorvue::readDisplayScale(calorvue::ProgramFolder(folderBeforeStart(argc, argv)));
    if (percent != calorvue::kDefaultDisplayScale)
        qputenv("QT_SCALE_FACTOR", calorvue::displayScaleFactorText(percent));
}

} // namespace

int main(int argc, char **argv)
{
    // Named before anything looks for the per-user data folder of an installed
    // program (its display size and language are read before the window exists).
    QCoreApplication::setApplicationName(calorvue::AppTitle());
    answerHelpOrVersion(argc, argv);
    applyDisplaySize(argc, argv);
    QApplication app(argc, argv);
    calorvue::useLanguage(app, folderBeforeStart(argc, argv));
    calorvue::useKeyboardCommands(app);
    QCommandLineParser parser;
    // The application name also names the per-user data folder of an installed program.
    describe(parser);
    parser.process(app); // bad usage ends here
    if (const QString problem = calorvue::languageProblem(app.arguments()); !problem.isEmpty()) {
        std::fputs(("calorvue: " + problem + QLatin1Char('\n')).toUtf8().constData(), stderr);
        return 1;
    }

    const QString folder = calorvue::absolutePath(
        parser.isSet(dirOption()) ? parser.value(dirOption())
                                  : calorvue::defaultProgramFolder(QCoreApplication::applicationDirPath()));
    QString problem;
    if (!calorvue::prepareProgramFolder(folder, &problem)) {
        // Nothing is written anywhere else instead: the program ends after saying why.
        std::fputs(("calorvue: " + problem + QLatin1Char('\n')).toUtf8().constData(), stderr);
        // The path on a line of its own: the box wraps long lines at blanks and slashes.
        const qsizetype colon = problem.lastIndexOf(QStringLiteral(": "));
        calorvue::ShowMsgBoxError(nullptr, calorvue::systemFailureText(problem.left(colon + 1) +
                                                                       QStringLiteral("\r\n") +
                                                                       problem.mid(colon + 2)));
        return 2;
    }

    calorvue::frmMain w{calorvue::ProgramFolder(folder)};
    if (w.startupRefused())
        return 0;
    new calorvue::MainWindowSession(w); // owned by the window
    w.show();
    // Once the window stands: what a new user lacks is offered (only here,
    // not by the window as the tests make it).
    QTimer::singleShot(0, &w, [&w] { calorvue::FirstStart(w).offer(); });
    return app.exec();
}
