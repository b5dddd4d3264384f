#pragma once

#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

class SupplierManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit SupplierManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("SupplierManager"), parent) {}

    // Every supplier by name: ID_Firma, LfdNr, Name1, Name2, Adresse, Landeskuerzel, Strasse, PLZ,
    // Ort, Id_Land.
    RecordsetPtr GetSuppliers(const DatabasePtr &db);
};
