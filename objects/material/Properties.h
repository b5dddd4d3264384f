#pragma once

#include "objects/material/Property.h"
#include "platform/core/KeyedCollection.h"

#include <memory>

class Properties
{
public:
    // A 1-based position or a key. A missing position or key gives nullptr.
    std::shared_ptr<Property> Item(const Variant &vIndex) const { return m_items.item(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal.
    void Add(const std::shared_ptr<Property> &property);

private:
    KeyedCollection<Property> m_items;
};
