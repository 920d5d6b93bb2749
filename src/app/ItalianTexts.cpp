/*
 * Forces Italian: the default locale for number formats, plus Qt's own qtbase translation loaded
 * from Qt's translations folder.
 */
#include "app/ItalianTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace calorvue {

bool useItalian(QCoreApplication &app)
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
    auto *qtTexts = new QTranslator(&app);
    if (!qtTexts->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is deleted at once rather than left as a child of the
        // application.
        delete qtTexts;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexts);
}

} // namespace calorvue
