#pragma once
#include <QCoreApplication>
#include <QString>

namespace calorvue {

// The program's own refusal of a file: "ATTENZIONE", CR LF, message, two blanks, CR LF.
inline QString refusalText(const QString &message)
{
    return QCoreApplication::translate("MessageText", "ATTENZIONE") + QStringLiteral("\r\n") + message +
           QStringLiteral("  \r\n");
}

// A failure of the file system or the port: its description, one blank, CR LF.
inline QString systemFailureText(const QString &description)
{
    return description + QStringLiteral(" \r\n");
}

} // namespace calorvue
