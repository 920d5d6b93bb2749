#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace calorvue::report {

// Writes JSON text with the keys in the order given (the report reads top to
// bottom like its contract) and every number in its shortest form that reads
// back as the same double. A number that is not finite is written as null.
class JsonWriter
{
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    JsonWriter &key(const char *name);
    JsonWriter &value(double v);
    JsonWriter &value(qint64 v);
    JsonWriter &value(int v) { return value(qint64(v)); }
    JsonWriter &value(bool v);
    JsonWriter &value(const QString &v);
    JsonWriter &null();
    template <typename T> JsonWriter &value(const std::optional<T> &v) { return v ? value(*v) : null(); }

    void reserve(qsizetype bytes) { m_out.reserve(bytes); }
    const QByteArray &text() const { return m_out; }
    // The text written since the last take(), handed out and forgotten: a
    // long array is written piece by piece, never held whole.
    QByteArray take() { return std::exchange(m_out, QByteArray()); }

private:
    void separate();
    void writeString(const QString &v);
    QByteArray m_out;
    std::vector<bool> m_first; // per open object or array: nothing written in it yet
    bool m_afterKey = false;
};

} // namespace calorvue::report
