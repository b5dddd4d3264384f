#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

class CompositionSearchItems;

// Chemical elements and analyses of the main database. Ids may come as numbers or as their text.
class CompositionManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit CompositionManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("CompositionManager"), parent) {}

    // Every element in catalogue order: ID_Element, Anzahl_NK, Sortierung.
    RecordsetPtr GetElements(const DatabasePtr &db);
    // The analyses of a steel in one country: ID_Analyse, Bezeichnung, Id_Stahl, Id_Land,
    // Id_Stahlbez, ID_Norm, Sortierung.
    RecordsetPtr GetAnalyses(const DatabasePtr &db, const Variant &steelId, qint32 countryId);
    // The element ranges of an analysis in element order: ID_Analyse, ID_Element, MinWert,
    // MaxWert, Sonstiges, NurSuchen, KannWert, Rest, Anzahl_NK, Sortierung.
    RecordsetPtr GetAnalysisElements(const DatabasePtr &db, const Variant &analysisId);
    // The footnotes of an analysis: ID_Element, Zeichen, Fussnote (in the language), Sortierung.
    RecordsetPtr GetAnalysisFootnotes(const DatabasePtr &db, const Variant &analysisId, int language);
    // One analysis by id (no row when unknown), with the columns of GetAnalyses.
    RecordsetPtr GetAnalysis(const DatabasePtr &db, const Variant &compositionId);
    // Designation occurrences of the steels whose analyses fit every query row (country 0: all
    // countries); matching rules in CompositionMatcher, columns in CompositionSearchRunner.
    RecordsetPtr CompositionSearch(const DatabasePtr &db, qint32 countryId,
                                   const std::shared_ptr<CompositionSearchItems> &items);
    // The same for the best analyses within maxTolerance percent: at least requiredCompositions
    // of them, plus those that tie with the last.
    RecordsetPtr CompositionFuzzySearch(const DatabasePtr &db, qint32 countryId,
                                        const std::shared_ptr<CompositionSearchItems> &items,
                                        qint32 requiredCompositions, qint32 maxTolerance);
};
