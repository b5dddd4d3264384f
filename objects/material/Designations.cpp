#include "objects/material/Designations.h"

#include "objects/material/RecordFields.h"

std::shared_ptr<Designation> Designations::Add(const RecordsetPtr &rs, bool first)
{
    const Recordset &row = RecordFields::require(rs);
    auto item = std::make_shared<Designation>();
    item->Designation_ID = RecordFields::valueText(row, QStringLiteral("Id_Stahlbez"));
    item->Designation = RecordFields::text(row, QStringLiteral("Bezeichnung"));
    return m_items.add(item, first);
}
