#pragma once

#include "objects/material/Standard.h"
#include "platform/core/KeyedCollection.h"
#include "platform/dao/Recordset.h"

#include <memory>

class Standards
{
public:
    // A 1-based position or a key. A missing position or key fails (5).
    std::shared_ptr<Standard> Item(const Variant &vIndex) const { return m_items.itemOrFail(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal.
    std::shared_ptr<Standard> Add(const RecordsetPtr &rsStandard, const RecordsetPtr &rsDetail);

private:
    KeyedCollection<Standard> m_items;
};
