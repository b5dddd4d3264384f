#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

class SupplierManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit SupplierManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("SupplierManager"), parent) {}

    // Every supplier by name: ID_Firma, LfdNr, Name1, Name2, Adresse, Landeskuerzel, Strasse, PLZ,
    // Ort, Id_Land. The address (here and below) names the telephone and fax numbers in the words
    // of `language` (0 German, 1 French, 2 English).
    RecordsetPtr GetSuppliers(const DatabasePtr &db, int language = 0);

    // The suppliers of a steel by name, with the columns of GetSuppliers.
    RecordsetPtr GetSuppliersOfSteel(const DatabasePtr &db, const Variant &steelId, int language = 0);
    // The address text of a supplier, lines joined by CR LF; empty when unknown.
    QString GetSupplierAddress(const DatabasePtr &db, qint32 supplierId, int language = 0);
    // The second name line of a supplier (n = 1; any other n gives empty text); empty when it
    // has none.
    QString GetSupplierName2(const DatabasePtr &db, qint32 supplierId, int n);
    // The supplier a trade name belongs to (columns of GetSuppliers); no row for designations
    // of other kinds.
    RecordsetPtr GetSupplierOfDesignation(const DatabasePtr &db, const Variant &designationId, int language = 0);
    // The address table of the suppliers of a steel, one row per supplier by name: LfdNr, Name1,
    // Name2, Strasse, PLZ, Ort, Land (in the language), Telefon, Telefax, Email, Internet.
    RecordsetPtr GetSupplierExport(const DatabasePtr &db, const Variant &steelId, int language);
    // The suppliers that deliver the steel in one product shape, with the columns of GetSuppliers.
    RecordsetPtr GetSuppliersOfShape(const DatabasePtr &db, const Variant &steelId, qint32 shapeId, int language = 0);
};
