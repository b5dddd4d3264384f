#include "objects/material/DaoPropertyBagBuilder.h"

#include "objects/material/RecordFields.h"
#include "platform/core/Failure.h"
#include "platform/service/PropFootManager.h"

namespace {

std::shared_ptr<Property> createProperty(const Recordset &row)
{
    using namespace RecordFields;
    auto p = std::make_shared<Property>();
    p->propertyId = longValue(row, QStringLiteral("Id_Eigenschaft"));
    p->Name = text(row, QStringLiteral("EIGENSCHAFT"));
    p->Status = text(row, QStringLiteral("ZUSTAND"));
    p->StatusTemp_min = row.Field(QStringLiteral("ZuTemp_min"));
    p->StatusTemp_max = row.Field(QStringLiteral("ZuTemp_max"));
    p->FORM = text(row, QStringLiteral("FORM"));
    p->Metrics_min = row.Field(QStringLiteral("Abmasse_min"));
    p->Metrics_max = row.Field(QStringLiteral("Abmasse_max"));
    p->Value_min = row.Field(QStringLiteral("Eigenschaft_min"));
    p->Value_max = row.Field(QStringLiteral("Eigenschaft_max"));
    p->Unit = text(row, QStringLiteral("Einheit"));
    p->Specimen = text(row, QStringLiteral("PROBENLAGE"));
    p->Temp_min = row.Field(QStringLiteral("Temp_min"));
    p->Temp_max = row.Field(QStringLiteral("Temp_max"));
    p->Duration_min = row.Field(QStringLiteral("Dauer_min"));
    p->Duration_max = row.Field(QStringLiteral("Dauer_max"));
    p->DurationUnit = text(row, QStringLiteral("DAUER"));
    p->Cooling = text(row, QStringLiteral("ABKUEHLUNG"));
    p->Formula_Sign = QString();
    p->Classification = text(row, QStringLiteral("KLASSIFIZIERUNG"));
    return p;
}

void fillHeader(PropertyBag &bag, const Recordset &type, const Recordset &body)
{
    using namespace RecordFields;
    bag.Standard_ID = longValue(body, QStringLiteral("ID_Norm"));
    bag.Matrix = valueText(body, QStringLiteral("Matrix"));
    bag.VariantId = valueText(body, QStringLiteral("ID_NormVariante"));
    const Variant hidden = body.Field(QStringLiteral("NichtAnzeigen"));
    if (!hidden.isNull() && !hidden.toBool()) {
        bag.StandardName = text(body, QStringLiteral("Name"));
        bag.StandardTitle = text(body, QStringLiteral("Title"));
        bag.StandardDate = text(body, QStringLiteral("Stand"));
        if (valueText(body, QStringLiteral("Normtyp")).toLower() == QLatin1String("pseudo")) {
            bag.StandardName.clear();
            bag.StandardDate.clear();
        }
    } else {
        bag.StandardTitle = text(body, QStringLiteral("Title"));
    }
    bag.PropertyType = longValue(type, QStringLiteral("Id"));
    bag.PropertyTypeName = valueText(type, QStringLiteral("Kennung")).trimmed();
}

} // namespace

DaoPropertyBagBuilder::DaoPropertyBagBuilder() = default;
DaoPropertyBagBuilder::~DaoPropertyBagBuilder() = default;

void DaoPropertyBagBuilder::Initialize(const DatabasePtr &database)
{
    m_database = database;
    m_manager = std::make_unique<PropFootManager>();
}

std::shared_ptr<PropertyBag> DaoPropertyBagBuilder::CreatePropertyBag(int lang, const RecordsetPtr &rsType,
                                                                      const RecordsetPtr &rsBody,
                                                                      const RecordsetPtr &rsProperties)
{
    if (!rsProperties)
        return nullptr;
    auto bag = std::make_shared<PropertyBag>();
    fillHeader(*bag, RecordFields::require(rsType), RecordFields::require(rsBody));
    addProperties(*bag, lang, *rsProperties);
    return bag;
}

void DaoPropertyBagBuilder::addProperties(PropertyBag &bag, int lang, Recordset &rsProperties)
{
    if (rsProperties.IsEmpty())
        return;
    rsProperties.MoveFirst();
    while (!rsProperties.Eof()) {
        if (!m_manager)
            RecordFields::failObjectNotSet();
        const RecordsetPtr values = m_manager->GetPropertyValues(
            m_database, RecordFields::text(rsProperties, QStringLiteral("ID_Eigenschaftswert")));
        auto property = createProperty(rsProperties);
        bag.Properties->Add(property);
        addFootnoteReferences(bag, *property, lang, values);
        RecordFields::require(values).Close();
        rsProperties.MoveNext();
    }
}

void DaoPropertyBagBuilder::addFootnoteReferences(PropertyBag &bag, Property &property, int lang,
                                                  const RecordsetPtr &values)
{
    using namespace RecordFields;
    if (!hasRows(values))
        return;
    values->MoveFirst();
    while (!values->Eof()) {
        const RecordsetPtr remark =
            m_manager->GetPropertyRemarks(m_database, text(*values, QStringLiteral("ID_Bemerkung")), lang);
        bag.Footnotes->AddRemark(remark, bag.PropertyType);
        const Variant remarkId = values->Field(QStringLiteral("ID_Bemerkung"));
        const std::shared_ptr<Footnote> footnote = bag.Footnotes->FindById(remarkId);
        auto reference = std::make_shared<FootnoteReference>();
        reference->ID_Footnote = remarkId.toLongChecked();
        if (!footnote)
            failObjectNotSet();
        reference->Symbol = footnote->Symbol;
        property.FootnoteReferences->Add(reference);
        require(remark).Close();
        values->MoveNext();
    }
}
