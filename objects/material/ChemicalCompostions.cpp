#include "objects/material/ChemicalCompostions.h"

#include "objects/material/RecordFields.h"

std::shared_ptr<ChemicalCompostion> ChemicalCompostions::Add(const RecordsetPtr &rsAnalysis,
                                                             const RecordsetPtr &rsElements,
                                                             const RecordsetPtr &rsFootnotes, bool first)
{
    using namespace RecordFields;
    auto item = std::make_shared<ChemicalCompostion>();
    if (rsAnalysis) {
        const Variant id = rsAnalysis->Field(QStringLiteral("ID_Analyse"));
        item->ID_Composition = id.isNull() ? QStringLiteral("0") : id.toString();
        item->CompositonDesignation = text(*rsAnalysis, QStringLiteral("Bezeichnung"));
    }
    if (hasRows(rsElements)) {
        rsElements->MoveFirst();
        while (!rsElements->Eof()) {
            item->Elements->Add(rsElements, rsFootnotes);
            rsElements->MoveNext();
        }
    }
    return m_items.add(item, first);
}
