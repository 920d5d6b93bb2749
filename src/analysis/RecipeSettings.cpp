/*
 * Checks and converts the operator's recipe figures. valueProblem checks a single figure.
 * settingsProblem checks each figure that is set, in kRecipeFields order, and then the pairing
 * rules. options turns valid settings into analysis options. fieldOf maps a field to its member,
 * so the file code and the checks can walk the fields in a loop. readFieldText and fieldText
 * convert between a box's text and a value in a given locale.
 */
#include "analysis/RecipeSettings.h"

#include <QCoreApplication>
#include <cmath>

namespace calorvue::analysis {

AnalysisOptions RecipeSettings::options() const
{
    AnalysisOptions o;
    // A recipe without a hold time requires zero seconds in band. The two limits are copied
    // whether or not there is a recipe.
    if (hasRecipe())
        o.recipe = Recipe{*setpoint, *band, hold.value_or(0)};
    o.maxRange = maxRange;
    o.max3Sigma = max3Sigma;
    return o;
}

std::optional<double> &fieldOf(RecipeSettings &settings, RecipeField field)
{
    // Max3Sigma breaks out to the return after the switch, which also covers any value outside the
    // enum, so every path returns a member.
    switch (field) {
    case RecipeField::Setpoint:
        return settings.setpoint;
    case RecipeField::Band:
        return settings.band;
    case RecipeField::Hold:
        return settings.hold;
    case RecipeField::MaxRange:
        return settings.maxRange;
    case RecipeField::Max3Sigma:
        break;
    }
    return settings.max3Sigma;
}

std::optional<double> fieldOf(const RecipeSettings &settings, RecipeField field)
{
    // The cast only reuses the mutable overload's switch; the value is returned by copy and
    // nothing is written.
    return fieldOf(const_cast<RecipeSettings &>(settings), field);
}

QString valueProblem(RecipeField field, double value)
{
    // This check must come first: NaN fails every comparison below, so the range checks alone
    // would let it through.
    if (!std::isfinite(value))
        return QCoreApplication::translate("RecipeSettings", "Scrivere un numero.");
    switch (field) {
    case RecipeField::Setpoint:
        // The bounds are inclusive: -270 and 1372 are accepted.
        if (value < kSetpointMin || value > kSetpointMax)
            return QCoreApplication::translate("RecipeSettings",
                                               "Il setpoint deve essere tra -270 e 1372 °C.");
        break;
    case RecipeField::Band:
        // A band of exactly 0 is refused, while a hold of exactly 0 is allowed.
        if (value <= 0)
            return QCoreApplication::translate("RecipeSettings", "La banda deve essere maggiore di 0 °C.");
        break;
    case RecipeField::Hold:
        if (value < 0)
            return QCoreApplication::translate("RecipeSettings",
                                               "Il tempo di mantenimento non può essere negativo.");
        break;
    case RecipeField::MaxRange:
        if (value <= 0)
            return QCoreApplication::translate("RecipeSettings",
                                               "L'escursione massima deve essere maggiore di 0 °C.");
        break;
    case RecipeField::Max3Sigma:
        if (value <= 0)
            return QCoreApplication::translate("RecipeSettings",
                                               "Il 3σ massimo deve essere maggiore di 0 °C.");
        break;
    }
    return {};
}

QString settingsProblem(const RecipeSettings &settings, RecipeField *where)
{
    const auto at = [where](RecipeField field, const QString &problem) {
        if (where)
            *where = field;
        return problem;
    };
    // The first problem in field order is the one reported. For example, a band of -1 with no
    // setpoint reports the band's value, not the missing setpoint.
    for (RecipeField field : kRecipeFields) {
        if (const auto v = fieldOf(settings, field)) {
            const QString problem = valueProblem(field, *v);
            if (!problem.isEmpty())
                return at(field, problem);
        }
    }
    if (settings.band && !settings.setpoint)
        return at(RecipeField::Setpoint,
                  QCoreApplication::translate(
                      "RecipeSettings", "La banda vale solo con un setpoint: scrivere anche il setpoint."));
    if (settings.setpoint && !settings.band)
        return at(RecipeField::Band,
                  QCoreApplication::translate(
                      "RecipeSettings", "Il setpoint vale solo con una banda: scrivere anche la banda."));
    // A hold time alone is reported at the setpoint, the first field to fill in.
    if (settings.hold && !settings.hasRecipe())
        return at(RecipeField::Setpoint,
                  QCoreApplication::translate(
                      "RecipeSettings",
                      "Il tempo di mantenimento vale solo con setpoint e banda: scriverli entrambi."));
    return {};
}

namespace {

// Values for the hint in the "not a number" message; the band and both limits share 1.5.
double exampleValue(RecipeField field)
{
    switch (field) {
    case RecipeField::Setpoint:
        return 150.5;
    case RecipeField::Hold:
        return 60;
    default:
        return 1.5;
    }
}

} // namespace

FieldText readFieldText(RecipeField field, const QString &text, const QLocale &locale)
{
    FieldText out;
    const QString trimmed = text.trimmed();
    // A blank or all-space box is valid and leaves value unset, which means "not given".
    if (trimmed.isEmpty()) {
        out.ok = true;
        return out;
    }
    QLocale strict = locale;
    // With group separators refused, "1.500" in the Italian locale fails to read instead of
    // becoming 1500.
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = strict.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(v)) {
        out.problem =
            QCoreApplication::translate("RecipeSettings", "«%1» non è un numero: scrivere per esempio %2.")
                .arg(trimmed, fieldText(exampleValue(field), locale));
        return out;
    }
    // value is set only when the number is also acceptable for its field; otherwise problem
    // explains why.
    out.problem = valueProblem(field, v);
    out.ok = out.problem.isEmpty();
    if (out.ok)
        out.value = v + 0.0; // adding zero turns -0 into 0
    return out;
}

QString fieldText(double value, const QLocale &locale)
{
    QLocale loc = locale;
    // Group separators are left out, so the text reads back under readFieldText's strict parsing.
    // The shortest form turns 150.5 into "150,5" in the Italian locale.
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(value + 0.0, 'f', QLocale::FloatingPointShortest);
}

} // namespace calorvue::analysis
