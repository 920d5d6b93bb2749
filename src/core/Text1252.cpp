#include "core/Text1252.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

namespace calorvue {

namespace {

// The 256 characters of Windows-1252 as the system's converter names them, and
// the way back. Every byte decodes to one character, so the table is complete.
struct Table1252
{
    char16_t toUnicode[256];
    QHash<char16_t, char> toByte;

    Table1252()
    {
        QStringDecoder decoder("windows-1252");
        Q_ASSERT(decoder.isValid());
        for (int b = 0; b < 256; ++b) {
            const QString c = decoder.decode(QByteArray(1, char(b)));
            Q_ASSERT(c.size() == 1);
            toUnicode[b] = c.at(0).unicode();
            toByte.insert(toUnicode[b], char(b));
        }
    }
};

const Table1252 &table1252()
{
    static const Table1252 table;
    return table;
}

} // namespace

QString decode1252(const QByteArray &bytes)
{
    const Table1252 &t = table1252();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(t.toUnicode[static_cast<unsigned char>(bytes.at(i))]);
    return text;
}

QByteArray encode1252(const QString &text)
{
    // The system's encoder writes the control byte 0x1A for a character it cannot
    // hold; the files want a visible "?", one per character (surrogate pairs too).
    const Table1252 &t = table1252();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const auto it = t.toByte.constFind(c.unicode());
        out.append(it != t.toByte.constEnd() ? *it : '?');
    }
    return out;
}

QStringList splitCrLfLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (text.endsWith(QStringLiteral("\r\n")))
        lines.removeLast();
    return lines;
}

bool readText1252(const QString &path, QString *text, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    *text = decode1252(bytes);
    return true;
}

} // namespace calorvue
