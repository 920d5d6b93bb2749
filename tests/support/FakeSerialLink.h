#pragma once
#include "FakeClock.h"
#include "acquisition/SerialLink.h"

#include <QList>
#include <QMap>
#include <optional>

namespace calorvue::test {

// A scripted serial port on the fake clock. Input is scheduled at given
// times and becomes waiting input when the FakeEventPump reaches that time.
// Commands written may trigger replies: a queued reply is used once, a
// standing reply every time.
class FakeSerialLink final : public SerialLink
{
public:
    struct Piece
    {
        qint64 afterMs; // from the write of the command
        QByteArray bytes;
    };
    using Reply = QList<Piece>;

    explicit FakeSerialLink(FakeClock &clock) : m_clock(clock) {}

    bool open(const QString &portName, qint32 baud, QString *error) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    qint64 bytesWaiting() const override { return m_waiting.size(); }
    QByteArray takeAll() override;
    void write(const QByteArray &bytes) override;
    void discardInput() override;
    // A hold keeps scheduled input "in the driver" until it ends or is released.
    void holdInputFor(int ms) override;
    void releaseHeldInput() override;

    void queueReply(const QByteArray &command, const Reply &reply) { m_queued[command].append(reply); }
    void setStandingReply(const QByteArray &command, const Reply &reply) { m_standing[command] = reply; }
    void clearStandingReply(const QByteArray &command) { m_standing.remove(command); }
    void scheduleInput(qint64 atMs, const QByteArray &bytes);
    void scheduleClose(qint64 atMs) { m_closeAt = atMs; }
    // The port drops when the n-th command (1-based) is written; that command is lost.
    void closeOnWrite(int n) { m_closeOnWrite = n; }

    // Earliest scheduled input or close still to come.
    std::optional<qint64> nextEventMs() const;
    // Makes everything scheduled up to now happen.
    void deliverDue();

    QList<QByteArray> writes;
    QList<qint64> writeTimes;
    QStringList openedNames;
    QList<qint32> openedBauds;
    struct Hold
    {
        qint64 atMs;
        int ms;
    };
    QList<Hold> holds; // every hold asked for
    int releases = 0;  // releaseHeldInput calls that ended a hold
    int discards = 0;
    QByteArray discarded; // bytes dropped by discardInput
    bool failOpen = false;
    QString openError = QStringLiteral("No such file or directory");

private:
    struct Arrival
    {
        qint64 atMs;
        QByteArray bytes;
    };
    FakeClock &m_clock;
    bool m_open = false;
    QByteArray m_waiting;
    QList<Arrival> m_arrivals; // kept in time order
    QMap<QByteArray, QList<Reply>> m_queued;
    QMap<QByteArray, Reply> m_standing;
    std::optional<qint64> m_closeAt;
    std::optional<qint64> m_heldUntil;
    int m_closeOnWrite = 0;
};

// A board answer: ">", the fields, CR.
QByteArray boardAnswer(const QStringList &fields);
// Eight copies of one field.
QStringList eightFields(const QString &field);

} // namespace calorvue::test
