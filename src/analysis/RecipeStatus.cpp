/*
 * Turns the running analysis and the band picture into the operator's recipe status: a state, a
 * headline and a full text. RecipeMonitor keeps every row and feeds each one to
 * UniformityAnalysis. It also updates the band picture: each channel's side of the band, the
 * direction of approach, and the start of the current all-in-band streak. recipeStatus then picks
 * the phase: out of band, in band and counting toward the hold time, stable, or judged against the
 * limits. Changing the settings replays all kept rows into a fresh analysis, and restart drops
 * them. The helpers in the anonymous namespace format numbers in the readers' locale and build
 * clock texts.
 */
#include "analysis/RecipeStatus.h"

#include "core/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace calorvue::analysis {

namespace {

QLocale readers()
{
    QLocale loc = readersLocale();
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}

QString number(double value, int decimals)
{
    return readers().toString(value + 0.0, 'f', decimals);
}

// The unit stays with its number: a no-break space, so a wrapped line never
// leaves "°C" alone.
const QString kDegrees = QStringLiteral("\u00A0°C");

QString degrees(double value, int decimals)
{
    return number(value, decimals) + kDegrees;
}

// A limit as the operator typed it, with at least one decimal ("2,0", "0,25";
// "2.0" in English).
QString limitText(double limit)
{
    const QString shortest = fieldText(limit, readers());
    // A limit of 2 has the shortest form "2", which has no decimal mark, so it is shown as "2,0";
    // 0.25 keeps "0,25".
    return shortest.contains(readers().decimalPoint()) ? shortest : number(limit, 1);
}

// A failing figure with one decimal, or more when one would read the same as
// the limit it exceeds ("0,52 °C > 0,5 °C", never "0,5 °C > 0,5 °C").
QString failingValueText(double value, const QString &limit)
{
    QString text;
    // For example, 0.52 against the limit "0,5": one decimal gives "0,5", which equals the limit,
    // so two decimals give "0,52". After six decimals the last text is returned even if it still
    // matches.
    for (int decimals = 1; decimals <= 6; ++decimals) {
        text = number(value, decimals);
        if (text != limit)
            break;
    }
    return text;
}

// The verdict in the report's words. The figure is the window's maximum,
// named as such: the live figures beside the banner are the last pass's.
// Functions, not constants: the translation is installed after static start-up.
QString conformingText()
{
    return QCoreApplication::translate("RecipeStatus", "CONFORME");
}
QString notConformingText()
{
    return QCoreApplication::translate("RecipeStatus", "NON CONFORME");
}

QString failDetail(const Check &check)
{
    // Any check not named "range" is labelled as the window 3σ; judged passes only checks other
    // than "stable".
    const QString figure = check.name == QLatin1String("range")
                               ? QCoreApplication::translate("RecipeStatus", "escursione finestra")
                               : QCoreApplication::translate("RecipeStatus", "3σ finestra");
    const QString limit = limitText(check.limit);
    // Multi-argument arg fills %1 to %4 in order, so the unit follows both numbers, e.g.
    // "escursione finestra 2,3 °C > 2,0 °C".
    return QStringLiteral("%1 %2%4 > %3%4")
        .arg(figure, failingValueText(check.value.value_or(0), limit), limit, kDegrees);
}

QString summaryText(const AnalysisResult &r)
{
    const WindowInfo &w = r.window;
    const UniformitySummary &u = r.uniformity;
    // With no first-row time or no mean, there is nothing to summarise and the text is empty.
    if (!w.fromS || !u.mean)
        return {};
    QStringList parts;
    // Only a window taken from the recipe is called the stable window; every other source uses the
    // whole-session wording.
    const QString what = w.source == WindowInfo::Source::Recipe
                             ? QCoreApplication::translate("RecipeStatus", "Finestra stabile")
                             : QCoreApplication::translate("RecipeStatus", "Intera sessione");
    parts << QCoreApplication::translate("RecipeStatus", "%1 %2–%3 (letture: %4)")
                 .arg(what, minutesSeconds(*w.fromS), minutesSeconds(w.toS.value_or(*w.fromS)))
                 .arg(w.rows);
    parts << QCoreApplication::translate("RecipeStatus", "media %1").arg(degrees(*u.mean, 2));
    if (u.rangeMax && u.rangeMean)
        parts << QCoreApplication::translate("RecipeStatus", "escursione max %1 (media %2)")
                     .arg(degrees(*u.rangeMax, 1), degrees(*u.rangeMean, 2));
    if (u.sigmaMax)
        parts << QCoreApplication::translate("RecipeStatus", "σ max %1").arg(degrees(*u.sigmaMax, 2));
    if (u.threeSigmaMax)
        parts << QCoreApplication::translate("RecipeStatus", "3σ max %1").arg(degrees(*u.threeSigmaMax, 2));
    if (u.nonuniformityPctMax)
        parts << QCoreApplication::translate("RecipeStatus", "±% max %1 %")
                     .arg(number(*u.nonuniformityPctMax, 2));
    if (u.hottestTc && u.coldestTc)
        parts << QCoreApplication::translate("RecipeStatus", "TC più caldo %1, più freddo %2")
                     .arg(*u.hottestTc)
                     .arg(*u.coldestTc);
    return parts.join(QStringLiteral("; "));
}

// The limits judged: PASS, or FAIL with the first check that failed.
RecipeStatus judged(const AnalysisResult &r)
{
    RecipeStatus s;
    s.summary = summaryText(r);
    // The first failing limit check, in the verdict's order, decides. The "stable" check is left
    // out because recipeStatus already reports that phase.
    for (const Check &check : r.verdict.checks) {
        if (check.name != QLatin1String("stable") && !check.pass) {
            s.state = RecipeState::Fail;
            s.headline = notConformingText();
            s.text = notConformingText() + QStringLiteral(": ") + failDetail(check);
            return s;
        }
    }
    // When no limit check fails, including when there are none, the result is CONFORME.
    s.state = RecipeState::Pass;
    s.text = s.headline = conformingText();
    return s;
}

RecipeStatus stated(RecipeState state, const QString &headline, const QString &detail = {},
                    const QString &separator = QStringLiteral(" "))
{
    RecipeStatus s;
    s.state = state;
    s.headline = headline;
    // Without a detail, the text is the headline alone; detail() later takes the headline and
    // separator back off.
    s.text = detail.isEmpty() ? headline : headline + separator + detail;
    return s;
}

// The pass not all in band: the phase before the band, past it, or the
// channels out named.
constexpr int kChannelsOutListedOneByOne = 6;
RecipeStatus outOfBand(const BandPicture &band)
{
    QStringList out, outAbove, outBelow;
    bool below = false, above = false, in = false;
    for (int ch = 1; ch <= kChannelCount; ++ch) {
        const BandSide side = band.sides[ch];
        below = below || side == BandSide::Below;
        above = above || side == BandSide::Above;
        in = in || side == BandSide::In;
        if (side == BandSide::Below || side == BandSide::Above) {
            // Channel numbers are two digits wide, so channel 5 is shown as "05".
            const QString number = QStringLiteral("%1").arg(ch, 2, 10, QLatin1Char('0'));
            out << QStringLiteral("TC %1 %2")
                       .arg(number)
                       .arg(side == BandSide::Above ? QChar(0x2191) : QChar(0x2193));
            (side == BandSide::Above ? outAbove : outBelow) << number;
        }
    }
    // Many channels out: by side, each channel named once ("↑ TC 01, 02, 05 ·
    // ↓ TC 11"), so the list stays short enough to read at a glance.
    if (out.size() > kChannelsOutListedOneByOne) {
        QStringList sides;
        if (!outAbove.isEmpty())
            sides << QStringLiteral("\u2191 TC ") + outAbove.join(QStringLiteral(", "));
        if (!outBelow.isEmpty())
            sides << QStringLiteral("\u2193 TC ") + outBelow.join(QStringLiteral(", "));
        out = QStringList{sides.join(QStringLiteral(" \u00B7 "))};
    }
    // When the direction is not yet known, it is taken to be heating.
    const bool heating = band.heating.value_or(true);
    // When every valid channel is below the band, none is in it, and the run is heating, the wafer
    // is still warming up. The same picture while cooling means it has dropped below the band.
    if (!in && below && !above)
        return heating ? stated(RecipeState::Heating,
                                QCoreApplication::translate("RecipeStatus", "RISCALDAMENTO"))
                       : stated(RecipeState::BelowBand,
                                QCoreApplication::translate("RecipeStatus", "SOTTO BANDA"));
    if (!in && above && !below)
        return heating ? stated(RecipeState::AboveBand,
                                QCoreApplication::translate("RecipeStatus", "SOPRA BANDA"))
                       : stated(RecipeState::Cooling,
                                QCoreApplication::translate("RecipeStatus", "RAFFREDDAMENTO"));
    // Channels on both sides, or some in the band and some out, give FUORI BANDA with the list of
    // channels out.
    return stated(RecipeState::OutOfBand, QCoreApplication::translate("RecipeStatus", "FUORI BANDA"),
                  out.join(QStringLiteral(", ")), QStringLiteral(": "));
}

QString clockText(qint64 whole, bool withHours)
{
    // For example, 3725 s gives "1:02:05"; 125 s without hours gives "2:05".
    const qint64 h = whole / 3600, m = whole / 60 % 60, sec = whole % 60;
    if (withHours || h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(sec, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(sec, 2, 10, QLatin1Char('0'));
}

qint64 wholeSeconds(double seconds)
{
    // Capped far beyond any session so that the conversion stays defined.
    const double capped = std::min(seconds, 1e12);
    // Zero, negative values and NaN give 0. The tolerance makes 59.9999999999 floor to 60, not 59.
    return capped > 0 ? qint64(std::floor(capped + kTolerance)) : 0;
}

} // namespace

// Recovers the part after the headline and an optional colon, so "FUORI BANDA: TC 03 ↑" gives "TC
// 03 ↑". It is empty when the text does not start with the headline.
QString RecipeStatus::detail() const
{
    if (headline.isEmpty() || !text.startsWith(headline))
        return {};
    QString rest = text.mid(headline.size());
    if (rest.startsWith(QLatin1Char(':')))
        rest.remove(0, 1);
    return rest.trimmed();
}

QString sessionClock(double seconds)
{
    return clockText(wholeSeconds(seconds), true);
}

QString shortDuration(double seconds)
{
    return clockText(wholeSeconds(seconds), false);
}

QString minutesSeconds(double seconds)
{
    const qint64 whole = wholeSeconds(seconds);
    // Minutes are not wrapped into hours: 3725 s gives "62:05".
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// The checks run in order: limits without a recipe, no pass with values yet, out of band, in band
// but not yet stable, stable with limits (judged), and stable alone.
RecipeStatus recipeStatus(const RecipeSettings &settings, const AnalysisResult &result,
                          const BandPicture &band, double hold)
{
    if (!settings.hasRecipe()) {
        // Limits alone: the whole session so far is the window.
        if (!settings.hasLimits() || !result.uniformity.mean)
            return {};
        return judged(result);
    }
    // No pass with values has been seen yet, so there is nothing to show.
    if (!band.any)
        return {};
    if (!band.streakFromS)
        return outOfBand(band);
    // The elapsed time is measured to the last row's time; without it, the streak start is used,
    // which gives zero.
    const double last = result.durationS.value_or(*band.streakFromS);
    const OptDouble stableFrom = result.transient ? result.transient->stableFromS : std::nullopt;
    // For example, a streak from 100 s, a last row at 145 s and a hold of 60 s give "0:45 / 1:00".
    if (!stableFrom)
        return stated(
            RecipeState::InBand, QCoreApplication::translate("RecipeStatus", "IN BANDA"),
            QStringLiteral("%1 / %2").arg(shortDuration(last - *band.streakFromS), shortDuration(hold)));
    if (settings.hasLimits())
        return judged(result);
    RecipeStatus s = stated(RecipeState::Stable, QCoreApplication::translate("RecipeStatus", "STABILE"),
                            QCoreApplication::translate("RecipeStatus", "da %1 (%2)")
                                .arg(sessionClock(*stableFrom), shortDuration(last - *stableFrom)));
    s.summary = summaryText(result);
    return s;
}

// Settings that have any problem are replaced by empty ones, so the monitor never judges by a
// recipe that does not hold together.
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
        if (!m_band.heating)
            m_band.heating = f.mean < recipe.setpoint;
        m_band.any = true;
        bool allIn = true;
        for (int ch = 1; ch <= kChannelCount; ++ch) {
            const Cell &cell = row.cells[ch];
            BandSide side = BandSide::None;
            if (cell.isValid()) {
                const double v = cell.value();
                // The band test comes first, so a value within the tolerance of the band edge
                // counts as in band.
                side = recipe.inBand(v)      ? BandSide::In
                       : v < recipe.setpoint ? BandSide::Below
                                             : BandSide::Above;
            }
            m_band.sides[ch] = side;
            // A channel without a valid value neither breaks nor starts the streak; only a value
            // outside the band breaks it.
            allIn = allIn && (side == BandSide::None || side == BandSide::In);
        }
        // Any channel out of band clears the streak; the next pass with every channel in band
        // starts a new one at its own time.
        if (!allIn)
            m_band.streakFromS.reset();
        else if (!m_band.streakFromS)
            m_band.streakFromS = row.t;
    }
    if (figures)
        *figures = f;
}

void RecipeMonitor::judge()
{
    const double hold = m_settings.hold.value_or(0);
    // With no rows, the status is empty rather than a verdict on nothing.
    m_status = m_rows.empty() ? RecipeStatus{} : recipeStatus(m_settings, m_analysis.result(), m_band, hold);
}

RowFigures RecipeMonitor::add(const AnalysisRow &row)
{
    // Every row is kept so that setSettings can replay the session under new settings.
    m_rows.push_back(row);
    RowFigures f;
    feed(row, &f);
    judge();
    return f;
}

void RecipeMonitor::setSettings(const RecipeSettings &settings)
{
    // New settings start a fresh analysis and band picture, then every kept row is fed again
    // without returning figures, and the status is judged once at the end.
    m_settings = settingsProblem(settings).isEmpty() ? settings : RecipeSettings{};
    m_analysis = UniformityAnalysis(m_settings.options());
    m_band = {};
    for (const AnalysisRow &row : m_rows)
        feed(row, nullptr);
    judge();
}

void RecipeMonitor::restart()
{
    // The settings stay; only the rows, the analysis, the band picture and the status start over.
    m_rows.clear();
    m_analysis = UniformityAnalysis(m_settings.options());
    m_band = {};
    m_status = {};
}

} // namespace calorvue::analysis
