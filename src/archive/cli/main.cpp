// calorvue-archive: the qualification archive from the command line. See --help.
//
// Built twice from this file: calorvue-archive, which starts without Qt Gui (for
// a short command such as spc, loading it and the libraries it brings would be
// most of the time), and calorvue-archive-chart (CALORVUE_ARCHIVE_DRAWS), the
// same program with the drift chart's drawing, to which calorvue-archive hands
// a command line with --chart-png over.
#include "archive/ArchiveCommand.h"
#include "archive/ArchiveLocation.h"
#include "core/AppVersion.h"
#include "core/ProgramFolder.h"

#include "files/UseLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef CALORVUE_ARCHIVE_DRAWS
#include "archive/DriftChartImage.h"

#include <QGuiApplication>
#else
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

#ifndef CALORVUE_ARCHIVE_DRAWS
namespace {

bool drawsChart(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--chart-png"))
            return true;
    return false;
}

} // namespace
#endif

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // A command lives for a moment and reads thousands of rows: memory it
    // frees is kept for its next allocations instead of going back to the
    // system, whose fresh pages cost a fault each (a third of an spc's time).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
#ifdef CALORVUE_ARCHIVE_DRAWS
    // Drawing the chart needs fonts, which only a GUI application has.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app = std::make_unique<QGuiApplication>(argc, argv);
    const calorvue::archive::ChartPngWriter writePng = [](const calorvue::archive::DriftChart &chart,
                                                          const QString &title, const QStringList &labels,
                                                          const QString &path, QString *why) {
        calorvue::archive::DriftChartPicture picture;
        picture.chart = &chart;
        picture.title = title;
        picture.labels = labels;
        return calorvue::archive::writeDriftChartPng(picture, path, why);
    };
#else
    const std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(argc, argv);
    const calorvue::archive::ChartPngWriter writePng;
    if (drawsChart(argc, argv)) {
        // The whole command line, as given, to the program that draws.
        const QByteArray drawer = QFile::encodeName(QCoreApplication::applicationDirPath() +
                                                    QStringLiteral("/calorvue-archive-chart"));
        argv[0] = const_cast<char *>(drawer.constData());
        ::execv(drawer.constData(), argv);
        std::fprintf(stderr, "calorvue-archive: %s: %s\n", drawer.constData(), std::strerror(errno));
        return calorvue::archive::ArchiveUsage;
    }
#endif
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
        },
        writePng);
}
