#include "objects/material/Suppliers.h"

#include "objects/LibraryLog.h"
#include "objects/material/RecordFields.h"
#include "platform/core/Failure.h"

namespace {

// A supplier entry is shown with whatever could be read; one unreadable column must not cost
// the whole entry.
template <typename Step>
void tolerant(Step step)
{
    try {
        step();
    } catch (const Failure &) {
        Log::ignored(lcLibrary());
    }
}

} // namespace

std::shared_ptr<Supplier> Suppliers::Add(const RecordsetPtr &rsSupplier, const RecordsetPtr &rsTradenames)
{
    using namespace RecordFields;
    auto item = std::make_shared<Supplier>();
    if (rsSupplier) {
        const Recordset &row = *rsSupplier;
        tolerant([&] { item->Supplier_ID = longValue(row, QStringLiteral("ID_Firma")); });
        tolerant([&] { item->Address = text(row, QStringLiteral("Adresse")); });
        tolerant([&] { item->Name = text(row, QStringLiteral("Name1")); });
        tolerant([&] { item->Number = longValue(row, QStringLiteral("LfdNr")); });
        tolerant([&] { item->CountrySymbol = text(row, QStringLiteral("Landeskuerzel")); });
    }
    tolerant([&] {
        if (!hasRows(rsTradenames))
            return;
        // From the current row on: the caller may have read part of the trade names already.
        while (!rsTradenames->Eof()) {
            tolerant([&] { item->Tradenames->Add(rsTradenames, false); });
            rsTradenames->MoveNext();
        }
    });
    tolerant([&] { m_items.add(item); });
    return item;
}
