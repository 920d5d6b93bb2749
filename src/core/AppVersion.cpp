/*
 * Turns the version numbers and product name of Version.h into the texts the windows show.
 */
#include "core/AppVersion.h"

#include "Version.h"

namespace calorvue {

QString AppVersionText(bool withRevision)
{
    QString text = QString::number(version::Major) + QLatin1Char('.') + QString::number(version::Minor);
    // The revision is added only on request, so 1.0 becomes 1.0.0.
    if (withRevision)
        text += QLatin1Char('.') + QString::number(version::Revision);
    return text;
}

QString AppTitle()
{
    return QString::fromLatin1(version::ProductName);
}

} // namespace calorvue
