/*
 * Provides the writers behind --pdf, --chart-png and --map-png, each made by makeReportWriter from
 * an OutputKind, and each kind's option name. A writer builds its whole file in memory: the PDF
 * through writeReportPdf, the pictures encoded as PNG. It then passes the bytes to saveWholeFile,
 * whose failure reason is wrapped in the program's sentence. needsMap and needsSeries tell the
 * caller what to prepare before calling write.
 */
#include "report/ReportOutputs.h"

#include "core/WholeFileSave.h"
#include "report/ReportChart.h"
#include "report/ReportMap.h"
#include "report/ReportPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

namespace calorvue::report {

namespace {

// Wraps saveWholeFile's reason in the program's own sentence, e.g. "impossibile scrivere il file
// (disk full)".
QString notWritten(const QString &why)
{
    return QCoreApplication::translate("ReportOutputs", "impossibile scrivere il file (%1)").arg(why);
}

// The file is made whole in memory, then put in place: a failed write (a full
// disk) never leaves half a file over one that was there, nor reports success.
bool saveBytes(const QByteArray &bytes, const QString &path, QString *error)
{
    QString why;
    if (saveWholeFile(path, bytes, &why))
        return true;
    *error = notWritten(why);
    return false;
}

// Encoded into memory first, so a failed encoding writes nothing at path.
bool savePng(const QImage &image, const QString &path, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        *error = QCoreApplication::translate("ReportOutputs", "impossibile codificare l'immagine PNG");
        return false;
    }
    return saveBytes(bytes, path, error);
}

class PdfWriter final : public ReportWriter
{
public:
    // A rendering failure returns writeReportPdf's own error, and path is never touched.
    bool write(const ReportData &data, const MapConfiguration &map, const QString &path,
               QString *error) override
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!writeReportPdf(data, map, &buffer, error))
            return false;
        // By now writeReportPdf has ended its painter, so bytes holds the whole PDF.
        buffer.close();
        return saveBytes(bytes, path, error);
    }
    // The PDF takes the map when there is one, and without one prints map.why in its place.
    bool needsMap() const override { return true; }
    bool needsSeries() const override { return true; }
};

class ChartPngWriter final : public ReportWriter
{
public:
    bool write(const ReportData &data, const MapConfiguration &, const QString &path, QString *error) override
    {
        // Fixed picture size and font pixels, unlike the PDF's chart, which is sized to the room
        // left on its page.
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
        // Without a configuration, the picture fails instead of being written with no channels
        // placed.
        if (!map.cfg) {
            *error = QCoreApplication::translate("ReportOutputs",
                                                 "mappa non scritta: nessuna configurazione utilizzabile");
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
        // The last kind leaves the switch, so every path returns a value, including a value
        // outside the enum, which gets the map's name.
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
        // Same shape as optionName: any kind not matched above gets the map writer.
        break;
    }
    return std::make_unique<MapPngWriter>();
}

} // namespace calorvue::report
