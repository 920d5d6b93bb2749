#include "report/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace calorvue::report {

void JsonWriter::separate()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        if (!m_first.back())
            m_out += ',';
        m_first.back() = false;
    }
}

JsonWriter &JsonWriter::beginObject()
{
    separate();
    m_out += '{';
    m_first.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    m_first.pop_back();
    m_out += '}';
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    separate();
    m_out += '[';
    m_first.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    m_first.pop_back();
    m_out += ']';
    return *this;
}

JsonWriter &JsonWriter::key(const char *name)
{
    separate();
    writeString(QString::fromLatin1(name));
    m_out += ':';
    m_afterKey = true;
    return *this;
}

JsonWriter &JsonWriter::value(double v)
{
    if (!std::isfinite(v))
        return null();
    separate();
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, res.ptr - buf);
    return *this;
}

JsonWriter &JsonWriter::value(qint64 v)
{
    separate();
    m_out += QByteArray::number(v);
    return *this;
}

JsonWriter &JsonWriter::value(bool v)
{
    separate();
    m_out += v ? "true" : "false";
    return *this;
}

JsonWriter &JsonWriter::value(const QString &v)
{
    separate();
    writeString(v);
    return *this;
}

void JsonWriter::writeString(const QString &v)
{
    m_out += '"';
    for (const QChar ch : v) {
        const char16_t u = ch.unicode();
        switch (u) {
        case '"':
            m_out += "\\\"";
            break;
        case '\\':
            m_out += "\\\\";
            break;
        case '\n':
            m_out += "\\n";
            break;
        case '\r':
            m_out += "\\r";
            break;
        case '\t':
            m_out += "\\t";
            break;
        default:
            if (u < 0x20)
                m_out += QByteArray("\\u00") + QByteArray::number(u, 16).rightJustified(2, '0');
            else
                m_out += QString(ch).toUtf8();
        }
    }
    m_out += '"';
}

JsonWriter &JsonWriter::null()
{
    separate();
    m_out += "null";
    return *this;
}

} // namespace calorvue::report
