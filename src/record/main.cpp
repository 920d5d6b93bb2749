// calorvue-record: reads the instrument and records without a window. See --help.
#include "HeadlessRecorder.h"
#include "RecordOptions.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    calorvue::RecordOptions options;
    QString message;
    bool helpOnly = false;
    QStringList args = app.arguments();
    args.removeFirst();
    if (!calorvue::parseRecordOptions(args, QCoreApplication::applicationDirPath(), options, &message,
                                      &helpOnly)) {
        std::fputs((helpOnly ? message : QStringLiteral("calorvue-record: ") + message + QLatin1Char('\n'))
                       .toUtf8()
                       .constData(),
                   helpOnly ? stdout : stderr);
        return helpOnly ? calorvue::ExitDone : calorvue::ExitUsage;
    }
    calorvue::HeadlessRecorder recorder(options);
    return recorder.run();
}
