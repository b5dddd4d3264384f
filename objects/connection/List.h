#pragma once

#include "objects/connection/Connection.h"
#include "objects/connection/StandardListEntry.h"
#include "objects/material/Elements.h"
#include "objects/material/Suppliers.h"
#include "platform/core/Dictionary.h"
#include "platform/core/ExceptionInfo.h"
#include "platform/dao/Recordset.h"

#include <QObject>
#include <QString>
#include <memory>

// The catalogues the program fills its filters and choice boxes from, and the designation
// search. Every query returns a new container and also announces it with its *Available signal
// before returning; a manager's failure arrives first, as ManagerException. Without a logged-in
// connection the catalogues come back empty.
class List : public QObject
{
    Q_OBJECT
public:
    explicit List(QObject *parent = nullptr);

    void Init(const ConnectionPtr &conn);

    // Id_Land -> "Land (code)", or the name alone for a country without a code.
    std::shared_ptr<Dictionary> Countries();
    // The same for the countries with property data.
    std::shared_ptr<Dictionary> PropertyCountries();
    std::shared_ptr<StandardDictionary> Standards();
    std::shared_ptr<::Suppliers> Suppliers();
    // Key text (the international number for international groups) -> group name with its marker.
    std::shared_ptr<Dictionary> Steelgroups();
    // The designation search: -1 leaves an id filter out; the steel group is a key of
    // Steelgroups(); `pattern` is the user's wildcard pattern ('*', '?', '#', '[...]', '[!...]'),
    // empty for all designations.
    RecordsetPtr Materials(qint32 idSteelgroup, qint32 idStandard, qint32 idStandardType, qint32 idSupplier,
                           qint32 idCountry, bool includeMaterialNumber, bool includeSymbols,
                           bool includeTradenames, const QString &pattern = QString());
    std::shared_ptr<::Elements> Elements();

signals:
    void CountriesAvailable(std::shared_ptr<Dictionary> dicCountries);
    void PropertyCountriesAvailable(std::shared_ptr<Dictionary> dicCountries);
    void StandardsAvailable(std::shared_ptr<StandardDictionary> dicStandards);
    void SuppliersAvailable(std::shared_ptr<::Suppliers> clsSuppliers);
    void SteelgroupsAvailable(std::shared_ptr<Dictionary> dicSteelgroups);
    void MaterialsAvailable(RecordsetPtr rec, QString pattern);
    void ElementsAvailable(std::shared_ptr<::Elements> clsElements);
    void ManagerException(ExceptionInfoPtr ex);

private:
    bool loggedIn() const;
    DatabasePtr database() const;
    std::shared_ptr<Dictionary> countries(bool propertyCountries);
    qint32 steelgroupId(qint32 key);
    template <typename Manager>
    void relay(Manager &manager);

    ConnectionPtr m_connection;
};

using ListPtr = std::shared_ptr<List>;
