#include "platform/service/SupplierManager.h"

namespace {
const char *const SupplierColumns =
    "f.ID_Firma, f.LfdNr, f.Name1, f.Name2, f.Adresse, f.Landeskuerzel, f.Strasse, f.PLZ, f.Ort, f.Id_Land";

// The row of vFirma whose address names the numbers in the words of `language`.
qint32 addressLanguage(int language)
{
    return language == 1 || language == 2 ? language : 0;
}
} // namespace

RecordsetPtr SupplierManager::GetSuppliers(const DatabasePtr &db, int language)
{
    return guarded("GetSuppliers", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT ID_Firma, LfdNr, Name1, Name2, Adresse, Landeskuerzel, Strasse, PLZ, Ort, Id_Land "
                           "FROM vFirma WHERE Sprache = ?1 ORDER BY Name1, LfdNr, ID_Firma"),
            {addressLanguage(language)});
    });
}

RecordsetPtr SupplierManager::GetSuppliersOfSteel(const DatabasePtr &db, const Variant &steelId, int language)
{
    return guarded("GetSuppliersOfSteel", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT %1 FROM zuoStahl_Firma z JOIN vFirma f ON f.ID_Firma = z.ID_Firma "
                           "WHERE z.Id_Stahl = ?1 AND f.Sprache = ?2 ORDER BY f.Name1, f.LfdNr, f.ID_Firma")
                .arg(QLatin1String(SupplierColumns)),
            {steelId, addressLanguage(language)});
    });
}

QString SupplierManager::GetSupplierAddress(const DatabasePtr &db, qint32 supplierId, int language)
{
    return guarded("GetSupplierAddress", QString(), [&] {
        const RecordsetPtr rs = usable(db).OpenRecordset(
            QStringLiteral("SELECT Adresse FROM vFirma WHERE ID_Firma = ?1 AND Sprache = ?2"),
            {supplierId, addressLanguage(language)});
        return rs->IsEmpty() ? QString() : rs->Field(0).toString();
    });
}

QString SupplierManager::GetSupplierName2(const DatabasePtr &db, qint32 supplierId, int n)
{
    return guarded("GetSupplierName2", QString(), [&] {
        if (n != 1)
            return QString();
        const RecordsetPtr rs =
            usable(db).OpenRecordset(QStringLiteral("SELECT Name2 FROM tabFirma WHERE ID_Firma = ?1"), {supplierId});
        return rs->IsEmpty() ? QString() : rs->Field(0).toString();
    });
}

RecordsetPtr SupplierManager::GetSupplierOfDesignation(const DatabasePtr &db, const Variant &designationId,
                                                       int language)
{
    return guarded("GetSupplierOfDesignation", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT %1 FROM tabStahlbez b JOIN vFirma f ON f.ID_Firma = b.ID_Firma "
                           "WHERE b.Id_Stahlbez = ?1 AND b.Kennung = 'F' AND f.Sprache = ?2")
                .arg(QLatin1String(SupplierColumns)),
            {designationId, addressLanguage(language)});
    });
}

RecordsetPtr SupplierManager::GetSupplierExport(const DatabasePtr &db, const Variant &steelId, int language)
{
    return guarded("GetSupplierExport", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT f.LfdNr, f.Name1, f.Name2, f.Strasse, f.PLZ, f.Ort, l.Land%1 AS Land, f.Telefon, "
                           "f.Telefax, f.Email, f.Internet FROM zuoStahl_Firma z "
                           "JOIN tabFirma f ON f.ID_Firma = z.ID_Firma LEFT JOIN tabLand l ON l.Id_Land = f.Id_Land "
                           "WHERE z.Id_Stahl = ?1 ORDER BY f.Name1, f.LfdNr, f.ID_Firma")
                .arg(languageSuffix(language)),
            {steelId});
    });
}

RecordsetPtr SupplierManager::GetSuppliersOfShape(const DatabasePtr &db, const Variant &steelId, qint32 shapeId,
                                                  int language)
{
    return guarded("GetSuppliersOfShape", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT %1 FROM zuoStahl_Firma_Lieferform z JOIN vFirma f ON f.ID_Firma = z.ID_Firma "
                           "WHERE z.Id_Stahl = ?1 AND z.ID_Lieferform = ?2 AND f.Sprache = ?3 "
                           "ORDER BY f.Name1, f.LfdNr, f.ID_Firma")
                .arg(QLatin1String(SupplierColumns)),
            {steelId, shapeId, addressLanguage(language)});
    });
}
