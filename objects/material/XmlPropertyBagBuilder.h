#pragma once

#include "objects/material/PropertyBag.h"
#include "platform/dao/Recordset.h"

#include <QString>
#include <memory>

// Builds the property bag of one matrix and one property type from its property XML.
class XmlPropertyBagBuilder
{
public:
    // rsType and rsBody are read on their current rows. sFilter is an XPath predicate over the
    // value elements; empty selects every value. Returns nullptr when the XML is empty or no
    // value is selected. Throws Failure for XML that does not parse, an invalid filter, a Null
    // in a header column the bag needs, or a footnote without symbol or text: the caller loses
    // this one bag.
    std::shared_ptr<PropertyBag> CreatePropertyBag(int lang, const RecordsetPtr &rsType,
                                                   const RecordsetPtr &rsBody, const QString &sXml,
                                                   const QString &sFilter = QString()) const;
};
