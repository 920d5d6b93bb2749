#include "report/ReportOutputs.h"

#include "report/ReportChart.h"
#include "report/ReportMap.h"
#include "report/ReportPdf.h"

#include <QImage>
#include <QSaveFile>

namespace calorvue::report {

namespace {

QString notWritten(const QSaveFile &file)
{
    return QStringLiteral("impossibile scrivere il file (%1)").arg(file.errorString());
}

// Writes through a file put in place only once complete: a failed write never
// leaves half a file over one that was there.
template <typename Fill> bool writeAside(const QString &path, QString *error, Fill fill)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = notWritten(file);
        return false;
    }
    if (!fill(file, error))
        return false;
    if (!file.commit()) {
        *error = notWritten(file);
        return false;
    }
    return true;
}

bool savePng(const QImage &image, const QString &path, QString *error)
{
    return writeAside(path, error, [&](QSaveFile &file, QString *why) {
        if (image.save(&file, "PNG"))
            return true;
        *why = notWritten(file);
        return false;
    });
}

class PdfWriter final : public ReportWriter
{
public:
    bool write(const ReportData &data, const MapConfiguration &map, const QString &path,
               QString *error) override
    {
        return writeAside(path, error, [&](QSaveFile &file, QString *why) {
            if (!writeReportPdf(data, map, &file, why))
                return false;
            if (file.error() != QFileDevice::NoError) {
                *why = notWritten(file);
                return false;
            }
            return true;
        });
    }
    bool needsMap() const override { return true; }
    bool needsSeries() const override { return true; }
};

class ChartPngWriter final : public ReportWriter
{
public:
    bool write(const ReportData &data, const MapConfiguration &, const QString &path, QString *error) override
    {
        return savePng(sessionChartImage(data, kChartPictureSize, kChartPictureFontPixels), path, error);
    }
    bool needsMap() const override { return false; }
    bool needsSeries() const override { return true; }
};

class MapPngWriter final : public ReportWriter
{
public:
    bool write(const ReportData &data, const MapConfiguration &map, const QString &path,
               QString *error) override
    {
        if (!map.cfg) {
            *error = QStringLiteral("mappa non scritta: nessuna configurazione utilizzabile");
            return false;
        }
        return savePng(windowMeansMap(data, *map.cfg, kMapPictureSize), path, error);
    }
    bool needsMap() const override { return true; }
    bool needsSeries() const override { return false; }
};

} // namespace

QString optionName(OutputKind kind)
{
    switch (kind) {
    case OutputKind::Pdf:
        return QStringLiteral("--pdf");
    case OutputKind::ChartPng:
        return QStringLiteral("--chart-png");
    case OutputKind::MapPng:
        break;
    }
    return QStringLiteral("--map-png");
}

std::unique_ptr<ReportWriter> makeReportWriter(OutputKind kind)
{
    switch (kind) {
    case OutputKind::Pdf:
        return std::make_unique<PdfWriter>();
    case OutputKind::ChartPng:
        return std::make_unique<ChartPngWriter>();
    case OutputKind::MapPng:
        break;
    }
    return std::make_unique<MapPngWriter>();
}

} // namespace calorvue::report
