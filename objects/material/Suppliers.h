#pragma once

#include "objects/material/Supplier.h"
#include "platform/core/KeyedCollection.h"
#include "platform/dao/Recordset.h"

#include <memory>

class Suppliers
{
public:
    // A 1-based position or a key. A missing position or key fails (5).
    std::shared_ptr<Supplier> Item(const Variant &vIndex) const { return m_items.itemOrFail(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal.
    // Never fails: a field that cannot be read keeps its initial value.
    std::shared_ptr<Supplier> Add(const RecordsetPtr &rsSupplier, const RecordsetPtr &rsTradenames = nullptr);

private:
    KeyedCollection<Supplier> m_items;
};
