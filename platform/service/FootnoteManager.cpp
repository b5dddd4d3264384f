#include "platform/service/FootnoteManager.h"

RecordsetPtr FootnoteManager::GetDesignationFootnote(const DatabasePtr &db, const Variant &designationId, int language)
{
    return guarded("GetDesignationFootnote", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT Id_Stahlbez, Info%1 AS Info FROM tabStahlbezFussnote WHERE Id_Stahlbez = ?1")
                .arg(languageSuffix(language)),
            {designationId});
    });
}
