// calorvue-report: the uniformity figures of a recording as JSON, and its PDF
// report and pictures.
#include "report/ReportOptions.h"
#include "report/ReportRun.h"

#include "core/AppVersion.h"
#include "core/ProgramFolder.h"
#include "files/UseLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace {

// Drawing a PDF or a picture needs fonts, which only a GUI application has;
// the JSON alone starts without one, so it runs anywhere and fast.
bool drawsFiles(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    calorvue::report::ReportOptions o;
    QString message;
    bool helpOnly = false;
    return calorvue::report::parseReportOptions(calorvue::argumentsWithoutLanguage(args), o, &message,
                                                &helpOnly) &&
           (!o.pdf.isEmpty() || !o.chartPng.isEmpty() || !o.mapPng.isEmpty());
}

} // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<QCoreApplication> app;
    if (drawsFiles(argc, argv)) {
        // No window is ever shown: without a platform chosen by the user, draw
        // off screen, so that the report is made where there is no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The window's name: the language chosen in the window's settings is in the
    // per-user data folder of an installation.
    QCoreApplication::setApplicationName(calorvue::AppTitle());
    QStringList args = QCoreApplication::arguments();
    calorvue::useLanguage(*app,
                          calorvue::folderInArguments(
                              args, calorvue::defaultProgramFolder(QCoreApplication::applicationDirPath())));
    if (const QString problem = calorvue::languageProblem(args); !problem.isEmpty()) {
        std::fputs(("calorvue-report: " + problem + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return 1;
    }
    args = calorvue::argumentsWithoutLanguage(args);
    args.removeFirst();
    return calorvue::report::runReport(
        args,
        [](const QByteArray &bytes) {
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
            std::fflush(stdout);
        },
        [](const QString &text) {
            const QByteArray bytes = text.toLocal8Bit();
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
        });
}
