#pragma once
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace calorvue::test {

// calorvue.par bytes: five NUL-terminated fields, CR LF.
inline QByteArray paramBytes(const QByteArray &cfg, const QByteArray &op, const QByteArray &eq, int index,
                             int port)
{
    QByteArray b;
    for (const QByteArray &f : {cfg, op, eq, QByteArray::number(index), QByteArray::number(port)})
        b += f + '\0';
    return b + "\r\n";
}

// A configuration file: type, count, sixteen channel lines with these positions.
inline QByteArray cfgBytes(const QByteArray &type, int count, const QList<int> &positions)
{
    QByteArray b = "TC_TYPE=" + type + "\r\nTC_COUNT=" + QByteArray::number(count) + "\r\n";
    for (int n = 1; n <= 16; ++n) {
        b += (n < 10 ? "0" : "") + QByteArray::number(n) + "=" +
             QByteArray::number(n <= positions.size() ? positions[n - 1] : 0) + "\r\n";
    }
    return b;
}

inline QByteArray fornoA()
{
    return cfgBytes("K", 12, {1, 2, 3, 5, 7, 9, 12, 14, 16, 21, 25, 40, 0, 0, 0, 38});
}

// Runs `act` on the modal widget that the next call opens (it runs inside
// that widget's own event loop). The pointer is null when no modal widget came.
inline void onNextModal(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, qApp, [act] { act(QApplication::activeModalWidget()); });
}

// Picks an entry as the operator does (the list's click handler runs).
inline bool pickEntry(QComboBox *combo, const QString &text)
{
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    emit combo->activated(i);
    return true;
}

inline QStringList entries(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

} // namespace calorvue::test
