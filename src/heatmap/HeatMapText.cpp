#include "heatmap/HeatMapText.h"

#include "heatmap/HeatMapScene.h"

#include <QLocale>
#include <cmath>

namespace calorvue {

QString heatMapNumber(double celsius)
{
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    // -0,0 would read as a different value from 0,0.
    const double shown = std::abs(celsius) < 0.05 ? 0.0 : celsius;
    return italian.toString(shown, 'f', 1);
}

QString heatMapNumber(double celsius, const HeatMapNumbers &numbers)
{
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    const double half = 0.5 * std::pow(10.0, -numbers.decimals);
    const double shown = std::abs(celsius) < half ? 0.0 : celsius;
    const QString text = italian.toString(shown, 'f', numbers.decimals);
    return numbers.signedValues && shown > 0 ? QLatin1Char('+') + text : text;
}

QString noConfigurationReason()
{
    return QStringLiteral("Nessuna configurazione: senza le posizioni delle termocoppie "
                          "la mappa termica non si pu\u00F2 disegnare.");
}

QString noPassReason()
{
    return QStringLiteral("In attesa della prima lettura.");
}

QString tooFewChannelsReason(int valid)
{
    return QStringLiteral("Servono almeno 3 termocoppie valide sulla mappa (ora %1): "
                          "la mappa termica non si pu\u00F2 disegnare.")
        .arg(valid);
}

QString collinearReason()
{
    return QStringLiteral("Le termocoppie valide sono tutte allineate: "
                          "la mappa termica non si pu\u00F2 disegnare.");
}

QString heatMapAccessibleName()
{
    return QStringLiteral("Mappa termica del wafer");
}

QString hottestNote(const HeatMapScene &scene)
{
    return QStringLiteral("pi\u00F9 caldo: TC %1, %2 \u00B0C")
        .arg(scene.hottest)
        .arg(heatMapNumber(scene.hottestValue, scene.numbers));
}

QString coldestNote(const HeatMapScene &scene)
{
    return QStringLiteral("pi\u00F9 freddo: TC %1, %2 \u00B0C")
        .arg(scene.coldest)
        .arg(heatMapNumber(scene.coldestValue, scene.numbers));
}

QString shortExtremeNote(int channel, double value, const HeatMapNumbers &numbers)
{
    return QStringLiteral("TC %1: %2 \u00B0C").arg(channel).arg(heatMapNumber(value, numbers));
}

QString markerCaption(int channel, double value)
{
    return markerCaption(channel, value, HeatMapNumbers{});
}

QString markerCaption(int channel, double value, const HeatMapNumbers &numbers)
{
    return QStringLiteral("%1: %2").arg(channel).arg(heatMapNumber(value, numbers));
}

QString heatMapAccessibleDescription(const HeatMapScene &scene)
{
    if (!scene.drawable)
        return scene.reason;
    const QString scale =
        scene.automaticScale ? QStringLiteral("Scala automatica") : QStringLiteral("Scala fissa");
    return QStringLiteral("%1 da %2 a %3 \u00B0C. Pi\u00F9 caldo: TC %4, %5 \u00B0C. Pi\u00F9 freddo: TC %6, "
                          "%7 \u00B0C. "
                          "%8 termocoppie valide.")
        .arg(scale, heatMapNumber(scene.low, scene.numbers), heatMapNumber(scene.high, scene.numbers))
        .arg(scene.hottest)
        .arg(heatMapNumber(scene.hottestValue, scene.numbers))
        .arg(scene.coldest)
        .arg(heatMapNumber(scene.coldestValue, scene.numbers))
        .arg(scene.markers.size());
}

} // namespace calorvue
