#pragma once
#include "core/ProgramFolder.h"

#include <QList>
#include <QSize>

namespace calorvue {

// The display size of the whole window and its dialogs, in percent: the
// layout stays the one the operators know and everything grows as one
// (Qt's scale factor). Kept in calorvue.ini, group "display", key
// "scalePercent"; applied when the program starts.
inline constexpr int kDisplayScales[] = {100, 125, 150, 175, 200};
inline constexpr int kDefaultDisplayScale = 100;

// The saved size; 100 when none is saved or what is saved is not one of the
// sizes offered.
int readDisplayScale(const ProgramFolder &folder);
// False (and the reason in *error) when calorvue.ini could not be written.
bool writeDisplayScale(const ProgramFolder &folder, int percent, QString *error = nullptr);

// The sizes whose window fits the screen's work area: window and workArea as
// the program sees them now, running at currentFactor (1 at 100 %). 100 % is
// always offered.
QList<int> fittingDisplayScales(const QSize &window, const QSize &workArea, double currentFactor);

// The scale factor as Qt reads it from QT_SCALE_FACTOR ("1.25").
QByteArray displayScaleFactorText(int percent);

} // namespace calorvue
