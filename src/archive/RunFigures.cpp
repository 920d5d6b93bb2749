/*
 * Turns one run's analysis result into named numbers a drift chart can follow, checks a name
 * against that set, and formats a recording header's start as ISO text. runFigures and
 * isFigureName share the channel_offset: prefix. figureNames lists the fixed names plus the
 * channel_offset:N pattern, which isFigureName refuses as a literal name and instead accepts per
 * channel by number.
 */
#include "archive/RunFigures.h"

#include "analysis/RecordingReader.h"

#include <QDate>
#include <QTime>

namespace calorvue::archive {

namespace {
const QString kChannelOffset = QStringLiteral("channel_offset:");
}

std::vector<std::pair<QString, double>> runFigures(const analysis::AnalysisResult &r)
{
    std::vector<std::pair<QString, double>> out;
    auto add = [&](const char *name, const analysis::OptDouble &v) {
        if (v)
            out.emplace_back(QString::fromLatin1(name), *v);
    };
    const analysis::UniformitySummary &u = r.uniformity;
    add("three_sigma_max", u.threeSigmaMax);
    add("range_max", u.rangeMax);
    add("nonuniformity_pct_max", u.nonuniformityPctMax);
    add("mean", u.mean);
    // mean_offset needs both a recipe setpoint and a mean: a mean of 151.2 with a setpoint of 150
    // gives 1.2.
    if (r.transient && u.mean)
        add("mean_offset", *u.mean - r.transient->recipe.setpoint);
    if (r.transient) {
        add("stable_from_s", r.transient->stableFromS);
        add("overshoot", r.transient->overshoot);
    }
    add("max_ramp_c_per_min", r.maxRampCPerMin);
    // Channel offsets are taken from the uniformity mean, so none are added without it, and a
    // channel with no mean of its own is skipped rather than given a zero.
    if (u.mean) {
        for (int c = 1; c <= kChannelCount; ++c)
            if (u.channelMeans[c])
                out.emplace_back(kChannelOffset + QString::number(c), *u.channelMeans[c] - *u.mean);
    }
    return out;
}

QStringList figureNames()
{
    return {QStringLiteral("three_sigma_max"),
            QStringLiteral("range_max"),
            QStringLiteral("nonuniformity_pct_max"),
            QStringLiteral("mean"),
            QStringLiteral("mean_offset"),
            QStringLiteral("stable_from_s"),
            QStringLiteral("overshoot"),
            QStringLiteral("max_ramp_c_per_min"),
            QStringLiteral("channel_offset:N")};
}

bool isFigureName(const QString &name)
{
    if (name.startsWith(kChannelOffset)) {
        bool ok = false;
        const QString digits = name.mid(kChannelOffset.size());
        const int n = digits.toInt(&ok);
        // The round trip through QString::number refuses spellings that toInt still reads, such as
        // "07" or "+7", so each channel has exactly one accepted name.
        return ok && n >= 1 && n <= kChannelCount && digits == QString::number(n);
    }
    // The channel_offset:N entry of figureNames is only a pattern for the help text, not a figure
    // a run can have.
    return name != QLatin1String("channel_offset:N") && figureNames().contains(name);
}

QString isoStart(const analysis::RecordingHeader &header)
{
    const QDate date = QDate::fromString(header.date, QStringLiteral("dd MM yyyy"));
    const QTime time = QTime::fromString(header.start, QStringLiteral("hh.mm.ss"));
    // Either part failing to parse gives an empty string, never a half-filled date.
    if (!date.isValid() || !time.isValid())
        return QString();
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') +
           time.toString(QStringLiteral("hh:mm:ss"));
}

} // namespace calorvue::archive
