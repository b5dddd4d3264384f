#pragma once

#include "objects/material/PropertyBag.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <memory>

class PropFootManager;

// Builds a property bag from one database row per property value; the remarks of each value
// become numbered footnotes of the bag, linked through the value's FootnoteReferences.
class DaoPropertyBagBuilder
{
public:
    DaoPropertyBagBuilder();
    ~DaoPropertyBagBuilder();

    // Borrows the connection's main database, which is all the builder reads of the connection.
    void Initialize(const DatabasePtr &database);
    // nullptr when rsProperties is not given; a bag without properties when it has no rows.
    // Every failure (a Null the bag needs, a missing column, a failed remark query, a call
    // before Initialize) throws Failure and the bag is dropped.
    std::shared_ptr<PropertyBag> CreatePropertyBag(int lang, const RecordsetPtr &rsType, const RecordsetPtr &rsBody,
                                                   const RecordsetPtr &rsProperties);

private:
    void addProperties(PropertyBag &bag, int lang, Recordset &rsProperties);
    void addFootnoteReferences(PropertyBag &bag, Property &property, int lang, const RecordsetPtr &values);

    DatabasePtr m_database;
    std::unique_ptr<PropFootManager> m_manager;
};
