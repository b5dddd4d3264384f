#pragma once

#include "objects/search/CombinationResultItem.h"

#include <vector>

// The combined result with a 1-based cursor; -1 after Clear.
class CombinationResultList
{
public:
    CombinationResultList() { Clear(); }

    void Clear();
    int Count() const { return int(m_items.size()); }
    // A null item is ignored.
    void add(const CombinationResultItemPtr &item);
    // The item at the cursor, null while the cursor is below 1; a cursor past the end fails (9).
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
    std::vector<CombinationResultItemPtr> m_items;
    int m_cursor = -1;
};

using CombinationResultListPtr = std::shared_ptr<CombinationResultList>;
