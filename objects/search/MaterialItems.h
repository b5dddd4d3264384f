#pragma once

#include "objects/search/MaterialItem.h"
#include "platform/core/Variant.h"

#include <QHash>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The hits of a property search, keyed by IdDesigCountry, in the order they were found.
//
// A broad search finds a hundred thousand hits and more while a page of them is shown, so the
// collection keeps them compactly (ids that are whole numbers as numbers, texts as UTF-8 in one
// buffer) and makes an item when one is asked for; an item stays the same object while anyone
// holds it.
class MaterialItems
{
public:
    // A 1-based position or an IdDesigCountry text; null when there is none.
    MaterialItemPtr Item(const Variant &vIndex) const;
    int Count() const { return int(m_entries.size()); }

    class const_iterator
    {
    public:
        MaterialItemPtr operator*() const { return m_items->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return m_index == o.m_index; }
        bool operator!=(const const_iterator &o) const { return m_index != o.m_index; }

    private:
        friend class MaterialItems;
        const_iterator(const MaterialItems *items, size_t index) : m_items(items), m_index(index) {}
        const MaterialItems *m_items;
        size_t m_index;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_entries.size()}; }

    // Fields of the item at a 0-based index below Count, without making the item: what a hit
    // list shows of every hit.
    QString designationAt(int index) const { return text(m_entries[size_t(index)].designation); }
    QString materialNoAt(int index) const { return text(m_entries[size_t(index)].materialNo); }
    QString keyAt(int index) const { return text(m_entries[size_t(index)].key); }
    qint32 orderAt(int index) const { return m_entries[size_t(index)].order; }
    // The 0-based index of the item with this key; -1 when there is none.
    int indexOf(const QString &key) const { return find(key); }

    // library-internal: an item whose key is already present is not added.
    void Add(const MaterialItemPtr &item);
    bool Exists(const QString &key) const { return find(key) >= 0; }

    // library-internal, for the search's rows: a field as read, a whole number or UTF-8 text.
    struct Field
    {
        bool isNumber = false;
        qint64 number = 0;
        std::string_view utf8;
    };
    // Whether an item with this key is present.
    bool Exists(const Field &key) const { return find(key) >= 0; }
    // Adds an item unless its key is present.
    void add(const Field &steel, const Field &label, const Field &designation, const Field &materialNo,
             const Field &type, qint32 country, const Field &key, qint32 order);
    // Room for `count` items more.
    void reserve(size_t count);

private:
    // A kept value: a whole number, or a text at an offset of the buffer.
    struct Value
    {
        qint64 number = 0;   // the offset when a text
        quint32 length = 0;
        bool isNumber = false;
    };
    struct Entry
    {
        Value steel;
        Value label;
        Value designation;
        Value materialNo;
        Value type;
        Value key;
        qint32 country = 0;
        qint32 order = 0;
    };

    Value keep(const Field &field);
    Value keep(const QString &text);
    QString text(const Value &value) const;
    int find(const QString &key) const;
    int find(const Field &key) const;
    void index(const Value &key, int position);
    MaterialItemPtr at(size_t index) const;

    std::vector<Entry> m_entries;
    std::string m_texts;
    // The position of each key: keys that are whole numbers by their number, others by text.
    QHash<qint64, int> m_numberKeys;
    QHash<QString, int> m_textKeys;
    // The items made so far, so that an item asked for twice is the same object.
    mutable std::vector<std::weak_ptr<MaterialItem>> m_made;
};

using MaterialItemsPtr = std::shared_ptr<MaterialItems>;
