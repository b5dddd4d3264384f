#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

#include <QString>

// The property data of the steels.
class PropertyManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit PropertyManager(QObject *parent = nullptr);

    // The property XML of one matrix and one property type with texts in the language: the
    // values in their order, each with the symbols of its remarks, and the remarks they refer to.
    // Empty text when the matrix has no value of that type, and after ManagerException.
    QString GetPropertyXml(const DatabasePtr &db, const QString &xml, qint32 id, int lang);

    // Id, Kennung (in the language), in display order.
    RecordsetPtr GetPropertyTypes(const DatabasePtr &db, int language);
    // The matrices of a steel in one country, in display order: Matrix, ID_Norm, ID_NormVariante,
    // NichtAnzeigen, Name, NameKurz, Title (in the language), Stand, Normtyp.
    RecordsetPtr GetPropertyMatrices(const DatabasePtr &db, const Variant &steelId, qint32 countryId, int language);
};
