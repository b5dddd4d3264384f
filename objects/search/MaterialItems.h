#pragma once

#include "objects/search/MaterialItem.h"
#include "platform/core/Variant.h"

#include <QHash>
#include <QString>

#include <memory>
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
    int Count() const { return int(m_count); }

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
    const_iterator end() const { return {this, m_count}; }

    // Fields of the item at a 0-based index below Count, without making the item: what a hit
    // list shows of every hit.
    QString designationAt(int index) const { return text(entry(size_t(index)).designation); }
    QString materialNoAt(int index) const { return text(entry(size_t(index)).materialNo); }
    QString keyAt(int index) const { return text(entry(size_t(index)).key); }
    qint32 orderAt(int index) const { return entry(size_t(index)).order; }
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
    // A kept value in 64 bits: a whole number in the low 63 (the top bit clear), or a text of the
    // buffer (the top bit set, its offset above the 24 bits of its length).
    struct Value
    {
        quint64 bits = 0;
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
    // Entries in blocks of a fixed size: a growing result is never copied whole, and what it
    // holds beyond its count is less than a block.
    static constexpr int BlockBits = 12;
    static constexpr size_t BlockSize = size_t(1) << BlockBits;

    static bool isNumber(Value v);
    static qint64 number(Value v);
    // The number a field is kept as; false when it is kept as text.
    static bool numberOf(const Field &field, qint64 &n);
    Value keep(const Field &field);
    Value keep(const QString &text);
    QString text(const Value &value) const;
    int find(const QString &key) const;
    int find(const Field &key) const;
    void index(const Value &key, int position);
    void append(const Entry &e);
    const Entry &entry(size_t index) const { return m_blocks[index >> BlockBits][index & (BlockSize - 1)]; }
    MaterialItemPtr at(size_t index) const;

    std::vector<std::unique_ptr<Entry[]>> m_blocks;
    size_t m_count = 0;
    std::string m_texts;
    // The position of each key: keys kept as numbers by their number, others by text.
    QHash<qint64, int> m_numberKeys;
    QHash<QString, int> m_textKeys;
    // The items made and maybe still held, so that an item asked for twice while held is the same
    // object; those no longer held are dropped as the table grows.
    mutable QHash<int, std::weak_ptr<MaterialItem>> m_made;
    mutable qsizetype m_madeLimit = 1024;
};

using MaterialItemsPtr = std::shared_ptr<MaterialItems>;
