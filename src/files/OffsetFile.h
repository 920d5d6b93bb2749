#pragma once
#include "core/EventPump.h"
#include "core/FileProblem.h"
#include "core/ProgramFolder.h"
#include "core/Records.h"

#include <QCoreApplication>

namespace calorvue {

// The offset file's refusals in the program's language; the constants are the
// same texts in the program's own Italian.
inline QString offsetsMissingText()
{
    return QCoreApplication::translate("OffsetFile", "Il file degli offset non esiste!");
}
inline QString offsetsInvalidText()
{
    return QCoreApplication::translate("OffsetFile", "Il file degli offset non è valido!");
}
inline QString offsetsOverflowText()
{
    return QCoreApplication::translate("OffsetFile", "Il file degli offset contiene più di 16 valori validi");
}
inline const QString kOffsetsMissing = QStringLiteral("Il file degli offset non esiste!");
inline const QString kOffsetsInvalid = QStringLiteral("Il file degli offset non \u00E8 valido!");
// Description of the failure when a seventeenth line passes: the table holds sixteen.
inline const QString kOffsetsOverflow =
    QStringLiteral("Il file degli offset contiene pi\u00F9 di 16 valori validi");

// Reads dati/offset.tcr into offsets; yields once to the pump after each line.
// On a failure offsets keep what was stored before it, except that a file
// found invalid leaves them all zero.
FileStatus LoadOffsets(const ProgramFolder &folder, ChannelTable<float> &offsets, EventPump &pump);

// One offset as the file may write it: a decimal number ("." or ","), blanks
// around, from -99.9 to 99.9 inclusive, compared as written (99.9 passes,
// 99.95 does not). *value gets it at single precision.
bool parseOffsetValue(const QString &text, float *value);

enum class OffsetText { Accepted, Invalid, Overflow };
// The lines of the file's text into offsets, in the order they pass; one yield
// per line. Invalid leaves what was stored: the caller clears the table.
OffsetText readOffsetText(const QString &text, ChannelTable<float> &offsets, EventPump &pump);

} // namespace calorvue
