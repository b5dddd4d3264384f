#include "platform/service/CompositionManager.h"

#include "platform/common/CompositionSearchItems.h"
#include "platform/service/CompositionSearchRunner.h"

namespace {
const char *const AnalysisColumns = "ID_Analyse, Bezeichnung, Id_Stahl, Id_Land, Id_Stahlbez, ID_Norm, Sortierung";
}

RecordsetPtr CompositionManager::GetElements(const DatabasePtr &db)
{
    return guarded("GetElements", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT ID_Element, Anzahl_NK, Sortierung FROM tabElement ORDER BY Sortierung, ID_Element"));
    });
}

RecordsetPtr CompositionManager::GetAnalyses(const DatabasePtr &db, const Variant &steelId, qint32 countryId)
{
    return guarded("GetAnalyses", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT %1 FROM tabAnalyse WHERE Id_Stahl = ?1 AND Id_Land = ?2 "
                           "ORDER BY Sortierung, ID_Analyse")
                .arg(QLatin1String(AnalysisColumns)),
            {steelId, countryId});
    });
}

RecordsetPtr CompositionManager::GetAnalysisElements(const DatabasePtr &db, const Variant &analysisId)
{
    return guarded("GetAnalysisElements", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT a.ID_Analyse, a.ID_Element, a.MinWert, a.MaxWert, a.Sonstiges, a.NurSuchen, "
                           "a.KannWert, a.Rest, COALESCE(a.Anzahl_NK, e.Anzahl_NK) AS Anzahl_NK, e.Sortierung "
                           "FROM tabAnalyseElement a LEFT JOIN tabElement e ON e.ID_Element = a.ID_Element "
                           "WHERE a.ID_Analyse = ?1 ORDER BY e.Sortierung, a.ID_Element"),
            {analysisId});
    });
}

RecordsetPtr CompositionManager::GetAnalysisFootnotes(const DatabasePtr &db, const Variant &analysisId, int language)
{
    return guarded("GetAnalysisFootnotes", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT ID_Element, Zeichen, Fussnote%1 AS Fussnote, Sortierung FROM tabAnalyseFussnote "
                           "WHERE ID_Analyse = ?1 ORDER BY Sortierung, ID_AnalyseFussnote")
                .arg(languageSuffix(language)),
            {analysisId});
    });
}

RecordsetPtr CompositionManager::GetAnalysis(const DatabasePtr &db, const Variant &compositionId)
{
    return guarded("GetAnalysis", RecordsetPtr(), [&] {
        return usable(db).OpenRecordset(
            QStringLiteral("SELECT %1 FROM tabAnalyse WHERE ID_Analyse = ?1").arg(QLatin1String(AnalysisColumns)),
            {compositionId});
    });
}

namespace {
const CompositionSearchItems &rowsOf(const std::shared_ptr<CompositionSearchItems> &items)
{
    if (!items)
        throw Failure(Failure::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return *items;
}
} // namespace

RecordsetPtr CompositionManager::CompositionSearch(const DatabasePtr &db, qint32 countryId,
                                                   const std::shared_ptr<CompositionSearchItems> &items)
{
    return guarded("CompositionSearch", RecordsetPtr(),
                   [&] { return CompositionSearchRunner::exact(usable(db), countryId, rowsOf(items)); });
}

RecordsetPtr CompositionManager::CompositionFuzzySearch(const DatabasePtr &db, qint32 countryId,
                                                        const std::shared_ptr<CompositionSearchItems> &items,
                                                        qint32 requiredCompositions, qint32 maxTolerance)
{
    return guarded("CompositionFuzzySearch", RecordsetPtr(), [&] {
        return CompositionSearchRunner::fuzzy(usable(db), countryId, rowsOf(items), requiredCompositions,
                                              maxTolerance);
    });
}
