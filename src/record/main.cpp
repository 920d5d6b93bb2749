// calorvue-record: reads the instrument and records without a window. See --help.
#include "HeadlessRecorder.h"
#include "RecordOptions.h"
#include "archive/ArchiveLocation.h"
#include "core/AppVersion.h"
#include "core/ProgramFolder.h"
#include "files/UseLanguage.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void printError(const QString &message)
{
    QString text = QStringLiteral("calorvue-record: ") + message;
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    std::fputs(text.toUtf8().constData(), stderr);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The window's name: both programs share the per-user data folder of an installation.
    QCoreApplication::setApplicationName(calorvue::AppTitle());
    QCoreApplication::setApplicationVersion(calorvue::AppVersionText(true));
    const QString defaultFolder = calorvue::defaultProgramFolder(QCoreApplication::applicationDirPath());
    calorvue::useLanguage(app, calorvue::folderInArguments(app.arguments(), defaultFolder));
    calorvue::RecordOptions options;
    QString message;
    bool helpOnly = false;
    if (const QString problem = calorvue::languageProblem(app.arguments()); !problem.isEmpty()) {
        printError(problem);
        return calorvue::ExitUsage;
    }
    QStringList args = calorvue::argumentsWithoutLanguage(app.arguments());
    args.removeFirst();
    // A password in --db's address leaves the process list (the arguments are taken).
    calorvue::archive::maskPasswordsInArguments(argc, argv);
    if (!calorvue::parseRecordOptions(args, defaultFolder, options, &message, &helpOnly)) {
        if (helpOnly) {
            std::fputs(message.toUtf8().constData(), stdout);
            return calorvue::ExitDone;
        }
        printError(message);
        return calorvue::ExitUsage;
    }
    // Nothing is recorded anywhere else when the program folder cannot be used.
    if (!calorvue::prepareProgramFolder(options.dir, &message)) {
        printError(message);
        return calorvue::ExitFileRefused;
    }
    calorvue::HeadlessRecorder recorder(options);
    return recorder.run();
}
