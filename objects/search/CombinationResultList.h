#pragma once

#include "objects/search/CombinationResultItem.h"

#include <vector>

class Variant;

// The combined result with a 1-based cursor; -1 after Clear.
//
// A combination can hold tens of thousands of items while only a page of them is shown, so the
// list keeps them compactly (ids that are numbers stay numbers) and Current() makes the item.
class CombinationResultList
{
public:
    // An id as the result gave it: a number, or else its text.
    class Id
    {
    public:
        Id() = default;
        explicit Id(const QString &text) : m_text(text) {}
        // The text a missing value gives is empty.
        static Id of(const Variant &value);
        QString toString() const { return m_isNumber ? QString::number(m_number) : m_text; }

    private:
        QString m_text;
        qint64 m_number = 0;
        bool m_isNumber = false;
    };

    struct Entry
    {
        Id idSteel;
        Id IdDesignation;
        Id IdDesigCountry;
        QString Designation;
        qint32 idCountry = 0;
        qint32 Order = 0;
    };

    CombinationResultList() { Clear(); }

    void Clear();
    int Count() const { return int(m_entries.size()); }
    // A null item is ignored. The list keeps a copy.
    void add(const CombinationResultItemPtr &item);
    void append(Entry &&entry) { m_entries.push_back(std::move(entry)); }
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
    std::vector<Entry> m_entries;
    int m_cursor = -1;
};

using CombinationResultListPtr = std::shared_ptr<CombinationResultList>;
