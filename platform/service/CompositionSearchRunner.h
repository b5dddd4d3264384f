#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

class CompositionSearchItems;

// Runs a composition search on the main database: reads the ranges of the queried elements
// and the analyses, scores every analysis with CompositionMatcher and returns the designation
// occurrences of the steels whose analyses qualify (columns Id_Stahl, Id_Stahlbez,
// Id_StahlbezVorkommen, Bezeichnung, SuchBezeichnung, Kennung, IndexSort, Id_Land, ID_Analyse),
// best score first, then IndexSort, then designation. Country 0 means every country.
namespace CompositionSearchRunner {

// Every row must fit (no violation).
RecordsetPtr exact(Database &db, qint32 countryId, const CompositionSearchItems &items);
// Analyses whose worst row violation is at most maxTolerance percent, best first, at least
// requiredCompositions of them plus all that tie with the last.
RecordsetPtr fuzzy(Database &db, qint32 countryId, const CompositionSearchItems &items, qint32 requiredCompositions,
                   qint32 maxTolerance);

} // namespace CompositionSearchRunner
