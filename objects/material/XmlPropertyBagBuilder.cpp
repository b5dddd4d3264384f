#include "objects/material/XmlPropertyBagBuilder.h"

#include "objects/LibraryLog.h"
#include "objects/material/RecordFields.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"

#include <pugixml.hpp>

#include <cmath>
#include <optional>

namespace {

const QString kProcedure = QStringLiteral("CreatePropertyBag");
const QString kModul = QStringLiteral("XmlPropertyBagBuilder");

[[noreturn]] void fail(const QString &description)
{
    throw Failure(Failure::InvalidProcedureCall, description, kModul, kProcedure);
}

// The attribute's text; "" becomes Null. A missing attribute throws, which createProperty
// takes as "leave the field unset".
Variant getAttribute(const pugi::xml_node &node, const char *name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        throw Failure(Failure::ObjectNotSet, QStringLiteral("Attribute %1 is missing").arg(QLatin1String(name)),
                      kModul, QStringLiteral("getAttribute"));
    QString text = QString::fromUtf8(attribute.value());
    // A character reference can bring in characters XML cannot hold (&#11;); the writer drops
    // them, so the reader does too and a value reads the same after being written again.
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
    });
    return SystemTools::TextToVariant(text);
}

// Numbers in the XML are written with "." whatever the user's locale.
Variant getNumericAttribute(const pugi::xml_node &node, const char *name)
{
    const Variant value = getAttribute(node, name);
    if (value.isNull())
        return value;
    bool ok = false;
    const double number = value.toInvariantString().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        throw Failure(Failure::TypeMismatch, QStringLiteral("Type mismatch"), kModul,
                      QStringLiteral("getNumericAttribute"));
    return Variant(number);
}

// A field whose attribute is missing or unreadable keeps its initial value; the value element
// still gives a property.
void readText(const pugi::xml_node &node, const char *name, QString &field)
{
    try {
        const Variant value = getAttribute(node, name);
        if (!value.isNull())
            field = value.toInvariantString();
    } catch (const Failure &) {
        Log::ignored(lcLibrary());
    }
}

void readNumber(const pugi::xml_node &node, const char *name, Variant &field)
{
    try {
        field = getNumericAttribute(node, name);
    } catch (const Failure &) {
        Log::ignored(lcLibrary());
    }
}

void readWholeNumber(const pugi::xml_node &node, const char *name, qint32 &field)
{
    try {
        const Variant value = getNumericAttribute(node, name);
        if (!value.isNull())
            field = value.toLongChecked();
    } catch (const Failure &) {
        Log::ignored(lcLibrary());
    }
}

// Symbols of several footnotes arrive one per line; shown with CR LF, without a trailing break.
QString fixLineEnds(QString symbol)
{
    symbol.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    symbol.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (symbol.size() > 1 && symbol.endsWith(QLatin1String("\r\n")))
        symbol.chop(2);
    return symbol;
}

std::shared_ptr<Property> createProperty(const pugi::xml_node &node)
{
    auto p = std::make_shared<Property>();
    readWholeNumber(node, "E", p->propertyId);
    readText(node, "NE", p->Name);
    readText(node, "Z", p->Status);
    readNumber(node, "ZTn", p->StatusTemp_min);
    readNumber(node, "ZTx", p->StatusTemp_max);
    readText(node, "F", p->FORM);
    readNumber(node, "An", p->Metrics_min);
    readNumber(node, "Ax", p->Metrics_max);
    readNumber(node, "n", p->Value_min);
    readNumber(node, "x", p->Value_max);
    readText(node, "U", p->Unit);
    readText(node, "P", p->Specimen);
    readNumber(node, "Tn", p->Temp_min);
    readNumber(node, "Tx", p->Temp_max);
    readNumber(node, "Dn", p->Duration_min);
    readNumber(node, "Dx", p->Duration_max);
    readText(node, "D", p->DurationUnit);
    readText(node, "A", p->Cooling);
    readText(node, "K", p->Classification);
    readText(node, "FZ", p->Footnote_Symbol);
    p->Formula_Sign = QString();
    p->Footnote_Symbol = fixLineEnds(p->Footnote_Symbol);
    return p;
}

void addProperties(PropertyBag &bag, const pugi::xpath_node_set &values)
{
    for (const pugi::xpath_node &value : values)
        bag.Properties->Add(createProperty(value.node()));
}

// Footnotes are never filtered: a kept value may refer to any of them.
void addFootnotes(PropertyBag &bag, const pugi::xml_document &document)
{
    pugi::xpath_node_set notes = document.select_nodes("//Eigenschaften/Fussnoten/Fussnote");
    notes.sort();
    for (const pugi::xpath_node &note : notes) {
        auto footnote = std::make_shared<Footnote>();
        footnote->Symbol = getAttribute(note.node(), "FZ").toStringChecked();
        footnote->Footnote = getAttribute(note.node(), "B").toStringChecked();
        bag.Footnotes->Add(footnote);
    }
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
        bag.StandardShortName = text(body, QStringLiteral("NameKurz"));
        bag.StandardTitle = text(body, QStringLiteral("Title"));
        bag.StandardDate = text(body, QStringLiteral("Stand"));
        // Pseudo standards group values that belong to no real document: only the title shows.
        if (valueText(body, QStringLiteral("Normtyp")).toLower() == QLatin1String("pseudo")) {
            bag.StandardShortName.clear();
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

std::shared_ptr<PropertyBag> XmlPropertyBagBuilder::CreatePropertyBag(int lang, const RecordsetPtr &rsType,
                                                                      const RecordsetPtr &rsBody,
                                                                      const QString &sXml,
                                                                      const QString &sFilter) const
{
    Q_UNUSED(lang);
    // No XML for a matrix and type means it has no values of that type.
    if (sXml.trimmed().isEmpty())
        return nullptr;

    const QByteArray text = SystemTools::PrepareXmlText(
        sXml, QStringLiteral("Could exclude some search results. Property value decreases with increasing dimension."))
                                .toUtf8();
    pugi::xml_document document;
    // Line breaks inside attribute values are kept: footnote symbols carry one per line.
    const unsigned options = pugi::parse_default & ~pugi::parse_wconv_attribute;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.constData(), size_t(text.size()), options, pugi::encoding_utf8);
    if (!parsed)
        fail(QStringLiteral("The property XML cannot be read: %1 at offset %2")
                 .arg(QString::fromUtf8(parsed.description()))
                 .arg(parsed.offset));

    QString path = QStringLiteral("//Eigenschaften/Wert");
    if (!sFilter.trimmed().isEmpty())
        path += QLatin1Char('[') + sFilter + QLatin1Char(']');
    pugi::xpath_node_set values;
    try {
        const pugi::xpath_query query(path.toUtf8().constData());
        if (!query)
            fail(QStringLiteral("The filter of the property values is not valid: %1")
                     .arg(QString::fromUtf8(query.result().description())));
        values = query.evaluate_node_set(document);
    } catch (const pugi::xpath_exception &e) {
        fail(QStringLiteral("The filter of the property values is not valid: %1").arg(QString::fromUtf8(e.what())));
    }
    if (values.empty())
        return nullptr;
    values.sort();

    auto bag = std::make_shared<PropertyBag>();
    fillHeader(*bag, RecordFields::require(rsType), RecordFields::require(rsBody));
    addProperties(*bag, values);
    addFootnotes(*bag, document);
    return bag;
}
