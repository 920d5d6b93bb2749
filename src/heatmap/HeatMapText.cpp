/*
 * Turns a scene and its number settings into the text the operator reads: temperatures in the
 * readers' locale without grouping, the translatable reasons a map cannot be drawn, the hottest
 * and coldest notes, marker captions, and a description for assistive technology. Sentences go
 * through QCoreApplication::translate under the "HeatMapText" context, so their translations key
 * on the Italian source text. heatMapAccessibleDescription puts the alarm sentence, when there is
 * one, before the picture description, and the picture description falls back to the scene's
 * reason when the scene is not drawable.
 */
#include "heatmap/HeatMapText.h"

#include "core/Language.h"

#include "heatmap/HeatMapScene.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace calorvue {

QString heatMapNumber(double celsius)
{
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    // -0,0 would read as a different value from 0,0.
    const double shown = std::abs(celsius) < 0.05 ? 0.0 : celsius;
    return readers.toString(shown, 'f', 1);
}

QString heatMapNumber(double celsius, const HeatMapNumbers &numbers)
{
    QLocale readers = readersLocale();
    readers.setNumberOptions(QLocale::OmitGroupSeparator);
    // Half a unit of the last decimal shown. With 2 decimals that is 0.005, so -0.004 becomes 0.0
    // and prints as zero rather than as a negative zero.
    const double half = 0.5 * std::pow(10.0, -numbers.decimals);
    const double shown = std::abs(celsius) < half ? 0.0 : celsius;
    const QString text = readers.toString(shown, 'f', numbers.decimals);
    // The "+" is tested on the value after the snap to zero. So 0.003 with two signed decimals
    // reads "0,00" without a sign, and 0.06 reads "+0,06".
    return numbers.signedValues && shown > 0 ? QLatin1Char('+') + text : text;
}

QString noConfigurationReason()
{
    return QCoreApplication::translate("HeatMapText",
                                       "Nessuna configurazione: senza le posizioni delle termocoppie "
                                       "la mappa termica non si pu\u00F2 disegnare.");
}

QString noPassReason()
{
    return QCoreApplication::translate("HeatMapText", "In attesa della prima lettura.");
}

QString tooFewChannelsReason(int valid)
{
    return QCoreApplication::translate("HeatMapText",
                                       "Servono almeno 3 termocoppie valide sulla mappa (ora %1): "
                                       "la mappa termica non si pu\u00F2 disegnare.")
        .arg(valid);
}

QString collinearReason()
{
    return QCoreApplication::translate("HeatMapText", "Le termocoppie valide sono tutte allineate: "
                                                      "la mappa termica non si pu\u00F2 disegnare.");
}

QString heatMapAccessibleName()
{
    return QCoreApplication::translate("HeatMapText", "Mappa termica del wafer");
}

QString hottestNote(const HeatMapScene &scene)
{
    return QCoreApplication::translate("HeatMapText", "pi\u00F9 caldo: TC %1, %2 °C")
        .arg(scene.hottest)
        .arg(heatMapNumber(scene.hottestValue, scene.numbers));
}

QString coldestNote(const HeatMapScene &scene)
{
    return QCoreApplication::translate("HeatMapText", "pi\u00F9 freddo: TC %1, %2 °C")
        .arg(scene.coldest)
        .arg(heatMapNumber(scene.coldestValue, scene.numbers));
}

QString shortExtremeNote(int channel, double value, const HeatMapNumbers &numbers)
{
    // Not passed through translate, because the short form has no words in it, only the channel,
    // the value and the unit.
    return QStringLiteral("TC %1: %2 \u00B0C").arg(channel).arg(heatMapNumber(value, numbers));
}

QString markerCaption(int channel, double value)
{
    // Default HeatMapNumbers: one decimal and no sign, the same as the one-argument heatMapNumber.
    return markerCaption(channel, value, HeatMapNumbers{});
}

QString markerCaption(int channel, double value, const HeatMapNumbers &numbers)
{
    return QStringLiteral("%1: %2").arg(channel).arg(heatMapNumber(value, numbers));
}

QString heatMapAlarmText(const HeatMapScene &scene)
{
    QStringList channels;
    // Channels are listed in ascending order. Waiting channels appear plainly and Acknowledged
    // ones get a translated suffix; a channel in any other state is left out.
    for (int c = 1; c <= kChannelCount; ++c) {
        if (scene.alarms[c] == ChannelAlarm::Waiting)
            channels << QStringLiteral("TC %1").arg(c);
        else if (scene.alarms[c] == ChannelAlarm::Acknowledged)
            channels << QCoreApplication::translate("HeatMapText", "TC %1 (tacitato)").arg(c);
    }
    // No channel in alarm gives an empty string, which heatMapAccessibleDescription takes as "no
    // prefix".
    if (channels.isEmpty())
        return {};
    return QCoreApplication::translate("HeatMapText", "In allarme: %1.")
        .arg(channels.join(QStringLiteral(", ")));
}

namespace {
QString pictureDescription(const HeatMapScene &scene)
{
    // A scene that cannot be drawn is described by its reason sentence alone.
    if (!scene.drawable)
        return scene.reason;
    const QString scale = scene.automaticScale
                              ? QCoreApplication::translate("HeatMapText", "Scala automatica")
                              : QCoreApplication::translate("HeatMapText", "Scala fissa");
    // The three-argument arg fills %1 to %3 at once, and each chained arg then fills the lowest
    // placeholder still open. The last count is of markers, that is valid channels, not nodes, so
    // two channels on one place count twice.
    return QCoreApplication::translate(
               "HeatMapText", "%1 da %2 a %3 °C. Pi\u00F9 caldo: TC %4, %5 °C. Pi\u00F9 freddo: TC %6, "
                              "%7 °C. "
                              "%8 termocoppie valide.")
        .arg(scale, heatMapNumber(scene.low, scene.numbers), heatMapNumber(scene.high, scene.numbers))
        .arg(scene.hottest)
        .arg(heatMapNumber(scene.hottestValue, scene.numbers))
        .arg(scene.coldest)
        .arg(heatMapNumber(scene.coldestValue, scene.numbers))
        .arg(scene.markers.size());
}
} // namespace

QString heatMapAccessibleDescription(const HeatMapScene &scene)
{
    const QString alarms = heatMapAlarmText(scene);
    const QString picture = pictureDescription(scene);
    // Alarms come first, so a screen reader announces them before the scale and the extremes.
    return alarms.isEmpty() ? picture : alarms + QLatin1Char(' ') + picture;
}

} // namespace calorvue
