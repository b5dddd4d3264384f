#pragma once

#include "objects/search/PropertySearchField.h"
#include "platform/core/KeyedCollection.h"
#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"

// The columns of the property search grid, keyed by the text of their column number, in the
// order of the mask's rows.
class PropertySearchFields
{
public:
    qint32 First_Visible_Column() const { return m_firstVisible; }
    qint32 Last_Visible_Column() const { return m_lastVisible; }
    // By column number, given as a number or as its text; an unknown column fails (5).
    PropertySearchFieldPtr Item(const Variant &vSpalte) const;
    int Count() const { return m_items.Count(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // library-internal: a field from the current row of rs. Each value that cannot be read
    // (missing column, Null where a number or flag is needed) keeps its default. A column
    // number already present is not added again; the field is returned either way.
    PropertySearchFieldPtr Add(const Recordset &rs);

private:
    KeyedCollection<PropertySearchField> m_items;
    qint32 m_firstVisible = 9999;
    qint32 m_lastVisible = -9999;
};

using PropertySearchFieldsPtr = std::shared_ptr<PropertySearchFields>;
