#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace calorvue {

// The serial port as the protocol uses it. The real one wraps QSerialPort;
// tests script a fake.
class SerialLink
{
public:
    virtual ~SerialLink() = default;
    // Opens the named port at the speed, 8N1, no flow control. On failure
    // returns false with the system's description in *error.
    virtual bool open(const QString &portName, qint32 baud, QString *error) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual qint64 bytesWaiting() const = 0;
    virtual QByteArray takeAll() = 0; // all waiting input
    virtual void write(const QByteArray &bytes) = 0;
    virtual void discardInput() = 0; // drop what is waiting
    // Lets input gather in the driver for up to ms before the link reports it
    // again, so that an answer still on the wire does not wake the program for
    // every byte. A link that cannot do this reports input at once.
    virtual void holdInputFor(int ms) { Q_UNUSED(ms); }
    // Ends a hold at once and takes in what the driver gathered meanwhile, so
    // that bytesWaiting() tells everything that has arrived by now.
    virtual void releaseHeldInput() {}
};

} // namespace calorvue
