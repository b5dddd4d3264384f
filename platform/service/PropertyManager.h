#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

// The property data of a steel: its matrices (one property table of one standard), the
// property types, and the values of one matrix and type as property XML.
class PropertyManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit PropertyManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("PropertyManager"), parent) {}

    // Id, Kennung (in the language), in display order.
    RecordsetPtr GetPropertyTypes(const DatabasePtr &db, int language);
    // The matrices of a steel in one country, in display order: Matrix, ID_Norm, ID_NormVariante,
    // NichtAnzeigen, Name, NameKurz, Title (in the language), Stand, Normtyp.
    RecordsetPtr GetPropertyMatrices(const DatabasePtr &db, const Variant &steelId, qint32 countryId, int language);
    // The values of one matrix whose property is of that type, as property XML with the
    // footnotes they refer to; empty text when there is no such value.
    QString GetPropertyXml(const DatabasePtr &db, const QString &matrix, qint32 typeId, int language);
};
