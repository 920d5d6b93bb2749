#include "archive/ArchiveCommand.h"

#include "archive/RunFigures.h"
#include "report/ReportOptions.h"

#include <QCoreApplication>
#include <QDate>

namespace calorvue::archive {

QString archiveUsage()
{
    return QCoreApplication::translate(
        "ArchiveCommandLine",
        "Uso: calorvue-archive [--db URL] [--dir CARTELLA] [--lang it|en] COMANDO ...\n"
        "  import [--setpoint S --band B [--hold H]] [--max-range R] [--max-3sigma X]\n"
        "         [--wafer W] [--station S] [--lot L] [--comment C] PERCORSO...\n"
        "         archivia le registrazioni (file, o cartelle in cui cercare SY_*.csv)\n"
        "  list [--equipment E] [--configuration C] [--since AAAA-MM-GG] [--until AAAA-MM-GG]\n"
        "       [--verdict pass|fail|none]           elenca le prove\n"
        "  spc --equipment E --figure F [--baseline b] [--configuration C]\n"
        "      [--baseline-from SHA256] [--chart-png FILE.png]\n"
        "         carta di controllo della cifra F (valori singoli e escursione mobile)\n"
        "  exclude SHA256 --reason TESTO | include SHA256\n"
        "         lascia fuori (o riprende) una prova nelle carte di controllo\n"
        "  delete SHA256                             toglie la prova dall'archivio (mai il file)\n"
        "  export SHA256 CARTELLA                    riscrive la registrazione (e i suoi eventi)\n"
        "Cifre: three_sigma_max, range_max, nonuniformity_pct_max, mean, mean_offset,\n"
        "       stable_from_s, overshoot, max_ramp_c_per_min, channel_offset:N (N = 1..16).\n"
        "L'archivio: --db sqlite:PERCORSO o postgresql://UTENTE@HOST:PORTA/DATABASE; senza --db\n"
        "quello delle impostazioni, altrimenti sqlite:CARTELLA/dati/archivio.sqlite. La password di\n"
        "PostgreSQL non va nell'indirizzo: ~/.pgpass, PGPASSFILE o PGPASSWORD.\n"
        "Stampa un oggetto JSON. Uscita: 0 fatto, 3 spc fatto con almeno un punto fuori regola,\n"
        "        1 uso errato o file di uscita non scritto, 2 archivio non apribile o più recente.\n");
}

namespace {

bool validDay(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

} // namespace

bool parseArchiveCommandLine(const QStringList &argsIn, ArchiveCommandLine &c, QString *message,
                             bool *helpOnly)
{
    *helpOnly = false;
    QStringList args;
    for (const QString &a : argsIn) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        if (a.startsWith(QStringLiteral("--")) && eq > 2)
            args << a.left(eq) << a.mid(eq + 1);
        else
            args << a;
    }
    QStringList analysisArgs; // handed to calorvue-report's parser, which checks them the same way
    QStringList positional;
    std::optional<QString> verdict, reason;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto text = [&](QString *out) {
            if (i + 1 >= args.size()) {
                *message = QCoreApplication::translate("ArchiveCommandLine", "manca il valore di %1").arg(a);
                return false;
            }
            *out = args[++i];
            return true;
        };
        auto optText = [&](std::optional<QString> *out) {
            QString t;
            if (!text(&t))
                return false;
            *out = t;
            return true;
        };
        bool ok = true;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            *helpOnly = true;
            *message = archiveUsage();
            return false;
        } else if (a == QLatin1String("--db")) {
            ok = text(&c.db);
        } else if (a == QLatin1String("--dir")) {
            ok = text(&c.dir);
        } else if (a == QLatin1String("--setpoint") || a == QLatin1String("--band") ||
                   a == QLatin1String("--hold") || a == QLatin1String("--max-range") ||
                   a == QLatin1String("--max-3sigma")) {
            QString v;
            ok = text(&v);
            analysisArgs << a << v;
        } else if (a == QLatin1String("--wafer")) {
            ok = text(&c.details.wafer);
        } else if (a == QLatin1String("--station")) {
            ok = text(&c.details.station);
        } else if (a == QLatin1String("--lot")) {
            ok = text(&c.details.lot);
        } else if (a == QLatin1String("--comment")) {
            ok = text(&c.details.comment);
        } else if (a == QLatin1String("--equipment")) {
            ok = optText(&c.filter.equipment);
            c.equipment = c.filter.equipment.value_or(QString());
        } else if (a == QLatin1String("--configuration")) {
            ok = optText(&c.configuration);
            c.filter.configuration = c.configuration;
        } else if (a == QLatin1String("--since")) {
            ok = optText(&c.filter.since);
            if (ok && !validDay(*c.filter.since)) {
                *message =
                    QCoreApplication::translate("ArchiveCommandLine", "%1 vuole una data AAAA-MM-GG: %2")
                        .arg(a, *c.filter.since);
                ok = false;
            }
        } else if (a == QLatin1String("--until")) {
            ok = optText(&c.filter.until);
            if (ok && !validDay(*c.filter.until)) {
                *message =
                    QCoreApplication::translate("ArchiveCommandLine", "%1 vuole una data AAAA-MM-GG: %2")
                        .arg(a, *c.filter.until);
                ok = false;
            }
        } else if (a == QLatin1String("--verdict")) {
            ok = optText(&verdict);
        } else if (a == QLatin1String("--figure")) {
            ok = text(&c.figure);
        } else if (a == QLatin1String("--baseline")) {
            QString t;
            ok = text(&t);
            bool isInt = false;
            c.baseline = t.toInt(&isInt);
            if (ok && (!isInt || c.baseline < 1)) {
                *message = QCoreApplication::translate("ArchiveCommandLine",
                                                       "--baseline vuole un numero intero maggiore di 0: %1")
                               .arg(t);
                ok = false;
            }
        } else if (a == QLatin1String("--baseline-from")) {
            ok = optText(&c.baselineFrom);
        } else if (a == QLatin1String("--chart-png")) {
            ok = text(&c.chartPng);
        } else if (a == QLatin1String("--reason")) {
            ok = optText(&reason);
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            *message = QCoreApplication::translate("ArchiveCommandLine", "opzione sconosciuta: %1").arg(a);
            ok = false;
        } else {
            positional << a;
        }
        if (!ok)
            return false;
    }
    if (positional.isEmpty()) {
        *message = QCoreApplication::translate(
            "ArchiveCommandLine", "manca il comando (import, list, spc, exclude, include, delete, export)");
        return false;
    }
    c.command = positional.takeFirst();
    const QString &cmd = c.command;
    auto needs = [&](qsizetype n, const QString &what) {
        if (positional.size() == n)
            return true;
        *message = positional.size() < n
                       ? QCoreApplication::translate("ArchiveCommandLine", "%1: manca %2").arg(cmd, what)
                       : QCoreApplication::translate("ArchiveCommandLine", "%1: troppi argomenti").arg(cmd);
        return false;
    };
    if (cmd == QLatin1String("import")) {
        if (positional.isEmpty()) {
            *message = QCoreApplication::translate("ArchiveCommandLine",
                                                   "import: manca il percorso delle registrazioni");
            return false;
        }
        c.paths = positional;
        report::ReportOptions ro;
        bool help = false;
        if (!report::parseReportOptions(analysisArgs + QStringList{QStringLiteral("x.csv")}, ro, message,
                                        &help))
            return false;
        c.analysis = ro.analysis;
    } else if (cmd == QLatin1String("list")) {
        if (!needs(0, QString()))
            return false;
        if (verdict) {
            if (*verdict == QLatin1String("pass"))
                c.filter.verdict = RunFilter::Verdict::Pass;
            else if (*verdict == QLatin1String("fail"))
                c.filter.verdict = RunFilter::Verdict::Fail;
            else if (*verdict == QLatin1String("none"))
                c.filter.verdict = RunFilter::Verdict::None;
            else {
                *message =
                    QCoreApplication::translate("ArchiveCommandLine", "--verdict vuole pass, fail o none: %1")
                        .arg(*verdict);
                return false;
            }
        }
    } else if (cmd == QLatin1String("spc")) {
        if (!needs(0, QString()))
            return false;
        if (c.equipment.isEmpty() || c.figure.isEmpty()) {
            *message =
                QCoreApplication::translate("ArchiveCommandLine", "spc: servono --equipment e --figure");
            return false;
        }
        if (!isFigureName(c.figure)) {
            *message =
                QCoreApplication::translate("ArchiveCommandLine", "spc: cifra sconosciuta: %1").arg(c.figure);
            return false;
        }
    } else if (cmd == QLatin1String("exclude") || cmd == QLatin1String("include") ||
               cmd == QLatin1String("delete")) {
        if (!needs(1, QCoreApplication::translate("ArchiveCommandLine", "lo SHA-256 della prova")))
            return false;
        c.sha256 = positional.front();
        if (cmd == QLatin1String("exclude")) {
            if (!reason || reason->trimmed().isEmpty()) {
                *message = QCoreApplication::translate("ArchiveCommandLine",
                                                       "exclude: serve --reason con il motivo");
                return false;
            }
            c.reason = *reason;
        }
    } else if (cmd == QLatin1String("export")) {
        if (!needs(2,
                   QCoreApplication::translate("ArchiveCommandLine", "lo SHA-256 della prova e la cartella")))
            return false;
        c.sha256 = positional[0];
        c.folder = positional[1];
    } else {
        *message = QCoreApplication::translate("ArchiveCommandLine", "comando sconosciuto: %1").arg(cmd);
        return false;
    }
    // An option of another command is a mistake the user wants to hear about.
    const bool analysisOk = cmd == QLatin1String("import") || analysisArgs.isEmpty();
    const bool verdictOk = cmd == QLatin1String("list") || !verdict;
    const bool reasonOk = cmd == QLatin1String("exclude") || !reason;
    if (!analysisOk || !verdictOk || !reasonOk) {
        *message =
            QCoreApplication::translate("ArchiveCommandLine", "%1: opzione di un altro comando").arg(cmd);
        return false;
    }
    return true;
}

} // namespace calorvue::archive
