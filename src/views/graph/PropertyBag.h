#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace calorvue {

// The form's store of a control's design-time properties. Entries keep the
// order in which they were written; a value equal to its default is not kept.
class PropertyBag
{
public:
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue)
    {
        remove(name);
        if (value != defaultValue)
            m_items.append({name, value});
    }
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue) const
    {
        for (const auto &item : m_items)
            if (item.first == name)
                return item.second;
        return defaultValue;
    }
    // Names in the order they were stored.
    QStringList names() const
    {
        QStringList out;
        for (const auto &item : m_items)
            out.append(item.first);
        return out;
    }
    void clear() { m_items.clear(); }

private:
    void remove(const QString &name)
    {
        m_items.removeIf([&](const QPair<QString, QVariant> &item) { return item.first == name; });
    }
    QList<QPair<QString, QVariant>> m_items;
};

} // namespace calorvue
