#include "objects/material/Footnotes.h"

#include "objects/material/RecordFields.h"

void Footnotes::Add(const std::shared_ptr<Footnote> &footnote)
{
    m_items.add(footnote);
}

std::shared_ptr<Footnote> Footnotes::AddRemark(const RecordsetPtr &rsRemark, qint32 propertyType)
{
    using namespace RecordFields;
    const Recordset &row = require(rsRemark);
    const QString id = valueText(row, QStringLiteral("ID_Bemerkung"));
    for (const auto &footnote : m_items) {
        if (footnote->Footnote_ID == id)
            return std::make_shared<Footnote>();
    }
    auto footnote = std::make_shared<Footnote>();
    footnote->Footnote_ID = id;
    footnote->Symbol = QString::number(propertyType) + QLatin1Char('.') + QString::number(Count() + 1)
                       + QLatin1Char(')');
    footnote->Footnote = text(row, QStringLiteral("Bemerkung"));
    m_items.add(footnote);
    return footnote;
}

std::shared_ptr<Footnote> Footnotes::FindById(const Variant &id) const
{
    if (id.isNull())
        return nullptr;
    const QString wanted = id.toString();
    for (const auto &footnote : m_items) {
        if (footnote->Footnote_ID == wanted)
            return footnote;
    }
    return nullptr;
}
