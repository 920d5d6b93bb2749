#include "acquisition/QtSerialLink.h"

#include "core/SessionMessages.h"

#include <QMetaObject>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace calorvue {

namespace {
// A permission error on a device this user may read and write is another
// program holding it (its lock file, or its exclusive use), not a matter of
// permissions: the system's text would send the operator the wrong way.
bool portInUse(const QSerialPort &port, const QString &portName)
{
    if (port.error() != QSerialPort::PermissionError)
        return false;
#ifdef Q_OS_UNIX
    const QString path =
        portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    return ::access(path.toLocal8Bit().constData(), R_OK | W_OK) == 0;
#else
    Q_UNUSED(portName);
    return true;
#endif
}
} // namespace

QtSerialLink::QtSerialLink(QObject *parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialLink::onError);
    connect(&m_port, &QSerialPort::readyRead, this, &QtSerialLink::onReadyRead);
    m_resume.setSingleShot(true);
    m_resume.setTimerType(Qt::PreciseTimer);
    connect(&m_resume, &QTimer::timeout, this, [this] {
        if (m_readNotifier && m_port.isOpen())
            m_readNotifier->setEnabled(true);
    });
}

QtSerialLink::~QtSerialLink()
{
    close();
}

bool QtSerialLink::open(const QString &portName, qint32 baud, QString *error)
{
    close();
    m_failure.clear();
    m_port.setPortName(portName);
    if (!m_port.open(QIODevice::ReadWrite)) {
        if (error)
            *error = portInUse(m_port, portName) ? portInUseText() : m_port.errorString();
        m_port.clearError();
        return false;
    }
    // A pseudo terminal refuses some of these settings; it still carries
    // bytes, so a refusal here is no failure of the link.
    m_port.setBaudRate(baud);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_port.clearError();
    m_failed = false;
    m_watching = true;
    m_readNotifier.clear();
    for (QSocketNotifier *n : m_port.findChildren<QSocketNotifier *>())
        if (n->type() == QSocketNotifier::Read)
            m_readNotifier = n;
    return true;
}

void QtSerialLink::close()
{
    m_resume.stop();
    if (m_readNotifier)
        m_readNotifier->setEnabled(true);
    m_readNotifier.clear();
    m_watching = false;
    m_failed = false;
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

bool QtSerialLink::isOpen() const
{
    return m_port.isOpen() && !m_failed;
}

qint64 QtSerialLink::bytesWaiting() const
{
    return isOpen() ? m_port.bytesAvailable() : 0;
}

QByteArray QtSerialLink::takeAll()
{
    return isOpen() ? m_port.readAll() : QByteArray();
}

void QtSerialLink::write(const QByteArray &bytes)
{
    if (isOpen())
        m_port.write(bytes);
}

void QtSerialLink::discardInput()
{
    if (!isOpen())
        return;
    m_port.clear(QSerialPort::Input);
    m_port.readAll(); // whatever QIODevice still held
}

void QtSerialLink::holdInputFor(int ms)
{
    if (!m_readNotifier || !isOpen() || ms <= 0)
        return;
    m_readNotifier->setEnabled(false);
    m_resume.start(ms);
}

void QtSerialLink::releaseHeldInput()
{
    m_resume.stop();
    if (!isOpen())
        return;
    if (m_readNotifier)
        m_readNotifier->setEnabled(true);
    // Reads what the driver holds now, without waiting: a zero timeout only
    // looks at the descriptor once. Also after a hold that has just ended, as
    // its notifier may not have had its turn yet.
    m_port.waitForReadyRead(0);
}

void QtSerialLink::onReadyRead()
{
    if (m_port.bytesAvailable() > kMaxBufferedInput)
        m_port.readAll();
}

void QtSerialLink::onError(QSerialPort::SerialPortError error)
{
    if (!m_watching || m_failed || error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return;
    m_failed = true;
    m_failure = m_port.errorString();
    // Closing inside QSerialPort's own signal would pull its notifiers away
    // under it; the queued close runs at the next turn of the event loop, and
    // until then the link already reads as closed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_failed && m_port.isOpen()) {
                m_watching = false;
                m_port.close();
            }
        },
        Qt::QueuedConnection);
    emit failed(m_failure);
}

} // namespace calorvue
