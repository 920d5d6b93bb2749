#pragma once
#include "analysis/AnalysisOptions.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace calorvue::analysis {

// The qualification recipe as the operator types it: every figure optional.
// Setpoint and band go together (a band means nothing without its centre); the
// hold time needs both; the two limits stand on their own.
struct RecipeSettings
{
    std::optional<double> setpoint;  // °C
    std::optional<double> band;      // ± °C around the setpoint
    std::optional<double> hold;      // seconds the wafer must stay in band
    std::optional<double> maxRange;  // escursione limit, °C
    std::optional<double> max3Sigma; // 3σ limit, °C

    bool isEmpty() const { return !setpoint && !band && !hold && !maxRange && !max3Sigma; }
    bool hasRecipe() const { return setpoint && band; }
    bool hasLimits() const { return maxRange || max3Sigma; }
    // What the analysis checks; only meaningful for settings without a problem.
    AnalysisOptions options() const;
    bool operator==(const RecipeSettings &) const = default;
};

enum class RecipeField { Setpoint, Band, Hold, MaxRange, Max3Sigma };
inline constexpr RecipeField kRecipeFields[] = {RecipeField::Setpoint, RecipeField::Band, RecipeField::Hold,
                                                RecipeField::MaxRange, RecipeField::Max3Sigma};

// The setpoint's range: the widest thermocouple range the instrument reads.
inline constexpr double kSetpointMin = -270;
inline constexpr double kSetpointMax = 1372;

std::optional<double> &fieldOf(RecipeSettings &settings, RecipeField field);
std::optional<double> fieldOf(const RecipeSettings &settings, RecipeField field);

// Why a value cannot stand in its field (Italian, for the operator), or an
// empty text when it can: band and limits > 0, setpoint in -270..1372,
// hold >= 0, and always a finite number.
QString valueProblem(RecipeField field, double value);

// Why the settings cannot be used together, or an empty text: each value's own
// problem first, then a band without setpoint, a setpoint without band, a hold
// time without both. *where (when given) names the field to correct.
QString settingsProblem(const RecipeSettings &settings, RecipeField *where = nullptr);

// One box's text read in the given regional number format (the program is
// made for the Italian one: "150,5"). Blank means "not given". Thousands
// marks are refused, so "1.500" is never read as 1500 when 1,5 was meant;
// letters, "inf" and "nan" are refused too.
struct FieldText
{
    bool ok = false;
    std::optional<double> value; // none: left blank
    QString problem;             // set when !ok
};
FieldText readFieldText(RecipeField field, const QString &text, const QLocale &locale = QLocale());

// A value written back into its box: the fewest digits that read back the same.
QString fieldText(double value, const QLocale &locale = QLocale());

} // namespace calorvue::analysis
