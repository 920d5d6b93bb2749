#include "trend/TrendExport.h"

#include "trend/TrendRenderer.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace calorvue {

namespace {
bool fail(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error = QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, why);
    return false;
}
} // namespace

bool exportTrendPng(const TrendScene &scene, QSize size, const QString &path, QString *error)
{
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter p(&image);
        TrendRenderer().paint(p, scene, size);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, path, file.errorString());
    if (!image.save(&file, "PNG"))
        return fail(error, path, file.errorString());
    if (!file.commit())
        return fail(error, path, file.errorString());
    return true;
}

bool exportTrendSvg(const TrendScene &scene, QSize size, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, path, file.errorString());
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Andamento"));
    {
        QPainter p;
        if (!p.begin(&svg))
            return fail(error, path, file.errorString());
        TrendRenderer().paint(p, scene, size);
        p.end();
    }
    if (file.error() != QFileDevice::NoError)
        return fail(error, path, file.errorString());
    if (!file.commit())
        return fail(error, path, file.errorString());
    return true;
}

} // namespace calorvue
