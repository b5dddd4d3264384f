#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class ProductShapes;
class Suppliers;
struct Supplier;

// What the suppliers page lists, built from the material's collections without a window.
namespace SupplierRows {

struct Entry
{
    QString text;   // "(" country symbol ") " name
    qint32 id = 0;  // Supplier_ID
};

// Shape choice 0 (all shapes, or no shape combo at all): the material's supplier entries that
// are a supplier's first (Number 1). Choice i: every supplier of the i-th product shape. A choice
// past the shapes, or missing collections, give nothing.
QList<Entry> entries(const Suppliers *suppliers, const ProductShapes *shapes, int shapeChoice);

// The product shapes under which the supplier is listed, each followed by CR LF.
QString shapesOf(const ProductShapes *shapes, qint32 supplierId);

// The first entry of that supplier among the material's suppliers; nullptr when there is none.
std::shared_ptr<Supplier> find(const Suppliers *suppliers, qint32 supplierId);

// The supplier's trade names joined with "; ".
QString tradeNames(const Supplier &supplier);

} // namespace SupplierRows
