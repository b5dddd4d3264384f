#include "objects/material/Elements.h"

#include "objects/material/RecordFields.h"

std::shared_ptr<Element> Elements::Add(const RecordsetPtr &rsElement, const RecordsetPtr &rsFootnotes)
{
    using namespace RecordFields;
    const Recordset &row = require(rsElement);
    auto item = std::make_shared<Element>();
    item->Element = text(row, QStringLiteral("ID_Element"));
    item->MinValue = row.Field(QStringLiteral("MinWert"));
    item->MaxValue = row.Field(QStringLiteral("MaxWert"));
    item->Others = text(row, QStringLiteral("Sonstiges"));
    item->Backnumbers = integerOr(row, QStringLiteral("Anzahl_NK"), 2);
    item->Order = integerOr(row, QStringLiteral("Sortierung"), 99);
    item->OnlySearch = boolValue(row, QStringLiteral("NurSuchen"));
    item->OptionalValue = boolValue(row, QStringLiteral("KannWert"));
    item->Rest = boolValue(row, QStringLiteral("Rest"));

    if (hasRows(rsFootnotes)) {
        // The footnote rows hold those of every element of the analysis. Compared here rather
        // than through a criteria text, so any character in an element id is safe.
        Recordset &notes = *rsFootnotes;
        notes.MoveFirst();
        while (!notes.Eof()) {
            const Variant owner = notes.Field(QStringLiteral("ID_Element"));
            if (!owner.isNull() && owner.toString() == item->Element) {
                auto footnote = std::make_shared<Footnote>();
                footnote->Symbol = valueText(notes, QStringLiteral("Zeichen"));
                footnote->Footnote = valueText(notes, QStringLiteral("Fussnote"));
                item->Footnotes()->Add(footnote);
            }
            notes.MoveNext();
        }
    }
    return m_items.add(item);
}

std::shared_ptr<Element> Elements::AddListElement(const RecordsetPtr &rs)
{
    using namespace RecordFields;
    const Recordset &row = require(rs);
    auto item = std::make_shared<Element>();
    item->Element = text(row, QStringLiteral("ID_Element"));
    item->Backnumbers = integerOr(row, QStringLiteral("Anzahl_NK"), 2);
    item->Order = integerOr(row, QStringLiteral("Sortierung"), 99);
    return m_items.addKeyed(item->Element, item);
}
