/*
 * Turns calorvue-report's command line into a ReportOptions and gives the usage text that --help
 * prints. parseReportOptions first splits each "--name=value" into two arguments, then walks them
 * once: options with a value take the next argument, flags set a bool, unknown dashed words fail,
 * and anything else is a positional. Setpoint, band and hold are held locally until the walk ends.
 * Then the rules that span options are checked: exactly one recording, setpoint with band, sane
 * ranges, offsets only with calibration, no two outputs on one file. The recipe is built last. The
 * first failure returns false with a translated message.
 */
#include "report/ReportOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <iterator>
#include <utility>

namespace calorvue::report {

QString reportUsage()
{
    // The Italian source text goes through the translator under the "ReportOptions" context; the
    // exit statuses it lists are those of ReportExit.
    return QCoreApplication::translate(
        "ReportOptions",
        "Uso: calorvue-report [--setpoint S --band B [--hold H]] [--max-range R] [--max-3sigma X]\n"
        "                     [--from T] [--to T] [--ramp-window W] [--reference FILE.csv]\n"
        "                     [--config NOME] [--dir CARTELLA] [--per-row]\n"
        "                     [--pdf FILE.pdf] [--chart-png FILE.png] [--map-png FILE.png] [--quiet]\n"
        "                     [--calibrate T [--offsets FILE] [--write-offsets FILE]]\n"
        "                     [--alarm TIPO:CANALE:LIMITE[:ISTERESI[:RITARDO]]]... [--lang it|en]\n"
        "                     [--wafer W] [--station S] [--lot L] [--comment C]\n"
        "                     REGISTRAZIONE.csv\n"
        "Stampa le cifre di uniformit\u00E0 della registrazione come oggetto JSON; con --pdf,\n"
        "--chart-png e --map-png scrive anche il rapporto PDF e le immagini del grafico e della mappa.\n"
        "--alarm (ripetibile) valuta le regole di allarme sulla registrazione; gli eventi del file\n"
        "_eventi.csv accanto alla registrazione sono sempre riportati.\n"
        "--wafer, --station, --lot e --comment (i dettagli della prova) vanno nell'intestazione del PDF.\n"
        "--calibrate T calcola i nuovi offset da una stasi alla temperatura nota T (gli offset in\n"
        "vigore da --offsets o da dati/offset.tcr); --write-offsets li scrive nel formato di offset.tcr.\n"
        "Uscita: 0 rapporto fatto (conforme o senza criteri), 3 non conforme,\n"
        "        1 uso errato o file di uscita non scritto, 2 registrazione illeggibile.\n");
}

namespace {

// Returns nothing for text that is not a number, so "abc" fails while "2,5" gives 2.5; a thousands
// comma is read as a decimal mark, so "1,000" becomes 1.
std::optional<double> number(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.')); // the Italian decimal comma too
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Whether two paths name one file: the same path once made absolute, or
// (when both exist) the same file through a link.
bool sameOutput(const QString &a, const QString &b)
{
    // Cleaned absolute paths match even for files not made yet, e.g. "out/a.png" and
    // "./out/../out/a.png".
    const QFileInfo fa(a), fb(b);
    if (QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath()))
        return true;
    // canonicalFilePath is empty for a file that does not exist, so this test only counts when
    // both exist; the isEmpty check keeps two missing files from matching on empty text.
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

} // namespace

// o is filled as the walk goes, so after false it may hold part of the arguments. message and
// helpOnly are written without a check and must not be null.
bool parseReportOptions(const QStringList &argsIn, ReportOptions &o, QString *message, bool *helpOnly)
{
    *helpOnly = false;
    // Kept apart from o until the end, because the recipe is only made once all three have been
    // checked together.
    std::optional<double> setpoint, band, hold;
    QStringList positional;
    // "--name=value" is taken as "--name value".
    QStringList args;
    for (const QString &a : argsIn) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        // eq > 2 asks for at least one letter after "--", so "--=x" stays whole. Only the first
        // '=' splits: "--comment=a=b" gives "--comment" and "a=b". Single-dash words and
        // positionals are never split.
        if (a.startsWith(QStringLiteral("--")) && eq > 2)
            args << a.left(eq) << a.mid(eq + 1);
        else
            args << a;
    }
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Takes the next argument as the value whatever it looks like, and moves i past it. So
        // "--pdf --quiet" makes "--quiet" the PDF path.
        auto text = [&](QString *out) {
            if (i + 1 >= args.size()) {
                *message = QCoreApplication::translate("ReportOptions", "manca il valore di %1").arg(a);
                return false;
            }
            *out = args[++i];
            return true;
        };
        // On text that is not a number, *out is left empty and the message names the option and
        // its text, e.g. "--band abc".
        auto num = [&](std::optional<double> *out) {
            QString t;
            if (!text(&t))
                return false;
            *out = number(t);
            if (!*out)
                *message =
                    QCoreApplication::translate("ReportOptions", "valore non numerico per %1: %2").arg(a, t);
            return out->has_value();
        };
        bool ok = true;
        // Scratch value for --ramp-window, whose field in the analysis options is a plain number,
        // not an optional.
        std::optional<double> v;
        // Help ends the parse at once, even after other options or errors still to come. The
        // caller tells it apart from a failure by *helpOnly.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            *helpOnly = true;
            *message = reportUsage();
            return false;
        } else if (a == QLatin1String("--setpoint")) {
            ok = num(&setpoint);
        } else if (a == QLatin1String("--band")) {
            ok = num(&band);
        } else if (a == QLatin1String("--hold")) {
            ok = num(&hold);
        } else if (a == QLatin1String("--max-range")) {
            ok = num(&o.analysis.maxRange);
        } else if (a == QLatin1String("--max-3sigma")) {
            ok = num(&o.analysis.max3Sigma);
        } else if (a == QLatin1String("--from")) {
            ok = num(&o.analysis.from);
        } else if (a == QLatin1String("--to")) {
            ok = num(&o.analysis.to);
        } else if (a == QLatin1String("--ramp-window")) {
            ok = num(&v);
            if (ok)
                o.analysis.rampWindow = *v;
            // Zero and negative windows are refused, e.g. "--ramp-window 0".
            if (ok && *v <= 0) {
                *message =
                    QCoreApplication::translate("ReportOptions", "--ramp-window deve essere maggiore di 0");
                ok = false;
            }
        } else if (a == QLatin1String("--reference")) {
            ok = text(&o.reference);
        } else if (a == QLatin1String("--config")) {
            // Read through a local so the optional config is set here; an empty argument "" still
            // counts as given.
            QString t;
            ok = text(&t);
            o.config = t;
        } else if (a == QLatin1String("--dir")) {
            ok = text(&o.dir);
        } else if (a == QLatin1String("--pdf")) {
            ok = text(&o.pdf);
        } else if (a == QLatin1String("--chart-png")) {
            ok = text(&o.chartPng);
        } else if (a == QLatin1String("--map-png")) {
            ok = text(&o.mapPng);
        } else if (a == QLatin1String("--alarm")) {
            QString t;
            ok = text(&t);
            if (ok) {
                // Whether the rule text parsed decides ok; message is passed to parseAlarmRule and
                // is not set here. Rules are appended in command-line order, and repeats are kept.
                const auto rule = analysis::parseAlarmRule(t, message);
                ok = rule.has_value();
                if (ok)
                    o.alarms.push_back(*rule);
            }
        } else if (a == QLatin1String("--calibrate")) {
            ok = num(&o.calibrate);
        } else if (a == QLatin1String("--offsets")) {
            ok = text(&o.offsets);
        } else if (a == QLatin1String("--write-offsets")) {
            ok = text(&o.writeOffsets);
        } else if (a == QLatin1String("--wafer")) {
            ok = text(&o.details.wafer);
        } else if (a == QLatin1String("--station")) {
            ok = text(&o.details.station);
        } else if (a == QLatin1String("--lot")) {
            ok = text(&o.details.lot);
        } else if (a == QLatin1String("--comment")) {
            ok = text(&o.details.comment);
        } else if (a == QLatin1String("--per-row")) {
            o.perRow = true;
        } else if (a == QLatin1String("--quiet")) {
            o.quiet = true;
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            *message = QCoreApplication::translate("ReportOptions", "opzione sconosciuta: %1").arg(a);
            ok = false;
        } else {
            positional << a;
        }
        if (!ok)
            return false;
    }
    // Exactly one recording: none gives "manca la registrazione", and two files give "una sola
    // registrazione, non 2".
    if (positional.size() != 1) {
        *message = positional.isEmpty()
                       ? QCoreApplication::translate("ReportOptions", "manca la registrazione")
                       : QCoreApplication::translate("ReportOptions", "una sola registrazione, non %1")
                             .arg(positional.size());
        return false;
    }
    o.recording = positional.front();
    // Setpoint and band come as a pair; either one alone is refused.
    if (setpoint.has_value() != band.has_value()) {
        *message = QCoreApplication::translate("ReportOptions", "--setpoint e --band vanno dati insieme");
        return false;
    }
    // By here setpoint implies band, so checking setpoint alone is enough to refuse a hold given
    // without both.
    if (hold && !setpoint) {
        *message = QCoreApplication::translate("ReportOptions", "--hold vale solo con --setpoint e --band");
        return false;
    }
    // The band must be above zero; the hold and the two limits may be zero but not negative.
    if (band && *band <= 0) {
        *message = QCoreApplication::translate("ReportOptions", "--band deve essere maggiore di 0");
        return false;
    }
    if (hold && *hold < 0) {
        *message = QCoreApplication::translate("ReportOptions", "--hold non pu\u00F2 essere negativo");
        return false;
    }
    if ((o.analysis.maxRange && *o.analysis.maxRange < 0) ||
        (o.analysis.max3Sigma && *o.analysis.max3Sigma < 0)) {
        *message = QCoreApplication::translate(
            "ReportOptions", "i limiti --max-range e --max-3sigma non possono essere negativi");
        return false;
    }
    // Equal ends pass; only a start after the end fails, e.g. --from 50 --to 20.
    if (o.analysis.from && o.analysis.to && *o.analysis.from > *o.analysis.to) {
        *message = QCoreApplication::translate("ReportOptions", "--from (%1) viene dopo --to (%2)")
                       .arg(*o.analysis.from)
                       .arg(*o.analysis.to);
        return false;
    }
    // The offset files only make sense for a calibration, so naming either without --calibrate is
    // refused.
    if (!o.calibrate && (!o.offsets.isEmpty() || !o.writeOffsets.isEmpty())) {
        *message = QCoreApplication::translate("ReportOptions",
                                               "--offsets e --write-offsets valgono solo con --calibrate");
        return false;
    }
    // Two outputs on one file: the second would silently replace the first.
    const std::pair<const char *, const QString *> outputs[] = {{"--pdf", &o.pdf},
                                                                {"--chart-png", &o.chartPng},
                                                                {"--map-png", &o.mapPng},
                                                                {"--write-offsets", &o.writeOffsets}};
    // Each of the six pairs of the four outputs is tested once, skipping empty ones. The message
    // names the two options in table order, e.g. "--pdf e --map-png".
    for (std::size_t i = 0; i < std::size(outputs); ++i)
        for (std::size_t j = i + 1; j < std::size(outputs); ++j)
            if (!outputs[i].second->isEmpty() && !outputs[j].second->isEmpty() &&
                sameOutput(*outputs[i].second, *outputs[j].second)) {
                *message = QCoreApplication::translate("ReportOptions", "%1 e %2 indicano lo stesso file: %3")
                               .arg(QLatin1String(outputs[i].first), QLatin1String(outputs[j].first),
                                    *outputs[i].second);
                return false;
            }
    // A missing hold counts as 0: "--setpoint 150 --band 2" gives Recipe{150, 2, 0}.
    if (setpoint)
        o.analysis.recipe = analysis::Recipe{*setpoint, *band, hold.value_or(0)};
    return true;
}

} // namespace calorvue::report
