#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

class FootnoteManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit FootnoteManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("FootnoteManager"), parent) {}

    // The footnote of a designation: one row with Info (in the language), or none.
    RecordsetPtr GetDesignationFootnote(const DatabasePtr &db, const Variant &designationId, int language);
};
