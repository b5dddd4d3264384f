#pragma once

#include "platform/core/Failure.h"
#include "platform/core/Variant.h"

#include <QHash>
#include <QList>

// Insertion-ordered dictionary with unique keys (numbers or texts), as the scripting runtime's
// Dictionary. The number 1 and the text "1" are different keys.
class Dictionary
{
public:
    int Count() const { return int(m_keys.size()); }
    bool Exists(const Variant &key) const { return m_index.contains(keyOf(key)); }

    // Fails with 457 when the key is already present.
    void Add(const Variant &key, const Variant &item)
    {
        const QString k = keyOf(key);
        if (m_index.contains(k))
            throw Failure(Failure::KeyAlreadyAssociated,
                          QStringLiteral("This key is already associated with an element of this collection"));
        m_index.insert(k, int(m_keys.size()));
        m_keys.append(key);
        m_items.append(item);
    }

    // Empty for a missing key (the runtime would add it; we never rely on that).
    Variant Item(const Variant &key) const
    {
        const auto it = m_index.constFind(keyOf(key));
        return it == m_index.constEnd() ? Variant() : m_items.at(*it);
    }
    // Replaces the item of an existing key or appends a new pair.
    void SetItem(const Variant &key, const Variant &item)
    {
        const auto it = m_index.constFind(keyOf(key));
        if (it == m_index.constEnd())
            Add(key, item);
        else
            m_items[*it] = item;
    }

    void Remove(const Variant &key)
    {
        const auto it = m_index.constFind(keyOf(key));
        if (it == m_index.constEnd())
            throw Failure(Failure::ElementNotFound, QStringLiteral("Element not found"));
        const int pos = *it;
        m_keys.removeAt(pos);
        m_items.removeAt(pos);
        rebuildIndex();
    }
    void RemoveAll()
    {
        m_keys.clear();
        m_items.clear();
        m_index.clear();
    }

    const QList<Variant> &Keys() const { return m_keys; }
    const QList<Variant> &Items() const { return m_items; }

private:
    // Numbers are one kind whatever their type; True and "True", Empty and "" stay apart.
    static QString keyOf(const Variant &key)
    {
        switch (key.type()) {
        case Variant::Type::Integer:
        case Variant::Type::Double:
            return QLatin1Char('n') + key.toInvariantString();
        case Variant::Type::Boolean:
            return QLatin1Char('b') + key.toInvariantString();
        case Variant::Type::Empty:
            return QStringLiteral("e");
        case Variant::Type::Null:
            return QStringLiteral("z");
        case Variant::Type::Text:
            break;
        }
        return QLatin1Char('t') + key.toInvariantString();
    }
    void rebuildIndex()
    {
        m_index.clear();
        for (int i = 0; i < m_keys.size(); ++i)
            m_index.insert(keyOf(m_keys.at(i)), i);
    }

    QList<Variant> m_keys;
    QList<Variant> m_items;
    QHash<QString, int> m_index;
};
