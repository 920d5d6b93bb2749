#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace calorvue {

// Exit statuses of calorvue-record.
enum RecordExit {
    ExitDone = 0,
    ExitUsage = 1,
    ExitFileRefused = 2,  // program folder, offsets or configuration
    ExitNoInstrument = 3, // port not opened or instrument not found
    ExitCommError = 4,    // session ended by a communication error
    ExitRecordingFailed = 5,
};

struct RecordOptions
{
    QString dir;                    // the program folder, absolute
    std::optional<int> portNumber;  // --port N: COMn
    QString portPath;               // --port PATH, absolute
    std::optional<int> periodIndex; // --period INDEX (1..9)
    std::optional<QString> config;  // --config NAME
    qint64 cycles = 0;              // 0: no limit
    double seconds = 0;             // 0: no limit
    QStringList alarms;             // --alarm RULE, each checked; none given: allarmi.par's
};

// Parses the arguments (without the program name). Paths (--dir, --port PATH
// and defaultDir) come back absolute, taken from the current folder. On false,
// *message says why (an unknown option adds the usage lines); on --help or
// --version it holds the text for standard output and *helpOnly is set.
bool parseRecordOptions(const QStringList &args, const QString &defaultDir, RecordOptions &o,
                        QString *message, bool *helpOnly);

} // namespace calorvue
