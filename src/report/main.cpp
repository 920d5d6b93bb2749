// calorvue-report: the uniformity figures of a recording as JSON.
#include "report/ReportRun.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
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
