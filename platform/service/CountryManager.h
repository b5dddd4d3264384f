#pragma once

#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

// Countries of the main database.
class CountryManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit CountryManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("CountryManager"), parent) {}

    // Id_Land, Land (in the language), Landeskuerzel; in catalogue order.
    RecordsetPtr GetCountries(const DatabasePtr &db, int language);
    // The same for the countries that have property data.
    RecordsetPtr GetPropertyCountries(const DatabasePtr &db, int language);
    // 0 when no country has that symbol.
    qint32 GetCountryId(const DatabasePtr &db, const QString &symbol);
    // Empty when the country is unknown or has no symbol.
    QString GetCountrySymbol(const DatabasePtr &db, qint32 countryId);
};
