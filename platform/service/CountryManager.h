#pragma once

#include "platform/core/Variant.h"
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

    // The home country of a steel: Id_Land, Land (in the language), EuLand. No row for an
    // unknown steel.
    RecordsetPtr GetSteelCountry(const DatabasePtr &db, const Variant &steelId, int language);
    // The country of one occurrence of a designation, with the columns of GetSteelCountry.
    RecordsetPtr GetDesignationCountry(const DatabasePtr &db, const Variant &designationCountryId, int language);
};
