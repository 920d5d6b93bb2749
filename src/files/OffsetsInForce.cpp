/*
 * Reads an offset file from any path by LoadOffsets' line rules without touching the program's
 * table or pump, and turns the single-precision values back into the decimals the file wrote.
 * offsetsInForceAt withholds them unless the file's modification time is before the recording's
 * start.
 */
#include "files/OffsetsInForce.h"

#include "core/EventPump.h"
#include "core/Text1252.h"
#include "core/WholeFileSave.h"
#include "files/FileSupport.h"
#include "files/OffsetFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <charconv>

namespace calorvue {

namespace {

class NoPump final : public EventPump
{
public:
    // readOffsetText yields after each line; here there is nothing to serve, so each yield does
    // nothing.
    void yieldOnce(std::optional<qint64>) override {}
};

// The decimal a single-precision offset was read from: the fewest digits that
// give the same float, as the file wrote it.
double asWritten(float v)
{
    char buffer[64];
    // The shortest fixed text that round-trips the float is reparsed as a double: 0.3f gives
    // "0.3", so the result is 0.3 rather than 0.30000001192092896.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed).ptr;
    double d = 0;
    std::from_chars(buffer, end, d);
    return d;
}

} // namespace

ChannelTable<double> offsetsAsWritten(const ChannelTable<float> &loaded)
{
    ChannelTable<double> offsets;
    for (int c = 1; c <= kChannelCount; ++c)
        offsets[c] = asWritten(loaded[c]);
    return offsets;
}

OffsetsRead readOffsetFileAt(const QString &path)
{
    OffsetsRead read;
    if (!QFileInfo::exists(path)) {
        read.why = path + QStringLiteral(": ") + offsetsMissingText();
        return read;
    }
    // A non-empty text from notAnInputFile refuses the path, with that text as the reason.
    if (const QString refused = notAnInputFile(path); !refused.isEmpty()) {
        read.why = path + QStringLiteral(": ") + refused;
        return read;
    }
    QByteArray bytes;
    QString error;
    if (!readFileBytes(path, &bytes, &error)) {
        read.why = path + QStringLiteral(": ") + error;
        return read;
    }
    ChannelTable<float> values;
    NoPump pump;
    // The table is local, so an Invalid result needs no clearing, unlike in LoadOffsets.
    switch (readOffsetText(decode1252(bytes), values, pump)) {
    case OffsetText::Accepted:
        read.offsets = offsetsAsWritten(values);
        return read;
    case OffsetText::Overflow:
        read.why = path + QStringLiteral(": ") + offsetsOverflowText();
        return read;
    case OffsetText::Invalid:
        break;
    }
    read.why = path + QStringLiteral(": ") + offsetsInvalidText();
    return read;
}

OffsetsRead offsetsInForceAt(const QString &path, const QDateTime &start)
{
    OffsetsRead read = readOffsetFileAt(path);
    if (!read.offsets)
        return read;
    const QDateTime changed = QFileInfo(path).lastModified();
    // Without a readable start there is no moment to compare against, so the offsets read are
    // dropped.
    if (!start.isValid()) {
        read.offsets.reset();
        read.why = QCoreApplication::translate(
            "OffsetsInForce",
            "l'inizio della registrazione non si legge: gli offset in vigore allora non sono noti");
        return read;
    }
    // The header keeps whole seconds: a change within the start's second may
    // have come after it, and counts as after.
    if (changed >= start) {
        read.offsets.reset();
        read.why = QCoreApplication::translate(
                       "OffsetsInForce", "%1 è stato modificato il %2, dopo l'inizio della registrazione "
                                         "(%3): gli offset in vigore allora non sono noti")
                       .arg(path, changed.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                            start.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    }
    return read;
}

} // namespace calorvue
