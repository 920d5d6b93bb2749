#pragma once
#include "trend/TrendScene.h"

#include <QSize>
#include <QString>

namespace calorvue {

// Writes the chart to a PNG or an SVG file of that size: as drawn on screen,
// or, given a title, as a figure with the title and a legend (TrendFigure).
// The file is written aside and put in place only when complete, so a failed
// export leaves an existing file as it was. On failure: false, and *error
// (when given) says why in the program's words.
bool exportTrendPng(const TrendScene &scene, QSize size, const QString &path, QString *error = nullptr,
                    const QString &title = QString());
bool exportTrendSvg(const TrendScene &scene, QSize size, const QString &path, QString *error = nullptr,
                    const QString &title = QString());

} // namespace calorvue
