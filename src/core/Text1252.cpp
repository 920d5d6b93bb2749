#include "core/Text1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace calorvue {

QString decode1252(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    Q_ASSERT(decoder.isValid());
    return decoder.decode(bytes);
}

QByteArray encode1252(const QString &text)
{
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Default);
    Q_ASSERT(encoder.isValid());
    QByteArray out = encoder.encode(text);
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
