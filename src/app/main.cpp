#include "app/MainWindowSession.h"
#include "app/frmMain.h"
#include "core/AppVersion.h"
#include "core/ErrorReporter.h"
#include "core/ProgramFolder.h"
#include "msgbox/MsgBoxError.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The name also names the per-user data folder of an installed program.
    QCoreApplication::setApplicationName(calorvue::AppTitle());
    QCoreApplication::setApplicationVersion(calorvue::AppVersionText(true));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads the Termodisco instrumented wafer, shows its temperatures and records them.\n"
        "The program folder holds calorvue.par, nomachine.txt, dati/ and ports/: the\n"
        "executable's folder, or ~/.local/share/Calorvue for an installed program."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dirOption(QStringLiteral("dir"),
                                       QStringLiteral("Use <DIR> as the program folder (created when missing)."),
                                       QStringLiteral("DIR"));
    parser.addOption(dirOption);
    parser.process(app); // --help, --version and bad usage end here

    const QString folder =
        calorvue::absolutePath(parser.isSet(dirOption) ? parser.value(dirOption)
                                                       : calorvue::defaultProgramFolder(
                                                             QCoreApplication::applicationDirPath()));
    QString problem;
    if (!calorvue::prepareProgramFolder(folder, &problem)) {
        // Nothing is written anywhere else instead: the program ends after saying why.
        std::fputs(("calorvue: " + problem + QLatin1Char('\n')).toUtf8().constData(), stderr);
        // The path on a line of its own: the box wraps long lines at blanks and slashes.
        const qsizetype colon = problem.lastIndexOf(QStringLiteral(": "));
        calorvue::ShowMsgBoxError(nullptr, calorvue::systemFailureText(problem.left(colon + 1) + QStringLiteral("\r\n") +
                                                                        problem.mid(colon + 2)));
        return 2;
    }

    calorvue::frmMain w{calorvue::ProgramFolder(folder)};
    if (w.startupRefused())
        return 0;
    new calorvue::MainWindowSession(w); // owned by the window
    w.show();
    return app.exec();
}
