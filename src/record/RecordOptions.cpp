#include "RecordOptions.h"

#include "analysis/AlarmRule.h"
#include "core/AppVersion.h"
#include "core/ProgramFolder.h"

namespace calorvue {

namespace {
const char kUsage[] =
    "Usage: calorvue-record [--dir DIR] [--port N|PATH] [--period INDEX] [--config NAME]\n"
    "                       [--cycles N] [--seconds S] [--alarm RULE]... [--help] [--version]\n";
const char kHelp[] = "\n"
                     "Reads the Termodisco instrument and records every cycle into a new CSV file in\n"
                     "DIR/dati/logfiles, printing each line of the recording to standard output and\n"
                     "the recording's path and every error message to standard error.\n"
                     "\n"
                     "  --dir DIR       program folder, created when missing (default: the executable's\n"
                     "                  folder, or ~/.local/share/Calorvue for an installed program);\n"
                     "                  settings come from DIR/calorvue.par, offsets from\n"
                     "                  DIR/dati/offset.tcr\n"
                     "  --port N|PATH   COM port number 1..16 (DIR/ports/COMn when present, else\n"
                     "                  /dev/ttyS<n-1>), or the path of a serial device\n"
                     "  --period INDEX  sampling period index 1..9 (0,5 s ... 10 min)\n"
                     "  --config NAME   configuration name (a file in DIR/dati/configs, or \"(nessuna)\")\n"
                     "  --cycles N      stop after N recorded cycles\n"
                     "  --seconds S     stop after S seconds\n"
                     "  --alarm RULE    an alarm rule KIND:CH:LIMIT[:HYST[:DELAY]] (KIND high, low,\n"
                     "                  deviation, ramp or range; CH 1..16 or *), repeatable; without\n"
                     "                  it, the rules of DIR/allarmi.par. Alarms and their ends go to\n"
                     "                  standard error as they happen and into the recording's events\n"
                     "                  file (SY_..._eventi.csv beside it)\n"
                     "  --help          show this text; --version: show the version\n"
                     "At periods of 1 s and more recording starts with the second reading (the first\n"
                     "comes at once, the second two periods later), so TIME tells the real intervals.\n"
                     "Options override the parameter file without saving it. SIGINT and SIGTERM end\n"
                     "the recording cleanly with its footer.\n"
                     "\n"
                     "Exit status: 0 done, 1 bad usage, 2 program folder, offsets or configuration\n"
                     "refused, 3 port not opened or instrument not found, 4 session ended by a\n"
                     "communication error, 5 recording failed.\n";

// The options that take a value.
bool takesValue(const QString &opt)
{
    static const char *const kOptions[] = {"--dir",    "--port",    "--period", "--config",
                                           "--cycles", "--seconds", "--alarm"};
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
    o.dir = absolutePath(defaultDir);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &opt = args[i];
        if (opt == QLatin1String("--help") || opt == QLatin1String("-h")) {
            *message = QString::fromLatin1(kUsage) + QString::fromLatin1(kHelp);
            *helpOnly = true;
            return false;
        }
        if (opt == QLatin1String("--version")) {
            *message = AppTitle() + QLatin1Char(' ') + AppVersionText(true) + QLatin1Char('\n');
            *helpOnly = true;
            return false;
        }
        if (!takesValue(opt)) {
            *message =
                QStringLiteral("unknown option ") + opt + QLatin1Char('\n') + QString::fromLatin1(kUsage);
            return false;
        }
        if (i + 1 >= args.size()) {
            *message = opt + QStringLiteral(" needs a value (see --help)");
            return false;
        }
        const QString v = args[++i];
        bool ok = true;
        if (opt == QLatin1String("--dir")) {
            ok = !v.isEmpty();
            o.dir = absolutePath(v);
        } else if (opt == QLatin1String("--port")) {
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
            ok = ok && n >= 1 && n <= 9;
            o.periodIndex = n;
        } else if (opt == QLatin1String("--config")) {
            ok = !v.isEmpty();
            o.config = v;
        } else if (opt == QLatin1String("--cycles")) {
            o.cycles = v.toLongLong(&ok);
            ok = ok && o.cycles >= 1;
        } else if (opt == QLatin1String("--seconds")) {
            o.seconds = v.toDouble(&ok);
            ok = ok && o.seconds > 0;
        } else if (opt == QLatin1String("--alarm")) {
            QString why;
            if (!analysis::parseAlarmRule(v, &why)) {
                *message = why;
                return false;
            }
            o.alarms << v;
        }
        if (!ok) {
            *message = QStringLiteral("bad value for ") + opt + QStringLiteral(": ") + v +
                       QStringLiteral(" (see --help)");
            return false;
        }
    }
    return true;
}

} // namespace calorvue
