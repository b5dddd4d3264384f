#include "objects/material/ProductShapes.h"

#include "objects/material/RecordFields.h"

std::shared_ptr<ProductShape> ProductShapes::Add(const RecordsetPtr &rsShape, const RecordsetPtr &rsSuppliers)
{
    using namespace RecordFields;
    const Recordset &row = require(rsShape);
    auto item = std::make_shared<ProductShape>();
    item->ShapeID = longValue(row, QStringLiteral("ID_Lieferform"));
    item->Shape = text(row, QStringLiteral("Lieferform"));
    m_items.add(item);
    if (hasRows(rsSuppliers)) {
        while (!rsSuppliers->Eof()) {
            item->Suppliers->Add(rsSuppliers);
            rsSuppliers->MoveNext();
        }
    }
    return item;
}
