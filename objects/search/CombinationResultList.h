#pragma once

#include "objects/search/CombinationResultItem.h"

#include <string>
#include <string_view>
#include <vector>

class Recordset;
class Variant;

// The combined result with a 1-based cursor; -1 after Clear.
//
// A combination can hold tens of thousands of items while only a page of them is shown, so the
// list keeps them compactly: ids that are numbers stay numbers, texts stay UTF-8 in one buffer,
// and Current() makes the item asked for.
class CombinationResultList
{
public:
    // A value kept by the list: a number, or a text in the list's buffer.
    class Value
    {
    public:
        Value() = default;

    private:
        friend class CombinationResultList;
        qint64 m_number = 0;   // the text's offset in the buffer when not a number
        quint32 m_length = 0;
        bool m_isNumber = false;
    };

    struct Entry
    {
        Value idSteel;
        Value IdDesignation;
        Value IdDesigCountry;
        Value Designation;
        qint32 idCountry = 0;
        qint32 Order = 0;
    };

    CombinationResultList() { Clear(); }

    void Clear();
    int Count() const { return int(m_entries.size()); }
    // A null item is ignored. The list keeps a copy.
    void add(const CombinationResultItemPtr &item);
    void append(const Entry &entry) { m_entries.push_back(entry); }
    // Room for as many entries as a build can make at most: only what is filled is touched.
    void reserve(size_t entries) { m_entries.reserve(entries); }

    // Values for a new entry. A whole number stays a number; anything else is kept as the text
    // it shows (empty for a missing value).
    Value keep(const Variant &value);
    Value keep(const QString &text);
    static Value keepNumber(qint64 number)
    {
        Value v;
        v.m_number = number;
        v.m_isNumber = true;
        return v;
    }
    // A text cell of a result; a Null fails as reading it as text does (94).
    Value keepTextCell(const Recordset &rs, qint32 row, int column);
    Value keepUtf8(std::string_view utf8);

    // A new item for the entry at the cursor, null while the cursor is below 1; a cursor past the
    // end fails (9).
    CombinationResultItemPtr Current() const;
    void MoveFirst();
    void MoveLast();
    // Can reach Count + 1, one past the last item.
    void MoveNext();
    void MovePrevious();
    // Ignored outside 1 .. Count.
    void Move(qint32 pos);
    int CursorPosition() const { return m_cursor; }

private:
    QString text(const Value &value) const;

    std::vector<Entry> m_entries;
    std::string m_texts;
    int m_cursor = -1;
};

using CombinationResultListPtr = std::shared_ptr<CombinationResultList>;
