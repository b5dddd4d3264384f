#pragma once

#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

// The remarks (footnotes) attached to single property values.
class PropFootManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit PropFootManager(QObject *parent = nullptr);

    // One row per remark of the value: ID_Bemerkung. nullptr after ManagerException.
    RecordsetPtr GetPropertyValues(const DatabasePtr &db, const QString &id);
    // The remark with that id: ID_Bemerkung, Bemerkung in the language. nullptr after
    // ManagerException.
    RecordsetPtr GetPropertyRemarks(const DatabasePtr &db, const QString &id, int n);
};
