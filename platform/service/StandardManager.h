#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

// Standards: the standards list of the filter database and single standards of the main one.
class StandardManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit StandardManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("StandardManager"), parent) {}

    // On the filter database, in display order: ID_Norm, Id_Normtyp, Name, Dokument, Land_D/_E/_F,
    // Titel_D/_E/_F, Uebereinstimmung, Nachfolgedokument, Vorgaengerdokument (all languages:
    // the list is kept across language changes).
    RecordsetPtr GetStandards(const DatabasePtr &filterDb, int language);
    // One row (or none): ID_Norm, Land, Name, Dokument, Titel, Stand, Uebereinstimmung,
    // Nachfolgedokument, Vorgaengerdokument; Land and Titel in the language.
    RecordsetPtr GetStandardInformation(const DatabasePtr &db, qint32 standardId, int language);

    // The standards of a steel in one country, in the order shown: ID_Norm, Name, NameKurz,
    // Normtyp, Stand, Titel (in the language).
    RecordsetPtr GetStandardsOfSteel(const DatabasePtr &db, const Variant &steelId, qint32 countryId, int language);
    // One standard (or no row): ID_Norm, Name, Uebereinstimmung, Vorgaengerdokument,
    // Nachfolgedokument.
    RecordsetPtr GetStandard(const DatabasePtr &db, qint32 standardId);
    // The equivalents of a steel: every symbol occurrence of the steels the catalogue counts as
    // equivalent (the steel itself included), with Id_Stahlbez, ID_Stahl, Id_StahlbezVorkommen,
    // ID_Norm, WSNr_Anzeige (the material number of that steel in that country: the one filed there
    // under the symbol's own standard, so that a former designation shows its former number, else
    // the first), Bezeichnung, Kennung, Land (in the language), Id_Land, Name (of the standard); by
    // country, standard and designation. `countryId` is not used by this rule.
    RecordsetPtr GetStandardComparisons(const DatabasePtr &db, const Variant &steelId, qint32 countryId,
                                        int language);
};
