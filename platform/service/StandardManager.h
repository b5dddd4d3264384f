#pragma once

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
};
