#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

class SteelgroupManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit SteelgroupManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("SteelgroupManager"), parent) {}

    // ID_Stahlgruppe, Gruppe, IntGruppe, Detail (texts in the language), ordered by id.
    RecordsetPtr GetSteelgroups(const DatabasePtr &db, int language);

    // The group of a steel: ID_Stahlgruppe, Gruppe, IntGruppe, Detail; no row for a steel
    // without a group.
    RecordsetPtr GetSteelgroupOfSteel(const DatabasePtr &db, const Variant &steelId, int language);
};
