#include "app/Artwork.h"

#include "core/Language.h"

// The resources live in a static library: their registration must be pulled
// in explicitly, and Q_INIT_RESOURCE cannot be used inside a namespace.
static void initArtworkResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(calorvue);
        return true;
    }();
    Q_UNUSED(done);
}

namespace calorvue {

namespace {
QPixmap load(const char *name)
{
    initArtworkResources();
    return QPixmap(QStringLiteral(":/calorvue/") + QLatin1String(name));
}
} // namespace

QPixmap programIcon()
{
    return load("icon32.png");
}
QPixmap programIcon64()
{
    return load("icon64.png");
}
QPixmap aboutPicture()
{
    return load("about32.png");
}
// The banner carries the maker's tagline, drawn in each language.
QPixmap bannerPicture()
{
    return load(readersLocale().language() == QLocale::English ? "banner_en.png" : "banner.png");
}
QPixmap logoPicture()
{
    return load("logo.png");
}
QPixmap okTickPicture()
{
    return load("oktick.png");
}

} // namespace calorvue
