#pragma once
#include "acquisition/SerialLink.h"

#include <functional>

namespace calorvue::bench {

// Passes every call to the real link and tells an observer what goes out and
// what comes in, at the moment it happens: commands before they are written,
// input as the protocol takes it.
class TimedLink final : public SerialLink
{
public:
    using Observer = std::function<void(const QByteArray &bytes)>;

    explicit TimedLink(SerialLink &inner) : m_inner(inner) {}
    void setWriteObserver(Observer o) { m_onWrite = std::move(o); }
    void setInputObserver(Observer o) { m_onInput = std::move(o); }

    bool open(const QString &portName, qint32 baud, QString *error) override;
    void close() override { m_inner.close(); }
    bool isOpen() const override { return m_inner.isOpen(); }
    qint64 bytesWaiting() const override { return m_inner.bytesWaiting(); }
    QByteArray takeAll() override;
    void write(const QByteArray &bytes) override;
    void discardInput() override { m_inner.discardInput(); }
    void holdInputFor(int ms) override { m_inner.holdInputFor(ms); }

private:
    SerialLink &m_inner;
    Observer m_onWrite;
    Observer m_onInput;
};

} // namespace calorvue::bench
