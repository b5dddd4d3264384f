#pragma once

#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

class ProductShapeManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit ProductShapeManager(QObject *parent = nullptr)
        : ManagerBase(QStringLiteral("ProductShapeManager"), parent)
    {
    }

    // The product shapes of a steel group in display order: ID_Lieferform, Lieferform (in the
    // language).
    RecordsetPtr GetProductShapes(const DatabasePtr &db, qint32 steelGroupId, int language);
};
