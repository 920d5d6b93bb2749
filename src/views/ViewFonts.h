#pragma once
#include <QFont>
#include <QString>

namespace calorvue {

// The design's fonts by name and point size, mapped to free fonts with close
// metrics (Tahoma and Arial to Liberation Sans, Verdana to DejaVu Sans). Sizes
// are fixed in pixels at 96 dots per inch, as the layout tables assume.
QFont designFont(const QString &family, double points, bool bold = false);

inline QFont tahoma(double points, bool bold = false)
{
    return designFont(QStringLiteral("Tahoma"), points, bold);
}
inline QFont verdana(double points, bool bold = false)
{
    return designFont(QStringLiteral("Verdana"), points, bold);
}
inline QFont arial(double points, bool bold = false)
{
    return designFont(QStringLiteral("Arial"), points, bold);
}

} // namespace calorvue
