/*
 * Turns the command-line arguments of the windowless recorder into a RecordOptions, or into the
 * text to print instead. The usage and help texts are kept in Italian as source strings and
 * translated only when a message is built. parseRecordOptions walks the arguments left to right. A
 * later --dir, --port, --period, --config, --cycles, --seconds, --db or --reconnect overwrites an
 * earlier one, while each --alarm adds a rule. The first problem, --help or --version ends the
 * walk, so "--cycles 0 --help" reports the bad value and shows no help.
 */
#include "RecordOptions.h"

#include "analysis/AlarmRule.h"
#include "core/AppVersion.h"
#include "core/ProgramFolder.h"

#include <QCoreApplication>

namespace calorvue {

namespace {
// The texts are Italian; QCoreApplication::translate gives them in the language in force.
const char kUsage[] = QT_TRANSLATE_NOOP(
    "RecordOptions",
    "Uso: calorvue-record [--dir CARTELLA] [--port N|PERCORSO] [--period INDICE] [--config NOME]\n"
    "                     [--cycles N] [--seconds S] [--reconnect SECONDI] [--alarm REGOLA]...\n"
    "                     [--db URL] [--lang it|en] [--help] [--version]\n");
// Printed after kUsage for --help, so the two are joined without a separating line; the exit codes
// listed at its end are those of RecordExit.
const char kHelp[] = QT_TRANSLATE_NOOP(
    "RecordOptions",
    "\n"
    "Legge lo strumento Termodisco e registra ogni ciclo in un nuovo file CSV in\n"
    "CARTELLA/dati/logfiles; stampa ogni riga della registrazione sull'uscita standard,\n"
    "il percorso della registrazione e ogni messaggio d'errore sull'errore standard.\n"
    "\n"
    "  --dir CARTELLA     cartella del programma, creata se manca (predefinita: quella\n"
    "                     dell'eseguibile, o ~/.local/share/Calorvue per un programma\n"
    "                     installato); impostazioni da CARTELLA/calorvue.par, offset da\n"
    "                     CARTELLA/dati/offset.tcr\n"
    "  --port N|PERCORSO  porta COM da 1 a 16 (CARTELLA/ports/COMn se c'\u00e8, altrimenti\n"
    "                     /dev/ttyS<n-1>), o il percorso di un dispositivo seriale\n"
    "  --period INDICE    indice del periodo di campionamento da 1 a 9 (0,5 s ... 10 min)\n"
    "  --config NOME      nome della configurazione (un file in CARTELLA/dati/configs,\n"
    "                     o \"(nessuna)\")\n"
    "  --cycles N         si ferma dopo N cicli registrati\n"
    "  --seconds S        si ferma dopo S secondi\n"
    "  --reconnect SECONDI  se il collegamento con lo strumento si perde, la registrazione\n"
    "                     resta aperta e il programma riprova ogni 2 s a riaprire la porta\n"
    "                     e a trovare lo strumento, per al massimo SECONDI secondi;\n"
    "                     senza, un collegamento perso termina la sessione\n"
    "  --alarm REGOLA     una regola d'allarme TIPO:CH:LIMITE[:ISTERESI[:RITARDO]] (TIPO high,\n"
    "                     low, deviation, ramp o range; CH da 1 a 16 o *), ripetibile; senza,\n"
    "                     le regole di CARTELLA/allarmi.par. Gli allarmi e la loro fine vanno\n"
    "                     sull'errore standard quando accadono e nel file degli eventi della\n"
    "                     registrazione (SY_..._eventi.csv accanto a essa)\n"
    "  --db URL           l'archivio in cui entra la registrazione finita (sqlite:PERCORSO o\n"
    "                     postgresql://UTENTE@HOST:PORTA/DB; predefinito: l'archivio delle\n"
    "                     impostazioni, altrimenti CARTELLA/dati/archivio.sqlite), giudicata\n"
    "                     con la ricetta di CARTELLA/ricetta.par\n"
    "  --lang it|en       lingua dei messaggi (predefinita: quella delle impostazioni,\n"
    "                     altrimenti quella del sistema)\n"
    "  --help             mostra questo testo; --version: mostra la versione\n"
    "\n"
    "Con periodi da 1 s in su la registrazione parte dalla seconda lettura (la prima\n"
    "viene subito, la seconda due periodi dopo), cos\u00ec TIME dice gli intervalli veri.\n"
    "TIME \u00e8 il tempo in cui ogni lettura \u00e8 stata fatta: dopo una pausa (programma\n"
    "fermato, PC sospeso, strumento lento, collegamento perso) salta i periodi senza\n"
    "lettura invece di riempirli.\n"
    "Le opzioni valgono al posto del file dei parametri senza salvarlo. SIGINT, SIGTERM\n"
    "e SIGHUP (terminale chiuso) chiudono la registrazione con il suo pi\u00e8 di pagina.\n"
    "Le righe che l'uscita standard non accetta subito (un lettore fermo) non vengono\n"
    "stampate, ma sono tutte nella registrazione.\n"
    "\n"
    "Uscita: 0 fatto, 1 uso errato, 2 cartella del programma, offset o configurazione\n"
    "rifiutati, 3 porta non aperta o strumento non trovato, 4 sessione terminata da un\n"
    "errore di comunicazione, 5 registrazione non riuscita.\n");

// The context must match the one given to QT_TRANSLATE_NOOP, or the lookup finds no translation
// and returns the Italian source text unchanged.
QString translated(const char *text)
{
    return QCoreApplication::translate("RecordOptions", text);
}

// The options that take a value.
bool takesValue(const QString &opt)
{
    // Any argument not in this list, and not --help, -h or --version, is rejected as unknown,
    // including a bare value such as "5".
    static const char *const kOptions[] = {"--dir",     "--port",  "--period", "--config",   "--cycles",
                                           "--seconds", "--alarm", "--db",     "--reconnect"};
    for (const char *known : kOptions)
        if (opt == QLatin1String(known))
            return true;
    return false;
}
} // namespace

bool parseRecordOptions(const QStringList &args, const QString &defaultDir, RecordOptions &o,
                        QString *message, bool *helpOnly)
{
    *helpOnly = false;
    // Set before the loop so that, with no --dir, the default folder still comes back absolute.
    o.dir = absolutePath(defaultDir);
    for (qsizetype i = 0; i < args.size(); ++i) {
        // Options are matched whole and by exact spelling; "--dir=X" is an unknown option, not
        // --dir with X.
        const QString &opt = args[i];
        if (opt == QLatin1String("--help") || opt == QLatin1String("-h")) {
            *message = translated(kUsage) + translated(kHelp);
            *helpOnly = true;
            // A help or version request returns false like an error; *helpOnly tells the caller to
            // print *message on standard output and exit as done.
            return false;
        }
        if (opt == QLatin1String("--version")) {
            *message = AppTitle() + QLatin1Char(' ') + AppVersionText(true) + QLatin1Char('\n');
            *helpOnly = true;
            return false;
        }
        if (!takesValue(opt)) {
            *message = QCoreApplication::translate("RecordOptions", "opzione sconosciuta: %1").arg(opt) +
                       QLatin1Char('\n') + translated(kUsage);
            return false;
        }
        // An option that takes a value but is the last argument, such as a trailing "--cycles", is
        // reported as a missing value.
        if (i + 1 >= args.size()) {
            *message =
                QCoreApplication::translate("RecordOptions", "manca il valore di %1 (vedi --help)").arg(opt);
            return false;
        }
        // The next argument is always taken as the value, even when it looks like an option:
        // "--config --help" sets the configuration name to "--help".
        const QString &v = args[++i];
        bool ok = true;
        if (opt == QLatin1String("--dir")) {
            ok = !v.isEmpty();
            o.dir = absolutePath(v);
        } else if (opt == QLatin1String("--port")) {
            // A value that reads as an integer is always a COM number, checked against 1..16:
            // "--port 17" is refused rather than taken as a path. Only a non-number such as
            // "/dev/ttyUSB0" becomes portPath.
            const int n = v.toInt(&ok);
            if (ok) {
                ok = n >= 1 && n <= 16;
                o.portNumber = n;
            } else {
                ok = !v.isEmpty();
                o.portPath = absolutePath(v);
            }
        } else if (opt == QLatin1String("--period")) {
            const int n = v.toInt(&ok);
            // The index is stored even when out of range, but ok turns false, so the call still
            // fails.
            ok = ok && n >= 1 && n <= 9;
            o.periodIndex = n;
        } else if (opt == QLatin1String("--config")) {
            ok = !v.isEmpty();
            o.config = v;
        } else if (opt == QLatin1String("--cycles")) {
            // At least 1 is required because 0 in this field means no limit.
            o.cycles = v.toLongLong(&ok);
            ok = ok && o.cycles >= 1;
        } else if (opt == QLatin1String("--db")) {
            ok = !v.isEmpty();
            o.db = v;
        } else if (opt == QLatin1String("--seconds")) {
            o.seconds = v.toDouble(&ok);
            ok = ok && o.seconds > 0;
        } else if (opt == QLatin1String("--alarm")) {
            QString why;
            // Each rule is checked as it is parsed, and the parser's own reason is returned
            // without the usage lines. The rule is kept as the text given.
            if (!analysis::parseAlarmRule(v, &why)) {
                *message = why;
                return false;
            }
            o.alarms << v;
        } else if (opt == QLatin1String("--reconnect")) {
            o.reconnectSeconds = v.toInt(&ok);
            ok = ok && o.reconnectSeconds >= 1;
        }
        // A single check serves every option: each branch only sets ok, and the message names the
        // option and the value as typed.
        if (!ok) {
            *message =
                QCoreApplication::translate("RecordOptions", "valore non valido per %1: %2 (vedi --help)")
                    .arg(opt, v);
            return false;
        }
    }
    return true;
}

} // namespace calorvue
