/*
 * Reads dati/offset.tcr. Each line has the key for its own line number stripped, is checked as a
 * decimal within ±99.9 by its written digits, and on passing is stored in the next slot of the
 * 1-based sixteen-channel table. readOffsetText does the per-line work and yields to the pump once
 * per line. parseOffsetValue checks one value. LoadOffsets adds the folder and file checks and
 * maps the outcome to a FileStatus.
 */
#include "files/OffsetFile.h"

#include "core/Text1252.h"
#include "core/TextHelpers.h"
#include "files/FileSupport.h"

#include <QFileInfo>
#include <charconv>
#include <string>

namespace calorvue {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// |number| <= 99.9, decided on the digits as written rather than on a binary value.
bool withinLimit(const QString &integer, const QString &fraction)
{
    // Leading zeros of the integer part and trailing zeros of the fraction do not change the
    // value, so "099.90" is judged as integer "99" and fraction "9".
    QString i = integer;
    while (i.startsWith(QLatin1Char('0')))
        i.remove(0, 1);
    QString f = fraction;
    while (f.endsWith(QLatin1Char('0')))
        f.chop(1);
    // Once stripped, an integer part of fewer than two digits is at most 9.x, and one of more than
    // two is at least 100.
    if (i.size() < 2)
        return true;
    if (i.size() > 2)
        return false;
    if (i != QLatin1String("99"))
        return true;
    // 99 plus a fraction up to .9: any fraction that does not start with 9
    // (99.1 .. 99.89...) is below the limit, and of those that do only ".9"
    // itself (trailing zeros already gone) is not above it.
    return f.isEmpty() || f.at(0) != QLatin1Char('9') || f == QLatin1String("9");
}

} // namespace

bool parseOffsetValue(const QString &text, float *value)
{
    if (!parseNumber(text, nullptr, true))
        return false;
    const QString t = text.trimmed();
    QString sign;
    qsizetype pos = 0;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        sign = t.left(1);
        pos = 1;
    }
    QString integer;
    QString fraction;
    bool inFraction = false;
    for (; pos < t.size(); ++pos) {
        const QChar c = t.at(pos);
        if (!inFraction && (c == QLatin1Char('.') || c == QLatin1Char(',')))
            inFraction = true;
        else if (!isAsciiDigit(c))
            return false;
        else
            (inFraction ? fraction : integer) += c;
    }
    if (!withinLimit(integer, fraction))
        return false;
    // A zero before and after lets an empty part still parse: ".5" becomes "0.50" and "7." becomes
    // "07.0".
    const std::string ascii =
        (QStringLiteral("0") + integer + QLatin1Char('.') + fraction + QLatin1Char('0')).toStdString();
    float magnitude = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
    if (res.ec != std::errc())
        return false;
    if (value)
        *value = sign == QLatin1String("-") ? -magnitude : magnitude;
    return true;
}

OffsetText readOffsetText(const QString &text, ChannelTable<float> &offsets, EventPump &pump)
{
    const QStringList lines = splitTextLines(text);
    int lineNo = 0;
    int accepted = 0;
    for (const QString &line : lines) {
        ++lineNo;
        // The key comes from the line number, not from the count of accepted values, so a skipped
        // line shifts no key; every occurrence of the key is removed before parsing.
        const QString key = ZeroPad(lineNo, 2) + QLatin1Char('=');
        float value = 0;
        if (parseOffsetValue(QString(line).remove(key), &value)) {
            // The seventeenth passing line stops the read at once; slots 1..16 already hold the
            // first sixteen values.
            if (++accepted > kChannelCount)
                return OffsetText::Overflow;
            offsets[accepted] = value;
        }
        pump.yieldOnce();
    }
    return accepted == kChannelCount ? OffsetText::Accepted : OffsetText::Invalid;
}

FileStatus LoadOffsets(const ProgramFolder &folder, ChannelTable<float> &offsets, EventPump &pump)
{
    QString error;
    if (!ensureFolder(folder.dati(), &error))
        return FileProblem::systemFailure(error);
    const QString path = folder.file(QStringLiteral("dati/offset.tcr"));
    if (!QFileInfo(path).isFile())
        return FileProblem::refusal(offsetsMissingText());
    QByteArray bytes;
    if (!readFileBytes(path, &bytes, &error))
        return FileProblem::systemFailure(error);

    switch (readOffsetText(decode1252(bytes), offsets, pump)) {
    case OffsetText::Accepted:
        return {};
    case OffsetText::Overflow:
        return FileProblem::systemFailure(offsetsOverflowText());
    case OffsetText::Invalid:
        break;
    }
    // Only Invalid clears the table; Overflow keeps the sixteen values already read.
    offsets.fill(0.0f);
    return FileProblem::refusal(offsetsInvalidText());
}

} // namespace calorvue
