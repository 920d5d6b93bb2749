#include "analysis/RecipeStatus.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace calorvue::analysis {

namespace {

QLocale italian()
{
    QLocale loc(QLocale::Italian, QLocale::Italy);
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}

QString number(double value, int decimals)
{
    return italian().toString(value + 0.0, 'f', decimals);
}

QString degrees(double value, int decimals)
{
    return number(value, decimals) + QStringLiteral(" °C");
}

// A limit as the operator typed it, with at least one decimal ("2,0", "0,25").
QString limitText(double limit)
{
    const QString shortest = fieldText(limit, italian());
    return shortest.contains(QLatin1Char(',')) ? shortest : number(limit, 1);
}

// A failing figure with one decimal, or more when one would read the same as
// the limit it exceeds ("0,52 °C > 0,5 °C", never "0,5 °C > 0,5 °C").
QString failingValueText(double value, const QString &limit)
{
    QString text;
    for (int decimals = 1; decimals <= 6; ++decimals) {
        text = number(value, decimals);
        if (text != limit)
            break;
    }
    return text;
}

QString failText(const Check &check)
{
    const QString figure =
        check.name == QLatin1String("range") ? QStringLiteral("escursione") : QStringLiteral("3σ");
    const QString limit = limitText(check.limit);
    return QStringLiteral("FAIL: %1 %2 °C > %3 °C")
        .arg(figure, failingValueText(check.value.value_or(0), limit), limit);
}

QString summaryText(const AnalysisResult &r)
{
    const WindowInfo &w = r.window;
    const UniformitySummary &u = r.uniformity;
    if (!w.fromS || !u.mean)
        return {};
    QStringList parts;
    const QString what = w.source == WindowInfo::Source::Recipe ? QStringLiteral("Finestra stabile")
                                                                : QStringLiteral("Intera sessione");
    parts << QStringLiteral("%1 %2–%3 (letture: %4)")
                 .arg(what, minutesSeconds(*w.fromS), minutesSeconds(w.toS.value_or(*w.fromS)))
                 .arg(w.rows);
    parts << QStringLiteral("media %1").arg(degrees(*u.mean, 2));
    if (u.rangeMax && u.rangeMean)
        parts << QStringLiteral("escursione max %1 (media %2)")
                     .arg(degrees(*u.rangeMax, 1), degrees(*u.rangeMean, 2));
    if (u.sigmaMax)
        parts << QStringLiteral("σ max %1").arg(degrees(*u.sigmaMax, 2));
    if (u.threeSigmaMax)
        parts << QStringLiteral("3σ max %1").arg(degrees(*u.threeSigmaMax, 2));
    if (u.nonuniformityPctMax)
        parts << QStringLiteral("±% max %1 %").arg(number(*u.nonuniformityPctMax, 2));
    if (u.hottestTc && u.coldestTc)
        parts << QStringLiteral("TC più caldo %1, più freddo %2").arg(*u.hottestTc).arg(*u.coldestTc);
    return parts.join(QStringLiteral("; "));
}

// The limits judged: PASS, or FAIL with the first check that failed.
RecipeStatus judged(const AnalysisResult &r)
{
    RecipeStatus s;
    s.summary = summaryText(r);
    for (const Check &check : r.verdict.checks) {
        if (check.name != QLatin1String("stable") && !check.pass) {
            s.state = RecipeState::Fail;
            s.text = failText(check);
            return s;
        }
    }
    s.state = RecipeState::Pass;
    s.text = QStringLiteral("PASS");
    return s;
}

} // namespace

QString minutesSeconds(double seconds)
{
    // Capped far beyond any session so that the conversion stays defined.
    const double capped = std::min(seconds, 1e12);
    const qint64 whole = capped > 0 ? qint64(std::floor(capped + kTolerance)) : 0;
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

RecipeStatus recipeStatus(const RecipeSettings &settings, const AnalysisResult &result, bool inBandNow)
{
    if (!settings.hasRecipe()) {
        // Limits alone: the whole session so far is the window.
        if (!settings.hasLimits() || !result.uniformity.mean)
            return {};
        return judged(result);
    }
    const OptDouble stableFrom = result.transient ? result.transient->stableFromS : std::nullopt;
    if (!inBandNow)
        return {RecipeState::Heating, QStringLiteral("RISCALDAMENTO"), {}};
    if (!stableFrom)
        return {RecipeState::InBand, QStringLiteral("IN BANDA"), {}};
    if (settings.hasLimits())
        return judged(result);
    const double since = result.durationS.value_or(*stableFrom) - *stableFrom;
    return {RecipeState::Stable, QStringLiteral("STABILE da %1").arg(minutesSeconds(since)),
            summaryText(result)};
}

RecipeMonitor::RecipeMonitor(const RecipeSettings &settings)
    : m_settings(settingsProblem(settings).isEmpty() ? settings : RecipeSettings{}),
      m_analysis(m_settings.options())
{
}

void RecipeMonitor::feed(const AnalysisRow &row, RowFigures *figures)
{
    const RowFigures f = m_analysis.add(row);
    // A pass without values neither ends nor starts the streak.
    if (f.hasFigures() && m_settings.hasRecipe()) {
        const Recipe recipe = *m_analysis.options().recipe;
        m_inBand = recipe.inBand(f.min) && recipe.inBand(f.max);
    }
    if (figures)
        *figures = f;
}

RowFigures RecipeMonitor::add(const AnalysisRow &row)
{
    m_rows.push_back(row);
    RowFigures f;
    feed(row, &f);
    m_status = recipeStatus(m_settings, m_analysis.result(), m_inBand);
    return f;
}

void RecipeMonitor::setSettings(const RecipeSettings &settings)
{
    m_settings = settingsProblem(settings).isEmpty() ? settings : RecipeSettings{};
    m_analysis = UniformityAnalysis(m_settings.options());
    m_inBand = false;
    for (const AnalysisRow &row : m_rows)
        feed(row, nullptr);
    m_status = m_rows.empty() ? RecipeStatus{} : recipeStatus(m_settings, m_analysis.result(), m_inBand);
}

void RecipeMonitor::restart()
{
    m_rows.clear();
    m_analysis = UniformityAnalysis(m_settings.options());
    m_inBand = false;
    m_status = {};
}

} // namespace calorvue::analysis
