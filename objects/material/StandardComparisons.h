#pragma once

#include "objects/material/StandardComparison.h"
#include "platform/core/KeyedCollection.h"
#include "platform/dao/Recordset.h"

#include <memory>

// The standard comparison of a steel: its equivalent designations in the order found.
class StandardComparisons
{
public:
    // A 1-based position or a key. A missing position or key fails (5).
    std::shared_ptr<StandardComparison> Item(const Variant &vIndex) const { return m_items.itemOrFail(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal. Fills a record from the current row of `row`; `language` picks the
    // prefix of non-standardised names.
    std::shared_ptr<StandardComparison> Add(const RecordsetPtr &row, int language);

    // The shown name of a standard: trimmed; a name that begins with "-" marks a group of
    // non-standardised steels and gets the language's words in place of that leading "-" (a "-"
    // further in stays). Null gives "".
    static QString standardDesignation(const Variant &name, int language);
    // "" for a language without such words.
    static QString nonStandardPrefix(int language);

private:
    KeyedCollection<StandardComparison> m_items;
};
