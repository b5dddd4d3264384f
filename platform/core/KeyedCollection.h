#pragma once

#include "platform/core/Failure.h"
#include "platform/core/Variant.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// The keyed collection every collection class of the library wraps: an ordered list of items,
// each under a unique text key, reachable by 1-based position or by key.
//
// add() keys an item with the decimal text of a running counter that starts at 1; with first
// set it goes to position 1 but still takes the next key. addKeyed() uses the caller's key and
// fails on a key already present. item() gives nullptr for a missing position or key;
// itemOrFail() throws (5, "Invalid procedure call or argument"), the per-class choice.
template <typename T>
class KeyedCollection
{
public:
    using Ptr = std::shared_ptr<T>;

    int Count() const { return int(m_items.size()); }

    Ptr add(Ptr item, bool first = false)
    {
        const QString key = QString::number(m_counter);
        ++m_counter;
        insert(key, item, first);
        return item;
    }

    Ptr addKeyed(const QString &key, Ptr item)
    {
        if (m_byKey.contains(key))
            throw Failure(Failure::KeyAlreadyAssociated,
                          QStringLiteral("This key is already associated with an element of this collection"));
        insert(key, item, false);
        return item;
    }

    // A number is a 1-based position, a text is a key.
    Ptr item(const Variant &index) const
    {
        if (index.isNumeric()) {
            const qint64 pos = index.toLongLong();
            if (pos < 1 || pos > qint64(m_items.size()))
                return nullptr;
            return m_items[size_t(pos - 1)].second;
        }
        if (index.isText())
            return m_byKey.value(index.toString());
        return nullptr;
    }

    Ptr itemOrFail(const Variant &index) const
    {
        Ptr p = item(index);
        if (!p)
            throw Failure(Failure::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
        return p;
    }

    bool containsKey(const QString &key) const { return m_byKey.contains(key); }
    QString keyAt(int position) const
    {
        if (position < 1 || position > Count())
            throw Failure(Failure::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
        return m_items[size_t(position - 1)].first;
    }
    qint64 counter() const { return m_counter; }

    struct const_iterator
    {
        typename std::vector<std::pair<QString, Ptr>>::const_iterator it;
        const Ptr &operator*() const { return it->second; }
        const_iterator &operator++() { ++it; return *this; }
        bool operator!=(const const_iterator &o) const { return it != o.it; }
        bool operator==(const const_iterator &o) const { return it == o.it; }
    };
    const_iterator begin() const { return {m_items.cbegin()}; }
    const_iterator end() const { return {m_items.cend()}; }

private:
    void insert(const QString &key, const Ptr &item, bool first)
    {
        if (first)
            m_items.insert(m_items.begin(), {key, item});
        else
            m_items.push_back({key, item});
        m_byKey.insert(key, item);
    }

    std::vector<std::pair<QString, Ptr>> m_items;
    QHash<QString, Ptr> m_byKey;
    qint64 m_counter = 1;
};
