#pragma once
#include "acquisition/SerialLink.h"

#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>

namespace calorvue {

// The serial link over QSerialPort. Input arrives through readyRead while the
// event loop runs, so a waiting pump wakes as soon as bytes come in.
//
// A device that vanishes (USB adapter unplugged, Bluetooth link lost, pseudo
// terminal closed) makes QSerialPort report a storm of errors while still
// claiming to be open: the first error other than NoError and TimeoutError
// marks the link closed at once and closes the port from the event loop.
class QtSerialLink final : public QObject, public SerialLink
{
    Q_OBJECT
public:
    explicit QtSerialLink(QObject *parent = nullptr);
    ~QtSerialLink() override;

    bool open(const QString &portName, qint32 baud, QString *error) override;
    void close() override;
    bool isOpen() const override;
    qint64 bytesWaiting() const override;
    QByteArray takeAll() override;
    void write(const QByteArray &bytes) override;
    void discardInput() override;
    void holdInputFor(int ms) override;
    void releaseHeldInput() override;

    // Whether holdInputFor can hold input on this open port. The hold pauses
    // QSerialPort's read notifier, which it does not publish: a Qt update that
    // renames or drops it turns this false (and the link back to reporting
    // every byte at once), which a test catches.
    bool canHoldInput() const { return !m_readNotifier.isNull(); }

    // The system's description of the error that closed the link, if any.
    QString failureText() const { return m_failure; }

    // Input held between commands is dropped beyond this, so a flood on the
    // line cannot grow memory without bound.
    static constexpr qint64 kMaxBufferedInput = qint64(64) * 1024;

signals:
    void failed(const QString &description);

private:
    void onError(QSerialPort::SerialPortError error);
    void onReadyRead();

    QSerialPort m_port;
    // QSerialPort's own read notifier, paused by holdInputFor and resumed by
    // m_resume; null when the port has none we can reach (input then comes at once).
    QPointer<QSocketNotifier> m_readNotifier;
    QTimer m_resume;
    bool m_watching = false; // errors count only once the port is open and set up
    bool m_failed = false;
    QString m_failure;
};

} // namespace calorvue
