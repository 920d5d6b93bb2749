/*
 * Turns the program folder's nomachine.txt into bench flags: ReadBenchFlags hands the bytes of a
 * regular, non-empty file to parseBenchFlags, and any other case gives default flags.
 */
#include "files/BenchFlagsFile.h"

#include "core/Text1252.h"
#include "core/TextHelpers.h"
#include "files/FileSupport.h"

#include <QFileInfo>

namespace calorvue {

BenchFlags parseBenchFlags(const QByteArray &bytes)
{
    BenchFlags flags;
    bool *const flagOf[] = {&flags.NoMachine, &flags.SkipBoard1Reply, &flags.SkipBoard2Reply,
                            &flags.Board2AsAddress01, &flags.Board1AsAddress02};
    // Only CR LF ends a line here: a file with LF alone is one line.
    const QStringList lines = splitCrLfLines(decode1252(bytes));
    // Lines past the fifth are ignored, and a file of fewer lines leaves the later flags as
    // BenchFlags starts them.
    for (int n = 0; n < 5 && n < lines.size(); ++n) {
        double value = 0;
        // A line that is no number leaves its flag as it was; "0" gives false, while "2" or "-1"
        // gives true.
        if (parseNumber(lines.at(n), &value, false))
            *flagOf[n] = value != 0;
    }
    return flags;
}

BenchFlags ReadBenchFlags(const ProgramFolder &folder)
{
    const QString path = folder.file(QStringLiteral("nomachine.txt"));
    if (!QFileInfo(path).isFile())
        return {};
    QByteArray bytes;
    if (!readFileBytes(path, &bytes, nullptr) || bytes.isEmpty())
        return {};
    return parseBenchFlags(bytes);
}

} // namespace calorvue
