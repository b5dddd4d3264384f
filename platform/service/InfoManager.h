#pragma once

#include "platform/core/Variant.h"
#include "platform/dao/Recordset.h"
#include "platform/service/ManagerBase.h"

class InfoManager : public ManagerBase
{
    Q_OBJECT
public:
    explicit InfoManager(QObject *parent = nullptr) : ManagerBase(QStringLiteral("InfoManager"), parent) {}

    // The version of the data-service component, "major.minor.revision" as "6.00.0000".
    QString Version();

    // The captions of the information texts: ID_Infotitel, Titel (in the language), by id.
    RecordsetPtr GetInfoTitles(const DatabasePtr &db, int language);
    // The information texts of a steel by title id: ID_Infotitel, Titel, Infotext.
    RecordsetPtr GetInfoTexts(const DatabasePtr &db, const Variant &steelId, int language);
    // One information text of a steel (no row when it has none): ID_Infotitel, Titel, Info.
    RecordsetPtr GetInfo(const DatabasePtr &db, const Variant &steelId, qint32 titleId, int language);
};
