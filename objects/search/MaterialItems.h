#pragma once

#include "objects/search/MaterialItem.h"
#include "platform/core/KeyedCollection.h"
#include "platform/core/Variant.h"

// The hits of a property search, keyed by IdDesigCountry, in the order they were found.
class MaterialItems
{
public:
    // A 1-based position or an IdDesigCountry text; null when there is none.
    MaterialItemPtr Item(const Variant &vIndex) const { return m_items.item(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // library-internal: an item whose key is already present is not added.
    void Add(const MaterialItemPtr &item);
    bool Exists(const QString &key) const { return m_items.containsKey(key); }

private:
    KeyedCollection<MaterialItem> m_items;
};

using MaterialItemsPtr = std::shared_ptr<MaterialItems>;
