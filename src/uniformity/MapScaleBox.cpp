/*
 * A scale box that accepts an empty text or a number within kMapScaleMin to kMapScaleMax. One
 * parser, readScaleText, serves both value() and refusal(), so the two always agree on a text. Any
 * refusal message then keeps the focus in the box through RefusingBox.
 */
#include "uniformity/MapScaleBox.h"

#include "analysis/RecipeSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace calorvue {

namespace {

struct Reading
{
    std::optional<double> value;
    QString problem;
};

// An empty or blank text yields neither value nor problem, so it is accepted as no scale.
Reading readScaleText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QLocale strict;
    // Digit group separators are refused in the default locale, so "1.372" cannot pass as a
    // grouped thousand where the dot groups.
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = strict.toDouble(trimmed, &ok);
    // Infinities and NaN count as not a number.
    if (!ok || !std::isfinite(v))
        return {std::nullopt,
                QCoreApplication::translate("MapScaleBox", "«%1» non è un numero: scrivere per esempio %2.")
                    .arg(trimmed, analysis::fieldText(150.5))};
    if (v < kMapScaleMin || v > kMapScaleMax)
        return {std::nullopt, QCoreApplication::translate("MapScaleBox", "La scala va da -270 a 1372 °C.")};
    // Adding 0.0 turns a typed -0 into +0.
    return {v + 0.0, {}};
}

} // namespace

MapScaleBox::MapScaleBox(QWidget *parent) : RefusingBox(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The text is parsed again on every call.
std::optional<double> MapScaleBox::value() const
{
    return readScaleText(text()).value;
}

void MapScaleBox::setValue(double value)
{
    setText(analysis::fieldText(value));
}

QString MapScaleBox::refusal() const
{
    return readScaleText(text()).problem;
}

} // namespace calorvue
