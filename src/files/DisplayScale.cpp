/*
 * Stores the window's display scale, in percent, in the program's ini file and reads it back,
 * replacing anything that is not one of kDisplayScales with kDefaultDisplayScale. It also lists
 * which of those scales fit the screen's work area, and formats a scale as Qt's factor text.
 */
#include "files/DisplayScale.h"

#include "files/ProgramIni.h"

#include <QCoreApplication>
#include <algorithm>

namespace calorvue {

namespace {

const QString kKey = QStringLiteral("display/scalePercent");

bool offered(int percent)
{
    return std::find(std::begin(kDisplayScales), std::end(kDisplayScales), percent) !=
           std::end(kDisplayScales);
}

} // namespace

int readDisplayScale(const ProgramFolder &folder)
{
    bool ok = false;
    const int percent = openProgramIni(folder)->value(kKey).toInt(&ok);
    // toInt fails on a missing or non-numeric value, and a number not offered also falls back. For
    // example, a saved 130 reads as 100.
    return ok && offered(percent) ? percent : kDefaultDisplayScale;
}

bool writeDisplayScale(const ProgramFolder &folder, int percent, QString *error)
{
    auto ini = openProgramIni(folder);
    // Writing filters the same way, so the file never holds a size that readDisplayScale would
    // reject.
    ini->setValue(kKey, offered(percent) ? percent : kDefaultDisplayScale);
    ini->sync();
    if (ini->status() == QSettings::NoError)
        return true;
    if (error)
        *error = QCoreApplication::translate("DisplayScale", "impossibile scrivere %1")
                     .arg(programIniPath(folder));
    return false;
}

QList<int> fittingDisplayScales(const QSize &window, const QSize &workArea, double currentFactor)
{
    // Both in the screen's own pixels: the window at 100 % and the work area.
    const double factor = currentFactor > 0 ? currentFactor : 1.0;
    // Example: the program runs at 125 % with a work area of 1280x800, which is 1600x1000 in
    // screen pixels. A 1000x700 window fits at 125 % (1250x875) but not at 150 % (1050 exceeds
    // 1000). The 0.5 absorbs rounding of the sizes.
    const double areaWidth = workArea.width() * factor, areaHeight = workArea.height() * factor;
    QList<int> sizes;
    for (int percent : kDisplayScales) {
        const double scale = percent / 100.0;
        if (percent == kDefaultDisplayScale ||
            (window.width() * scale <= areaWidth + 0.5 && window.height() * scale <= areaHeight + 0.5))
            sizes << percent;
    }
    return sizes;
}

QByteArray displayScaleFactorText(int percent)
{
    // Six significant digits give the shortest text: 125 gives "1.25" and 100 gives "1".
    return QByteArray::number(percent / 100.0, 'g', 6);
}

} // namespace calorvue
