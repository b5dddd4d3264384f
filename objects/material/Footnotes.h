#pragma once

#include "objects/material/Footnote.h"
#include "platform/core/KeyedCollection.h"
#include "platform/dao/Recordset.h"

#include <memory>

class Footnotes
{
public:
    // A 1-based position or a key. A missing position or key fails (5).
    std::shared_ptr<Footnote> Item(const Variant &vIndex) const { return m_items.itemOrFail(vIndex); }
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Library-internal.
    void Add(const std::shared_ptr<Footnote> &footnote);
    // Stores the remark of the current row unless a footnote with its id is there already; the
    // symbol numbers the footnotes of the bag per property type ("1.3)"). When nothing is stored
    // the result is an empty footnote that belongs to no collection.
    std::shared_ptr<Footnote> AddRemark(const RecordsetPtr &rsRemark, qint32 propertyType);
    // nullptr for a Null id or when no footnote has it.
    std::shared_ptr<Footnote> FindById(const Variant &id) const;

private:
    KeyedCollection<Footnote> m_items;
};
