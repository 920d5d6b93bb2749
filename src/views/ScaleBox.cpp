/*
 * Reads the box's text as a number in the default QLocale. Writes numbers back in plain form.
 * Supplies the refusal text that RefusingBox uses while the text is not a finite number.
 */
#include "views/ScaleBox.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace calorvue {

ScaleBox::ScaleBox(QWidget *parent) : RefusingBox(parent) {}

bool ScaleBox::holdsNumber() const
{
    bool ok = false;
    // Surrounding spaces are ignored. A parse that succeeds but gives a non-finite value still
    // counts as no number.
    const double v = QLocale().toDouble(text().trimmed(), &ok);
    return ok && std::isfinite(v);
}

double ScaleBox::number() const
{
    return holdsNumber() ? QLocale().toDouble(text().trimmed()) : 0.0;
}

QString ScaleBox::plainNumberText(double value)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    // Adding zero turns -0 into 0.
    return loc.toString(value + 0.0, 'f', QLocale::FloatingPointShortest);
}

QString ScaleBox::refusal() const
{
    // An empty string means the text is accepted.
    return holdsNumber() ? QString() : QCoreApplication::translate("ScaleBox", "Non \u00E8 un numero");
}

} // namespace calorvue
