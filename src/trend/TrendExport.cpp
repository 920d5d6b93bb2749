/*
 * Renders a trend scene into bytes in memory, as PNG or SVG, and hands them to saveWholeFile,
 * which puts the file in place only when the bytes are complete. paintChart draws the plain chart
 * when the title is empty and the titled figure with its legend otherwise, so both formats show
 * the same picture. Every failure goes through fail.
 */
#include "trend/TrendExport.h"

#include "core/WholeFileSave.h"
#include "trend/TrendFigure.h"
#include "trend/TrendRenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace calorvue {

namespace {
// Always returns false, so callers can end with return fail(...); fills *error only when the
// caller gave one.
bool fail(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error =
            QCoreApplication::translate("TrendExport", "Impossibile scrivere il file %1: %2").arg(path, why);
    return false;
}

// Encoded whole in memory, then put in place: a full disk never leaves half a
// picture over the operator's file.
bool savePicture(const QImage &image, const QString &path, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return fail(error, path, QCoreApplication::translate("TrendExport", "immagine non codificata"));
    QString why;
    if (!saveWholeFile(path, bytes, &why))
        return fail(error, path, why);
    return true;
}

void paintChart(QPainter &p, const TrendScene &scene, QSize size, const QString &title)
{
    if (title.isEmpty())
        TrendRenderer().paint(p, scene, size);
    else
        paintTrendFigure(p, scene, size, title);
}
} // namespace

bool exportTrendPng(const TrendScene &scene, QSize size, const QString &path, QString *error,
                    const QString &title)
{
    // Format_RGB32 has no alpha, and both painters first fill the whole size with the background
    // colour.
    QImage image(size, QImage::Format_RGB32);
    {
        // The painter ends with this block, so painting is finished before the image is encoded.
        QPainter p(&image);
        paintChart(p, scene, size, title);
    }
    return savePicture(image, path, error);
}

bool exportTrendSvg(const TrendScene &scene, QSize size, const QString &path, QString *error,
                    const QString &title)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // With no title, the SVG still gets a document title, while the picture stays the plain chart.
    svg.setTitle(title.isEmpty() ? QStringLiteral("Andamento") : title);
    {
        QPainter p;
        // If begin fails, the reason reported is the buffer's error string.
        if (!p.begin(&svg))
            return fail(error, path, file.errorString());
        paintChart(p, scene, size, title);
        // Ending the painter completes the SVG document in bytes before anything is saved.
        p.end();
    }
    file.close();
    QString why;
    if (!saveWholeFile(path, bytes, &why))
        return fail(error, path, why);
    return true;
}

} // namespace calorvue
