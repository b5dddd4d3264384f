#pragma once

#include "objects/material/Element.h"
#include "platform/core/KeyedCollection.h"
#include "platform/dao/Recordset.h"

#include <memory>

class Elements
{
public:
    // A 1-based position or a key. A missing position or key fails (5).
    std::shared_ptr<Element> Item(const Variant &vIndex) const { return m_items.itemOrFail(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal.
    std::shared_ptr<Element> Add(const RecordsetPtr &rsElement, const RecordsetPtr &rsFootnotes);
    // Keyed by the element id instead of the running count; a repeated id fails (457).
    std::shared_ptr<Element> AddListElement(const RecordsetPtr &rs);

private:
    KeyedCollection<Element> m_items;
};
