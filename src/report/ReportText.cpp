/*
 * Turns a ReportData into the words and table cells the report's outputs print. It builds header
 * and summary label/value fields, verdict words with a colour, one line per check, the recipe,
 * window and reference notes, and the channel table's columns and rows. Missing or non-finite
 * figures print as kNoValue, never as a blank or a number. Limits and settings the user gave print
 * in their shortest form in the readers' locale. Every function reads only the data passed to it
 * and keeps no state.
 */
#include "report/ReportText.h"

#include "core/Language.h"

#include "analysis/WindowText.h"
#include "trend/TrendAxes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace calorvue::report {

using analysis::OptDouble;

namespace {

// Group separators are turned off so that a figure such as 1000 is never split by a thousands
// mark.
QLocale readers()
{
    QLocale loc = readersLocale();
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}

// Appends a space, the degree sign and C to a number that is already formatted.
QString celsius(const QString &number)
{
    return number + QStringLiteral(" \u00B0C");
}

// A field the header left empty is printed as "—", never as a blank that
// reads like a field the printer lost.
QString orNone(const QString &text)
{
    return text.trimmed().isEmpty() ? kNoValue : text;
}

QString outcome(bool pass)
{
    return pass ? QCoreApplication::translate("ReportText", "conforme")
                : QCoreApplication::translate("ReportText", "non conforme");
}

} // namespace

// An absent value and a NaN or infinite one both print as kNoValue.
QString figureText(const OptDouble &v, int decimals)
{
    return v && std::isfinite(*v) ? temperatureText(*v, decimals) : kNoValue;
}

QString celsiusText(const OptDouble &v, int decimals)
{
    return v && std::isfinite(*v) ? celsius(temperatureText(*v, decimals)) : kNoValue;
}

// The shortest form prints a value such as 0.5 just as it was given, with no padding zeros, and
// with the locale's decimal mark.
QString givenNumberText(double v)
{
    return readers().toString(v, 'g', QLocale::FloatingPointShortest);
}

QString secondsText(const OptDouble &s)
{
    // Seconds are rounded to the nearest millisecond before formatting, so 20.0004 s becomes 20000
    // ms.
    return s ? elapsedText(qint64(std::llround(*s * 1000.0))) : kNoValue;
}

QString channelName(int tc)
{
    // The number is zero-padded to two digits: 3 gives "TC03" and 12 gives "TC12".
    return QStringLiteral("TC%1").arg(tc, 2, 10, QLatin1Char('0'));
}

// There are three cases: no pass value means no criteria were set (grey), true means compliant
// (green), and false means not compliant (red).
VerdictWords verdictWords(const analysis::Verdict &verdict)
{
    if (!verdict.pass)
        return {QCoreApplication::translate("ReportText", "nessun criterio"), QColor(112, 112, 112)};
    if (*verdict.pass)
        return {QCoreApplication::translate("ReportText", "CONFORME"), QColor(0, 128, 48)};
    return {QCoreApplication::translate("ReportText", "NON CONFORME"), QColor(200, 24, 24)};
}

// A check named "stable" gets its own sentence; there, a missing value means the recording never
// settled in the band. Any name other than "stable" or "range" is labelled as the 3σ check.
QString checkText(const analysis::Check &check)
{
    const QString result = QStringLiteral(" \u2014 ") + outcome(check.pass);
    if (check.name == QLatin1String("stable")) {
        const QString value =
            check.value
                ? QCoreApplication::translate("ReportText", "in banda per ") + secondsText(check.value)
                : QCoreApplication::translate("ReportText", "mai stabile fino alla fine");
        return QCoreApplication::translate("ReportText", "Stabilità in banda per almeno %1 s: %2")
                   .arg(givenNumberText(check.limit), value) +
               result;
    }
    const QString name = check.name == QLatin1String("range")
                             ? QCoreApplication::translate("ReportText", "Escursione massima")
                             : QCoreApplication::translate("ReportText", "3σ massimo");
    return QCoreApplication::translate("ReportText", "%1: %2, limite %3")
               .arg(name, celsiusText(check.value, 2), celsius(givenNumberText(check.limit))) +
           result;
}

std::vector<Field> headerFields(const ReportData &d)
{
    const analysis::RecordingHeader &h = d.header;
    // The header's date is written "dd mm yyyy".
    QString date = h.date;
    // Only a date of exactly two digits, two digits and four digits, separated by single spaces,
    // is rewritten with slashes; any other date is kept as written.
    if (QRegularExpression(QStringLiteral("^\\d\\d \\d\\d \\d{4}$")).match(date).hasMatch())
        date.replace(QLatin1Char(' '), QLatin1Char('/'));
    const QString period = h.periodMs ? QStringLiteral("%1 ms").arg(*h.periodMs) : kNoValue;
    QString rows = QString::number(d.result.rows);
    // When the duration is known, the row count gains it, as "<rows> in <elapsed>".
    if (d.result.durationS)
        rows =
            QCoreApplication::translate("ReportText", "%1 in %2").arg(rows, secondsText(d.result.durationS));
    // The order of this list is the order the fields are printed in. A missing end time is shown
    // as an interrupted recording, not as an empty field.
    std::vector<Field> out{
        {QCoreApplication::translate("ReportText", "File"), d.fileName},
        {QCoreApplication::translate("ReportText", "Data"), orNone(date)},
        {QCoreApplication::translate("ReportText", "Ora inizio"), orNone(h.start)},
        {QCoreApplication::translate("ReportText", "Ora fine"),
         h.end ? *h.end : QCoreApplication::translate("ReportText", "— (registrazione interrotta)")},
        {QCoreApplication::translate("ReportText", "Operatore"), orNone(h.operatorName)},
        {QCoreApplication::translate("ReportText", "Apparecchiatura"), orNone(h.equipment)},
        {QCoreApplication::translate("ReportText", "Configurazione"), orNone(h.configuration)}};
    // The run's details the operator gave, on one line each; those not given
    // are left out rather than shown as a dash, which would read as "unknown".
    for (const auto &[label, value] :
         {std::pair{QCoreApplication::translate("ReportText", "Wafer"), d.details.wafer},
          std::pair{QCoreApplication::translate("ReportText", "Stazione"), d.details.station},
          std::pair{QCoreApplication::translate("ReportText", "Lotto"), d.details.lot}}) {
        // simplified folds line breaks and runs of spaces, so a multi-line entry still fits on one
        // line.
        const QString shown = value.simplified();
        if (!shown.isEmpty())
            out.emplace_back(label, shown);
    }
    // Sampling, rows and bad lines always come last, after any details the operator gave.
    out.insert(out.end(), {{QCoreApplication::translate("ReportText", "Campionamento"), period},
                           {QCoreApplication::translate("ReportText", "Righe"), rows},
                           {QCoreApplication::translate("ReportText", "Righe non valide"),
                            QString::number(d.badLineCount)}});
    return out;
}

QString commentText(const ReportData &d)
{
    const QString comment = d.details.comment.simplified();
    // An empty comment gives an empty string, so callers can leave the line out.
    return comment.isEmpty() ? QString() : QCoreApplication::translate("ReportText", "Commento: ") + comment;
}

QString recipeText(const ReportData &d)
{
    // Without a transient result, no recipe was applied.
    if (!d.result.transient)
        return QCoreApplication::translate("ReportText", "Ricetta: nessuna");
    const analysis::Recipe &r = d.result.transient->recipe;
    return QCoreApplication::translate("ReportText", "Ricetta: setpoint %1, banda ±%2, mantenimento %3 s")
        .arg(celsius(givenNumberText(r.setpoint)), celsius(givenNumberText(r.band)), givenNumberText(r.hold));
}

namespace {
// "da 0:00:20 a 0:00:59, 40 righe (da quando la ricetta è stabile)"
QString spanText(const analysis::WindowInfo &w)
{
    QString source;
    switch (w.source) {
    case analysis::WindowInfo::Source::Options:
        source = QCoreApplication::translate("ReportText", "indicata con --from/--to");
        break;
    case analysis::WindowInfo::Source::Recipe:
        source = QCoreApplication::translate("ReportText", "da quando la ricetta è stabile");
        break;
    case analysis::WindowInfo::Source::Whole:
        source = QCoreApplication::translate("ReportText", "tutta la registrazione");
        break;
    }
    // A window with no start holds no rows, so only its source is given.
    if (!w.fromS)
        return QCoreApplication::translate("ReportText", "nessuna riga (%1)").arg(source);
    return QCoreApplication::translate("ReportText", "da %1 a %2, %3 righe (%4)")
        .arg(secondsText(w.fromS), secondsText(w.toS), QString::number(w.rows), source);
}
} // namespace

QString windowText(const ReportData &d)
{
    return QCoreApplication::translate("ReportText", "Finestra di analisi: ") + spanText(d.result.window);
}

std::vector<Field> summaryFields(const ReportData &d)
{
    const analysis::UniformitySummary &u = d.result.uniformity;
    // Names a channel together with its mean in the window, or kNoValue when there is no such
    // channel.
    auto channel = [&](const std::optional<int> &tc) {
        return tc ? channelName(*tc) + QStringLiteral(" (") + celsiusText(u.channelMeans[*tc], 2) +
                        QLatin1Char(')')
                  : kNoValue;
    };
    const QString nonUniformity =
        u.nonuniformityPctMax
            ? QStringLiteral("\u00B1") + figureText(u.nonuniformityPctMax, 2) + QStringLiteral(" %")
            : kNoValue;
    // The ramp figure is labelled with the ramp window length taken from the options.
    const QString ramp = d.result.maxRampCPerMin
                             ? figureText(d.result.maxRampCPerMin, 2) +
                                   QCoreApplication::translate("ReportText", " °C/min (su %1 s)")
                                       .arg(givenNumberText(d.options.rampWindow))
                             : kNoValue;
    std::vector<Field> out{
        {QCoreApplication::translate("ReportText", "Media"), celsiusText(u.mean, 2)},
        {QCoreApplication::translate("ReportText", "Escursione massima"), celsiusText(u.rangeMax, 2)},
        {QCoreApplication::translate("ReportText", "Escursione media"), celsiusText(u.rangeMean, 2)},
        {QCoreApplication::translate("ReportText", "σ massimo"), celsiusText(u.sigmaMax, 2)},
        {QCoreApplication::translate("ReportText", "3σ massimo"), celsiusText(u.threeSigmaMax, 2)},
        {QCoreApplication::translate("ReportText", "Non uniformità massima"), nonUniformity},
        {QCoreApplication::translate("ReportText", "TC più caldo"), channel(u.hottestTc)},
        {QCoreApplication::translate("ReportText", "TC più freddo"), channel(u.coldestTc)},
        {QCoreApplication::translate("ReportText", "Rampa massima"), ramp}};
    // The transient figures are added only when a recipe produced them.
    if (const auto &t = d.result.transient) {
        out.push_back({QCoreApplication::translate("ReportText", "Primo valore in banda"),
                       secondsText(t->firstInBandS)});
        out.push_back(
            {QCoreApplication::translate("ReportText", "Tutti in banda"), secondsText(t->allInBandS)});
        out.push_back({QCoreApplication::translate("ReportText", "Stabile da"), secondsText(t->stableFromS)});
        out.push_back(
            {QCoreApplication::translate("ReportText", "Sovraelongazione"), celsiusText(t->overshoot, 2)});
    }
    if (const auto &r = d.reference) {
        out.push_back({QCoreApplication::translate("ReportText", "Riferimento"), r->fileName});
        QString diff = kNoValue;
        // The channel with the largest absolute difference is shown with its signed difference and
        // its name.
        if (r->comparison.maxAbsDiffTc) {
            const int tc = *r->comparison.maxAbsDiffTc;
            diff = celsius(signedTemperatureText(*r->comparison.diffMeans[tc], 2)) + QStringLiteral(" (") +
                   channelName(tc) + QLatin1Char(')');
        }
        out.push_back({QCoreApplication::translate("ReportText", "Differenza massima"), diff});
    }
    return out;
}

QString referenceHeaderNote(const ReportData &d)
{
    if (!d.reference)
        return QString();
    const analysis::RecordingHeader &a = d.header;
    const analysis::RecordingHeader &b = d.reference->header;
    QStringList notes;
    // Only the fields that differ are listed, each giving the reference's value.
    if (a.configuration != b.configuration)
        notes << QCoreApplication::translate("ReportText", "configurazione %1").arg(b.configuration);
    if (a.periodMs != b.periodMs)
        notes << QCoreApplication::translate("ReportText", "campionamento %1")
                     .arg(b.periodMs ? QStringLiteral("%1 ms").arg(*b.periodMs) : kNoValue);
    if (notes.isEmpty())
        return QString();
    return QCoreApplication::translate("ReportText", "Il riferimento ha %1: confronto per tempo e canale.")
        .arg(notes.join(QStringLiteral(", ")));
}

QString referenceWindowText(const ReportData &d)
{
    if (!d.reference)
        return QString();
    return QCoreApplication::translate("ReportText", "Finestra del riferimento: ") +
           spanText(d.reference->window);
}

QString windowsDifferNote(const ReportData &d)
{
    if (!d.reference)
        return QString();
    // The wording comes from analysis::windowsDifferText, so it matches the analysis's own view of
    // the two windows.
    return analysis::windowsDifferText(d.result.window, d.reference->window);
}

QStringList channelColumns(const ReportData &d)
{
    QStringList c{QStringLiteral("TC"),
                  QCoreApplication::translate("ReportText", "min °C"),
                  QCoreApplication::translate("ReportText", "max °C"),
                  QCoreApplication::translate("ReportText", "media °C"),
                  QCoreApplication::translate("ReportText", "media finestra °C"),
                  QCoreApplication::translate("ReportText", "errori")};
    // This extra column appears only with a reference, matching the extra cell channelRow adds.
    if (d.reference)
        c << QCoreApplication::translate("ReportText", "Δ rif. °C");
    return c;
}

QStringList channelRow(const ReportData &d, int tc)
{
    const analysis::ChannelSummary &c = d.result.channels[tc];
    QStringList row{channelName(tc)};
    // An unused channel puts "non in uso" in the min cell and blanks in the next three, so the row
    // keeps as many cells as channelColumns has headings.
    if (c.off)
        row << QCoreApplication::translate("ReportText", "non in uso") << QString() << QString() << QString();
    else
        row << figureText(c.min, 1) << figureText(c.max, 1) << figureText(c.mean, 2)
            << figureText(d.result.uniformity.channelMeans[tc], 2);
    // The error count is shown for every channel, including unused ones.
    row << QString::number(c.errors);
    if (d.reference) {
        const OptDouble diff = d.reference->comparison.diffMeans[tc];
        row << (diff ? signedTemperatureText(*diff, 2) : kNoValue);
    }
    return row;
}

} // namespace calorvue::report
