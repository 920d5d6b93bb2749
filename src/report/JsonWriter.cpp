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
    // A key is one of the contract's names, plain ASCII with nothing to escape.
    m_out += '"';
    m_out += name;
    m_out += "\":";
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
    // The characters that need no escape go in by runs, as UTF-8: one at a
    // time would cost an allocation each (a chart of ten thousand runs is
    // half a million of them) and would split a surrogate pair in two.
    qsizetype plain = 0;
    auto flush = [&](qsizetype end) {
        if (end <= plain)
            return;
        const QStringView run = QStringView(v).mid(plain, end - plain);
        // Plain ASCII (names, dates, numbers: nearly every string) is copied
        // straight in; anything else goes through the UTF-8 encoder.
        bool ascii = true;
        for (const QChar c : run)
            ascii = ascii && c.unicode() < 0x80;
        if (!ascii) {
            m_out += run.toUtf8();
            return;
        }
        const qsizetype at = m_out.size();
        m_out.resize(at + run.size());
        char *to = m_out.data() + at;
        for (const QChar c : run)
            *to++ = char(c.unicode());
    };
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t u = v[i].unicode();
        if (u >= 0x20 && u != '"' && u != '\\')
            continue;
        flush(i);
        plain = i + 1;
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
            m_out += QByteArray("\\u00") + QByteArray::number(u, 16).rightJustified(2, '0');
        }
    }
    flush(v.size());
    m_out += '"';
}

JsonWriter &JsonWriter::null()
{
    separate();
    m_out += "null";
    return *this;
}

} // namespace calorvue::report
