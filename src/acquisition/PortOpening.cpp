#include "acquisition/PortOpening.h"

#include "core/SessionMessages.h"

#include <QFileInfo>

namespace calorvue {

QString SerialPortPath(const ProgramFolder &folder, int portNumber)
{
    const QString name = QStringLiteral("COM") + QString::number(portNumber);
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return name;
#else
    QString published = folder.file(QStringLiteral("ports/") + name);
    // A link whose device is gone (adapter unplugged, simulator stopped) still
    // names the operator's port: opening it fails and says so, rather than
    // quietly opening some other serial line.
    const QFileInfo info(published);
    if (info.exists() || info.isSymLink())
        return published;
    return QStringLiteral("/dev/ttyS") + QString::number(portNumber - 1);
#endif
}

QString PortOpenFailedText(int portNumber)
{
    return portOpenFailedPrefix() + QStringLiteral("COM") + QString::number(portNumber);
}

bool OpenPortPath(SerialLink &link, const QString &path, const QString &label, qint32 baud,
                  ErrorReporter &reporter)
{
    if (link.isOpen())
        link.close();
    QString error;
    if (link.open(path, baud, &error))
        return true;
    // A port published as a link (ports/COMn) fails for the device behind it:
    // the reason names that device, so the user sees which one failed.
    const QFileInfo info(path);
    if (info.isSymLink())
        error += QStringLiteral(" (") + info.symLinkTarget() + QLatin1Char(')');
    reporter.GUI_ShowMsgBoxError(portOpenFailedPrefix() + label + QStringLiteral("\r\n\r\n") +
                                 systemFailureText(error));
    return false;
}

bool OpenPort(SerialLink &link, const ProgramFolder &folder, int portNumber, qint32 baud,
              ErrorReporter &reporter)
{
    return OpenPortPath(link, SerialPortPath(folder, portNumber),
                        QStringLiteral("COM") + QString::number(portNumber), baud, reporter);
}

bool ClosePort(SerialLink &link)
{
    if (link.isOpen())
        link.close();
    return link.isOpen();
}

} // namespace calorvue
