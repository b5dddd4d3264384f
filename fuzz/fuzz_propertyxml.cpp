// The property XML: any text either gives a bag or fails with Failure (never a crash), and the
// values of a bag, written out again as the catalogue builder writes them, read back the same.
#include "fuzz/FuzzInput.h"
#include "objects/material/XmlPropertyBagBuilder.h"
#include "platform/core/Failure.h"
#include "platform/service/PropertyXml.h"

namespace {

RecordsetPtr typeRow()
{
    return Recordset::fromRows({QStringLiteral("Id"), QStringLiteral("Kennung")}, {{1, QStringLiteral("Mechanical")}});
}

RecordsetPtr bodyRow()
{
    return Recordset::fromRows({QStringLiteral("ID_Norm"), QStringLiteral("Matrix"), QStringLiteral("ID_NormVariante"),
                                QStringLiteral("NichtAnzeigen"), QStringLiteral("Name"), QStringLiteral("NameKurz"),
                                QStringLiteral("Title"), QStringLiteral("Stand"), QStringLiteral("Normtyp")},
                               {{10, 77, 0, false, "EN 10088-3", "EN 10088", "Stainless steels", "2014-12", "EN"}});
}

std::shared_ptr<PropertyBag> read(const QString &xml, const QString &filter = QString())
{
    try {
        return XmlPropertyBagBuilder().CreatePropertyBag(0, typeRow(), bodyRow(), xml, filter);
    } catch (const Failure &) {
        return nullptr;
    }
}

PropertyXml::Row rowOf(const Property &p)
{
    return {{QStringLiteral("Id_Eigenschaft"), p.propertyId},   {QStringLiteral("EIGENSCHAFT"), p.Name},
            {QStringLiteral("ZUSTAND"), p.Status},              {QStringLiteral("FORM"), p.FORM},
            {QStringLiteral("Abmasse_min"), p.Metrics_min},     {QStringLiteral("Abmasse_max"), p.Metrics_max},
            {QStringLiteral("Eigenschaft_min"), p.Value_min},   {QStringLiteral("Eigenschaft_max"), p.Value_max},
            {QStringLiteral("Einheit"), p.Unit},                {QStringLiteral("Temp_min"), p.Temp_min},
            {QStringLiteral("Temp_max"), p.Temp_max},           {QStringLiteral("KLASSIFIZIERUNG"), p.Classification}};
}

QString describe(const Property &p)
{
    return QStringList{QString::number(p.propertyId), p.Name, p.Status, p.FORM, p.Metrics_min.toInvariantString(),
                       p.Metrics_max.toInvariantString(), p.Value_min.toInvariantString(),
                       p.Value_max.toInvariantString(), p.Unit, p.Temp_min.toInvariantString(),
                       p.Temp_max.toInvariantString(), p.Classification}
        .join(QLatin1Char('|'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString xml = fuzzText(data, size);
    const auto bag = read(xml);
    // Also through a filter, as the property search reads it.
    (void)read(xml, QStringLiteral("@SE=1 and number(@n)>=100"));
    if (!bag)
        return 0;
    QList<PropertyXml::Row> rows;
    QStringList expected;
    for (const auto &p : *bag->Properties) {
        rows << rowOf(*p);
        expected << describe(*p);
    }
    const auto again = read(PropertyXml::write(rows, {}));
    FUZZ_CHECK(again, expected.join(QLatin1Char('\n')));
    QStringList back;
    for (const auto &p : *again->Properties)
        back << describe(*p);
    FUZZ_CHECK(back == expected, expected.join(QLatin1Char('\n')) + QStringLiteral(" / ") + back.join(QLatin1Char('\n')));
    return 0;
}
