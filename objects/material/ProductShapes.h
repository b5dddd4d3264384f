#pragma once

#include "objects/material/ProductShape.h"
#include "platform/core/KeyedCollection.h"
#include "platform/dao/Recordset.h"

#include <memory>

class ProductShapes
{
public:
    // A 1-based position or a key. A missing position or key fails (5).
    std::shared_ptr<ProductShape> Item(const Variant &vIndex) const { return m_items.itemOrFail(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal.
    std::shared_ptr<ProductShape> Add(const RecordsetPtr &rsShape, const RecordsetPtr &rsSuppliers);

private:
    KeyedCollection<ProductShape> m_items;
};
