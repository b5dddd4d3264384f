#pragma once

#include "objects/material/ChemicalCompostion.h"
#include "platform/core/KeyedCollection.h"
#include "platform/dao/Recordset.h"

#include <memory>

class ChemicalCompostions
{
public:
    // A 1-based position or a key. A missing position or key gives nullptr.
    std::shared_ptr<ChemicalCompostion> Item(const Variant &vIndex) const { return m_items.item(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal.
    std::shared_ptr<ChemicalCompostion> Add(const RecordsetPtr &rsAnalysis, const RecordsetPtr &rsElements,
                                            const RecordsetPtr &rsFootnotes, bool first);

private:
    KeyedCollection<ChemicalCompostion> m_items;
};
