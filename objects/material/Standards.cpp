#include "objects/material/Standards.h"

#include "objects/material/RecordFields.h"

std::shared_ptr<Standard> Standards::Add(const RecordsetPtr &rsStandard, const RecordsetPtr &rsDetail)
{
    using namespace RecordFields;
    const Recordset &row = require(rsStandard);
    auto item = std::make_shared<Standard>();
    item->Standard_ID = longOr(row, QStringLiteral("ID_Norm"), 0);
    item->Standard = text(row, QStringLiteral("Name"));
    item->StandardType = text(row, QStringLiteral("Normtyp"));
    item->StandardDate = text(row, QStringLiteral("Stand"));
    item->StandardTitle = text(row, QStringLiteral("Titel"));
    if (hasRows(rsDetail)) {
        rsDetail->MoveFirst();
        item->StandardReplaces = text(*rsDetail, QStringLiteral("Vorgaengerdokument"));
        item->StandardReplacedBy = text(*rsDetail, QStringLiteral("Nachfolgedokument"));
        item->StandardIntConformity = text(*rsDetail, QStringLiteral("Uebereinstimmung"));
    }
    return m_items.add(item);
}
