#include "platform/service/SupplierManager.h"

RecordsetPtr SupplierManager::GetSuppliers(const DatabasePtr &db)
{
    return guarded("GetSuppliers", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT ID_Firma, LfdNr, Name1, Name2, Adresse, Landeskuerzel, Strasse, PLZ, Ort, Id_Land "
                           "FROM vFirma ORDER BY Name1, LfdNr, ID_Firma"));
    });
}
