#include "RecordOptions.h"

namespace calorvue {

namespace {
const char kHelp[] = "Usage: calorvue-record [--dir DIR] [--port N|PATH] [--period INDEX] [--config NAME]\n"
                     "                       [--cycles N] [--seconds S]\n"
                     "\n"
                     "Reads the Termodisco instrument and records every cycle into a new CSV file in\n"
                     "DIR/dati/logfiles, printing each line of the recording to standard output and\n"
                     "the recording's path and every error message to standard error.\n"
                     "\n"
                     "  --dir DIR       program folder (default: the executable's folder); settings come\n"
                     "                  from DIR/calorvue.par, offsets from DIR/dati/offset.tcr\n"
                     "  --port N|PATH   COM port number 1..16 (DIR/ports/COMn when present, else\n"
                     "                  /dev/ttyS<n-1>), or the path of a serial device\n"
                     "  --period INDEX  sampling period index 1..9 (0,5 s ... 10 min)\n"
                     "  --config NAME   configuration name (a file in DIR/dati/configs, or \"(nessuna)\")\n"
                     "  --cycles N      stop after N recorded cycles\n"
                     "  --seconds S     stop after S seconds\n"
                     "At periods of 1 s and more recording starts with the second reading (the first\n"
                     "comes at once, the second two periods later), so TIME tells the real intervals.\n"
                     "Options override the parameter file without saving it. SIGINT and SIGTERM end\n"
                     "the recording cleanly with its footer.\n"
                     "\n"
                     "Exit status: 0 done, 1 bad usage, 2 offsets or configuration refused, 3 port not\n"
                     "opened or instrument not found, 4 session ended by a communication error,\n"
                     "5 recording failed.\n";
} // namespace

bool parseRecordOptions(const QStringList &args, const QString &defaultDir, RecordOptions &o,
                        QString *message, bool *helpOnly)
{
    *helpOnly = false;
    o.dir = defaultDir;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &opt = args[i];
        if (opt == QLatin1String("--help") || opt == QLatin1String("-h")) {
            *message = QString::fromLatin1(kHelp);
            *helpOnly = true;
            return false;
        }
        if (i + 1 >= args.size()) {
            *message = opt + QStringLiteral(" needs a value (see --help)");
            return false;
        }
        const QString v = args[++i];
        bool ok = true;
        if (opt == QLatin1String("--dir")) {
            o.dir = v;
        } else if (opt == QLatin1String("--port")) {
            const int n = v.toInt(&ok);
            if (ok) {
                ok = n >= 1 && n <= 16;
                o.portNumber = n;
            } else {
                ok = !v.isEmpty();
                o.portPath = v;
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
        } else {
            *message = QStringLiteral("unknown option ") + opt + QStringLiteral(" (see --help)");
            return false;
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
