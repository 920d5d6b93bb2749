// calorvue-archive: the qualification archive from the command line. See --help.
#include "archive/ArchiveCommand.h"
#include "archive/ArchiveLocation.h"
#include "core/AppVersion.h"
#include "core/ProgramFolder.h"

#include "files/UseLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // Drawing the chart needs fonts, which only a GUI application has; every
    // other command starts without one, so it runs anywhere.
    bool draws = false;
    for (int i = 1; i < argc; ++i)
        draws = draws || QByteArray(argv[i]).startsWith("--chart-png");
    std::unique_ptr<QCoreApplication> app;
    if (draws) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The window's name: the programs share the per-user data folder of an installation.
    QCoreApplication::setApplicationName(calorvue::AppTitle());
    QStringList args = QCoreApplication::arguments();
    calorvue::useLanguage(*app,
                          calorvue::folderInArguments(
                              args, calorvue::defaultProgramFolder(QCoreApplication::applicationDirPath())));
    if (const QString problem = calorvue::languageProblem(args); !problem.isEmpty()) {
        std::fputs(("calorvue-archive: " + problem + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return 1;
    }
    args = calorvue::argumentsWithoutLanguage(args);
    args.removeFirst();
    // A password in --db's address leaves the process list (the arguments are taken).
    calorvue::archive::maskPasswordsInArguments(argc, argv);
    return calorvue::archive::runArchive(
        args, calorvue::defaultProgramFolder(QCoreApplication::applicationDirPath()),
        [](const QByteArray &bytes) {
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
            std::fflush(stdout);
        },
        [](const QString &text) {
            const QByteArray bytes = text.toLocal8Bit();
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
        });
}
