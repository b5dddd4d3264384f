#include "app/browse/SupplierRows.h"

#include "objects/material/ProductShapes.h"
#include "objects/material/Suppliers.h"

#include <QStringList>

namespace SupplierRows {

namespace {
Entry entryOf(const Supplier &s)
{
    return {QLatin1Char('(') + s.CountrySymbol + QStringLiteral(") ") + s.Name, s.Supplier_ID};
}
} // namespace

QList<Entry> entries(const Suppliers *suppliers, const ProductShapes *shapes, int shapeChoice)
{
    QList<Entry> result;
    if (shapeChoice <= 0) {
        if (!suppliers)
            return result;
        for (const auto &s : *suppliers) {
            if (s->Number == 1)
                result << entryOf(*s);
        }
        return result;
    }
    if (!shapes || shapeChoice > shapes->Count())
        return result;
    const auto shape = shapes->Item(Variant(shapeChoice));
    for (const auto &s : *shape->Suppliers)
        result << entryOf(*s);
    return result;
}

QString shapesOf(const ProductShapes *shapes, qint32 supplierId)
{
    QString text;
    if (!shapes)
        return text;
    for (const auto &shape : *shapes) {
        for (const auto &s : *shape->Suppliers) {
            if (s->Supplier_ID == supplierId) {
                text += shape->Shape + QStringLiteral("\r\n");
                break;
            }
        }
    }
    return text;
}

std::shared_ptr<Supplier> find(const Suppliers *suppliers, qint32 supplierId)
{
    if (!suppliers)
        return nullptr;
    for (const auto &s : *suppliers) {
        if (s->Supplier_ID == supplierId)
            return s;
    }
    return nullptr;
}

QString tradeNames(const Supplier &supplier)
{
    QStringList names;
    if (supplier.Tradenames) {
        for (const auto &d : *supplier.Tradenames)
            names << d->Designation;
    }
    return names.join(QStringLiteral("; "));
}

} // namespace SupplierRows
