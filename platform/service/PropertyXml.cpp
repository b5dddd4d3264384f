#include "platform/service/PropertyXml.h"

#include <QXmlStreamWriter>

namespace {

struct Attribute
{
    const char *name;
    const char *column;
};

const Attribute attributes[] = {
    {"E", "id_eigenschaft"},     {"SE", "sid_eigenschaft"},   {"NE", "eigenschaft"},
    {"Z", "zustand"},            {"SZ", "sid_zustand"},       {"ZTn", "zutemp_min"},
    {"ZTx", "zutemp_max"},       {"F", "form"},               {"An", "abmasse_min"},
    {"Ax", "abmasse_max"},       {"n", "eigenschaft_min"},    {"x", "eigenschaft_max"},
    {"U", "einheit"},            {"P", "probenlage"},         {"Tn", "temp_min"},
    {"Tx", "temp_max"},          {"STn", "such_temp_min"},    {"STx", "such_temp_max"},
    {"Dn", "dauer_min"},         {"Dx", "dauer_max"},         {"D", "dauer"},
    {"A", "abkuehlung"},         {"K", "klassifizierung"},    {"FZ", "fusszeichen"},
};

} // namespace

QString PropertyXml::attributeText(const Variant &value)
{
    if (value.isMissing())
        return QString();
    return value.toInvariantString();
}

QString PropertyXml::write(const QList<Row> &values, const QList<Footnote> &footnotes)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Eigenschaften"));
    for (const Row &row : values) {
        QHash<QString, Variant> byLowerName;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            byLowerName.insert(it.key().toLower(), it.value());
        writer.writeEmptyElement(QStringLiteral("Wert"));
        for (const Attribute &attribute : attributes) {
            writer.writeAttribute(QLatin1String(attribute.name),
                                  attributeText(byLowerName.value(QLatin1String(attribute.column))));
        }
    }
    writer.writeStartElement(QStringLiteral("Fussnoten"));
    for (const Footnote &footnote : footnotes) {
        writer.writeEmptyElement(QStringLiteral("Fussnote"));
        writer.writeAttribute(QStringLiteral("FZ"), footnote.symbol);
        writer.writeAttribute(QStringLiteral("B"), footnote.text);
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}
