#pragma once

#include "objects/material/FootnoteReference.h"
#include "platform/core/KeyedCollection.h"

#include <memory>

class References
{
public:
    // A 1-based position or a key. A missing position or key fails (5).
    std::shared_ptr<FootnoteReference> Item(const Variant &vIndex) const { return m_items.itemOrFail(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal.
    void Add(const std::shared_ptr<FootnoteReference> &reference);

private:
    KeyedCollection<FootnoteReference> m_items;
};
