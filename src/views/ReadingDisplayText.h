#pragma once
#include "core/Records.h"

#include <QString>

namespace calorvue {

// A channel text as a number: "." as decimal point, optional leading sign;
// anything else ("OFF", an error code) counts as 0.
double readingNumber(const QString &text);

// The reading as the map and the single view show it: one sign ("+" for zero
// or more), at least one integer digit, one decimal: "+0023.4" -> "+23.4".
// A text that is not a number (an error code) is shown as it is.
QString displayForm(const QString &text);

// Map label caption: channel in two digits, ":", display form ("03:+23.4",
// "03:COMMERR1").
QString mapCaption(int channel, const QString &text);

// The single view's two captions: sign and digits ("+", "23.4"); an error code
// goes whole into the digits with no sign.
struct SingleViewTexts
{
    QString sign;
    QString digits;
};
SingleViewTexts singleViewTexts(const QString &text);

} // namespace calorvue
